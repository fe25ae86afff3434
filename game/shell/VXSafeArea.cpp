/*
 * Fits the canvas content into the screen's safe rectangle and reports screen changes. awake
 * collects the rectangle, the canvas parts and the first child; start then turns the rectangle
 * into anchors for that child, so it depends on awake having run. update compares the screen with
 * the last recorded state and raises one event when it differs.
 */
#include "game/shell/VXSafeArea.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/shell/VXTools.h"

namespace {

std::string vectorText(eng::Vector2 v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

void VXSafeArea::awake() {
  safeArea = eng::Screen::safeArea();
  canvas = getComponent<eng::Canvas>();
  scaler = getComponent<eng::CanvasScaler>();
  rectTransform = dynamic_cast<eng::RectTransform*>(&transform());
  recordReferenceResolution();
  // Fills in a camera only where the canvas has none; one already assigned is kept.
  if (eng::Canvas* c = canvas.get(); c && !c->worldCamera && wantedCanvasCamera) c->worldCamera = wantedCanvasCamera;
  // The first child is the content that gets fitted. Without it applySafeArea does nothing and
  // SafeAreaSize falls back to the whole canvas.
  if (transform().childCount() > 0) safeAreaTransform = dynamic_cast<eng::RectTransform*>(&transform().child(0));
  // Records a baseline, so the first update doesn't take the starting state for a change.
  if (!screenChangeVarsInitialized) {
    lastOrientation = eng::Screen::orientation();
    lastResolution = {static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
    lastSafeArea = safeArea.size();
    screenChangeVarsInitialized = true;
  }
}

void VXSafeArea::start() { applySafeArea(); }

void VXSafeArea::applySafeArea() {
  eng::RectTransform* content = safeAreaTransform.get();
  eng::Canvas* c = canvas.get();
  if (!content || !c) return;
  const eng::Rect pixels = c->pixelRect();
  // An empty canvas rectangle would mean dividing by zero below.
  if (pixels.width <= 0 || pixels.height <= 0) return;
  // Anchors are fractions of the canvas: on a height of 2000 pixels, a safe area from 100 to 1900
  // gives 0.05 and 0.95.
  content->setAnchors({safeArea.x / pixels.width, safeArea.y / pixels.height},
                      {safeArea.xMax() / pixels.width, safeArea.yMax() / pixels.height});
  lastSafeArea = safeArea.size();
}

void VXSafeArea::update() {
  const eng::Vector2 size{static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
  // Mobile platforms watch only the orientation, others only the size.
  if (VXTools::IsMobilePlatform()) {
    const eng::ScreenOrientation now = eng::Screen::orientation();
    if (now == lastOrientation) return;
    lastOrientation = now;
    lastResolution = size;
    isLandscape_ = now == eng::ScreenOrientation::LandscapeLeft || now == eng::ScreenOrientation::LandscapeRight;
    // Raised last, so listeners already see the new state.
    onOrientationChange.invoke();
  } else {
    if (size.x == lastResolution.x && size.y == lastResolution.y) return;
    lastResolution = size;
    // A square window counts as not landscape.
    isLandscape_ = size.x > size.y;
    onResolutionChange.invoke();
  }
}

void VXSafeArea::recordReferenceResolution() {
  eng::CanvasScaler* s = scaler.get();
  if (!s) return;
  const eng::Vector2 reference = s->referenceResolution();
  // The squared distance is compared, so differences up to about 0.00001 count as equal.
  if ((reference - wantedReferenceResolution).sqrMagnitude() > 1e-10f) wantedReferenceResolution = reference;
}

void VXSafeArea::SetAllCanvasCamera(eng::Camera* camera) {
  if (wantedCanvasCamera.get() == camera) return;
  wantedCanvasCamera = camera;
  if (eng::Canvas* c = canvas.get(); c && !c->worldCamera) c->worldCamera = wantedCanvasCamera;
}

eng::Vector2 VXSafeArea::CanvasSize() const {
  const eng::RectTransform* rt = rectTransform.get();
  return rt ? rt->rect().size() : eng::Vector2{0, 0};
}

eng::Vector2 VXSafeArea::SafeAreaSize() const {
  const eng::RectTransform* content = safeAreaTransform.get();
  return content ? content->rect().size() : CanvasSize();
}

eng::Vector2 VXSafeArea::GetReferenceResolution() const {
  eng::log::info(gameObject().name() +
                 " -> GetReferenceResolution() wantedReferenceResolution: " + vectorText(wantedReferenceResolution));
  return wantedReferenceResolution;
}

void VXSafeArea::SetAllReferenceResolutions(eng::Vector2 resolution) {
  if ((resolution - wantedReferenceResolution).sqrMagnitude() < 1e-10f) return;
  wantedReferenceResolution = resolution;
  eng::log::info(gameObject().name() + " -> SetAllReferenceResolutions() wantedReferenceResolution: " +
                 vectorText(wantedReferenceResolution));
  recordReferenceResolution();
}
