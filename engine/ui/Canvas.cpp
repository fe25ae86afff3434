/*
 * Finds a canvas's root and layer by walking up the transform parents, and fits a root
 * screen-space canvas to the screen. Waking, enabling and changing the mode or scale all rerun
 * that layout, which returns early for world-space and nested canvases. A canvas is registered
 * with the event system from enable to disable, and the event system builds the draw list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Canvases nest by their components, enabled or not: a disabled canvas hides what is under it rather
// than handing it to the canvas above.
bool canvasCounts(const Canvas& c) { return !c.isBeingDestroyed(); }

}  // namespace

void Canvas::awake() {
  UIBehaviour::awake();
  updateScreenLayout();
}

void Canvas::onEnable() {
  EventSystem::current().registerCanvas(*this);
  updateScreenLayout();
}

void Canvas::onDisable() {
  // With no event system left there is nothing to unregister from.
  if (EventSystem* es = EventSystem::tryCurrent()) es->unregisterCanvas(*this);
}

void Canvas::setRenderMode(RenderMode mode) {
  renderMode_ = mode;
  updateScreenLayout();
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    for (Canvas* c : t->gameObject().getComponents<Canvas>())
      if (canvasCounts(*c)) return false;
  return true;
}

Canvas& Canvas::rootCanvas() { return const_cast<Canvas&>(static_cast<const Canvas*>(this)->rootCanvas()); }

const Canvas& Canvas::rootCanvas() const {
  // The walk does not stop at the first canvas found, so the outermost one wins.
  const Canvas* root = this;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    for (Canvas* c : t->gameObject().getComponents<Canvas>())
      if (canvasCounts(*c)) root = c;
  return *root;
}

int Canvas::renderOrder() const {
  for (const Canvas* c = this;;) {
    // Climbs until a canvas overrides sorting or is the root. A nested canvas with order 5 under a
    // root with order 2 answers 2, or 5 when it overrides.
    if (c->overrideSorting_ || c->isRootCanvas()) return c->sortingOrder_;
    const Canvas* up = nullptr;
    for (const Transform* t = c->transform().parent(); t && !up; t = t->parent())
      for (Canvas* p : t->gameObject().getComponents<Canvas>())
        if (canvasCounts(*p)) {
          up = p;
          break;
        }
    if (!up) return c->sortingOrder_;
    c = up;
  }
}

float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  // A scaler active for layout takes precedence over the stored factor; a world-space root does
  // not consult scalers.
  if (root.renderMode_ != RenderMode::WorldSpace)
    for (CanvasScaler* s : root.gameObject().getComponents<CanvasScaler>())
      if (s->isActiveForLayout())
        return s->computeScaleFactor(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
                                     Screen::dpi());
  return root.scaleFactor_;
}

void Canvas::setScaleFactor(float factor) {
  // Kept above zero because the layout divides the screen size by it.
  scaleFactor_ = std::max(factor, 0.0001f);
  updateScreenLayout();
}

Rect Canvas::pixelRect() const {
  return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void Canvas::updateScreenLayout() {
  if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
  RectTransform& rt = rectTransform();
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  const float s = std::max(scaleFactor(), 0.0001f);
  const Vector3 scale(s, s, s);
  // Values are compared before being set, here and below, because a setter marks the whole subtree
  // dirty even when nothing differs.
  if (rt.localScale() != scale) rt.setLocalScale(scale);
  if (rt.rotation() != Quaternion::identity()) rt.setRotation(Quaternion::identity());
  if (rt.anchorMin() != Vector2::zero() || rt.anchorMax() != Vector2::zero()) rt.setAnchors(Vector2::zero(), Vector2::zero());
  if (rt.pivot() != Vector2(0.5f, 0.5f)) rt.setPivot({0.5f, 0.5f});
  // A 1920 by 1080 screen at scale 2 gives a size of 960 by 540, which the scale brings back to
  // the full screen in pixels.
  const Vector2 size(w / s, h / s);
  if (rt.sizeDelta().x != size.x || rt.sizeDelta().y != size.y) rt.setSizeDelta(size);
  const Vector3 centre(w * 0.5f, h * 0.5f, 0);
  if (rt.position() != centre) rt.setPosition(centre);
}

void Canvas::forceUpdateCanvases() {
  if (EventSystem* es = EventSystem::tryCurrent()) es->updateCanvases();
}

std::vector<UIDrawItem> Canvas::collectDrawList() { return EventSystem::current().collectDrawList(this); }

}  // namespace eng
