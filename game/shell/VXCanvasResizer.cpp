/*
 * Fits a canvas to the safe area and keeps its first child clear of the ad banner. awake reads the
 * current banner height and, if asked to, subscribes to later changes; onDestroy ends that
 * subscription.
 */
#include "game/shell/VXCanvasResizer.h"

#include "engine/app/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/shell/VXSafeArea.h"
#include "game/shell/VXTools.h"

eng::Canvas* VXCanvasResizer::canvas() {
  if (!myCanvas) myCanvas = getComponent<eng::Canvas>();
  return myCanvas.get();
}

// Adds or removes the VXSafeArea component to match useSafeArea; repeated calls are harmless
// because it acts only on a mismatch.
void VXCanvasResizer::safeAreaCheck() {
  VXSafeArea* fitter = getComponent<VXSafeArea>();
  if (useSafeArea && !fitter) gameObject().addComponent<VXSafeArea>();
  if (!useSafeArea && fitter) eng::destroy(fitter);
}

void VXCanvasResizer::awake() {
  canvas();
  safeAreaCheck();
  VXTools* tools = VXTools::Instance();
  if (!tools) return;
  if (receiveAdsBannerHeight) {
    // The handler captures a Ref instead of `this`, so a call after this object is gone finds
    // null.
    eng::Ref<VXCanvasResizer> self(this);
    bannerToken_ = tools->services->onBannerHeightChanged.add([self](float height) {
      if (VXCanvasResizer* resizer = self.get()) resizer->onBannerHeightChanged(height);
    });
    subscribedTo_ = tools->services;
  }
  onBannerHeightChanged(tools->services->bannerHeight());
}

void VXCanvasResizer::start() { safeAreaCheck(); }

void VXCanvasResizer::onEnable() {
  safeAreaCheck();
  if (eng::Canvas* c = canvas()) c->pixelPerfect = false;
}

void VXCanvasResizer::onBannerHeightChanged(float height) {
  eng::Canvas* c = canvas();
  if (!c || !receiveAdsBannerHeight || c->renderMode() == eng::Canvas::RenderMode::WorldSpace) return;
  if (transform().childCount() == 0) return;
  if (!childrect) childrect = dynamic_cast<eng::RectTransform*>(&transform().child(0));
  eng::RectTransform* content = childrect.get();
  const float scale = c->scaleFactor();
  if (!content || scale <= 0) return;
  // The height is divided by the canvas scale to give canvas units: 100 at scale 2 lowers the top
  // edge by 50.
  content->setOffsetMax({0, -height / scale});
}

void VXCanvasResizer::onDestroy() {
  // Only while a toolkit still exists; asking for one here must not create it.
  if (!VXTools::existing() || !receiveAdsBannerHeight) return;
  // The services are held weakly, so they may already be gone, and the token with them.
  if (std::shared_ptr<VXToolsServices> services = subscribedTo_.lock())
    services->onBannerHeightChanged.remove(bannerToken_);
}

void VXCanvasResizer::OpenURL(const std::string& url) { eng::Application::openURL(url); }
