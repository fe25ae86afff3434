/*
 * Turns anchors, pivot, size delta and anchored position into a local position, and passes a
 * changed rectangle to the child rectangles, then this object's UI components, then the layout
 * rebuilder. Setters first fold any outside move into the anchored position, then change their
 * fields and call apply(). placedIn_ and placedAt_ record the last placement, and a local position
 * that differs from placedAt_ counts as an outside move.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Guarded.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

namespace {

// No tolerance, so that even a tiny outside move is noticed.
bool sameExact(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

template <class F>
void notifyComponents(GameObject& object, const char* what, F&& call) {
  for (const auto& c : object.components()) {
    auto* ui = dynamic_cast<UIBehaviour*>(c.get());
    if (!ui || ui->isBeingDestroyed()) continue;
    guarded(*ui, what, [&] { call(*ui); });
  }
}

}  // namespace

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() = default;

bool RectTransform::activeForLayout(const GameObject& object) {
  if (object.isLive()) return object.activeInHierarchy();
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (!t->gameObject().activeSelf()) return false;
  return true;
}

// ---- geometry ----

Rect RectTransform::parentRect() const {
  if (const auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  return Rect{};
}

Rect RectTransform::rect() const {
  const Rect pr = parentRect();
  // With a parent 400 wide, anchors 0.25 and 0.75 and a size delta of 20, the width is 400 × 0.5 +
  // 20 = 220; a pivot of 0.5 then puts the left edge at -110.
  const Vector2 size = pr.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::anchorReference(const Rect& pr) const {
  return pr.min() + pr.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

std::array<Vector3, 4> RectTransform::localCorners() const {
  const Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
  std::array<Vector3, 4> corners = localCorners();
  for (Vector3& c : corners) c = transformPoint(c);
  return corners;
}

// ---- placing ----

void RectTransform::syncFromTransform() const {
  // Before the first placement there is no baseline to compare with, so the anchored position
  // stands.
  if (!placed_) return;
  const Vector3 lp = localPosition();
  if (sameExact(lp, placedAt_)) return;
  // Measured against the parent rectangle of the last placement, not the present one; otherwise a
  // parent resize would be mistaken for a move.
  anchoredPosition_ = Vector2(lp.x, lp.y) - anchorReference(placedIn_);
  placedAt_ = lp;
}

void RectTransform::apply() {
  syncFromTransform();
  const Rect pr = parentRect();
  const Vector2 ref = anchorReference(pr);
  const Vector3 lp = localPosition();
  const Vector3 target(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z);
  placed_ = true;
  placedIn_ = pr;
  if (!sameExact(target, lp)) setLocalPosition(target);
  // Read back after the write, so the next exact comparison is with what localPosition() returns.
  placedAt_ = localPosition();
  const Rect r = rect();
  // rect() is relative to the pivot, so a pure move stops here. lastRect_ is stored before
  // notifying, so an apply() made from a callback does not announce the same rectangle again.
  if (r != lastRect_) {
    lastRect_ = r;
    notifyRectChanged();
  }
}

void RectTransform::parentRectChanged() { apply(); }

void RectTransform::notifyRectChanged() {
  // Children are placed first, so component callbacks run after the child rectangles have been
  // updated.
  for (std::size_t i = 0; i < childCount(); ++i)
    if (auto* c = dynamic_cast<RectTransform*>(&child(i))) c->parentRectChanged();
  notifyComponents(gameObject(), "onRectTransformDimensionsChange",
                   [](UIBehaviour& ui) { ui.onRectTransformDimensionsChange(); });
  LayoutRebuilder::markDirty(*this);
}

void RectTransform::notifyLayoutOfParent() {
  if (auto* p = dynamic_cast<RectTransform*>(parent())) LayoutRebuilder::markDirty(*p);
}

void RectTransform::onParentChanged() {
  // The reparent may have moved the local position to keep the world pose; the anchored layout wins.
  if (placed_) placedAt_ = localPosition();
  // With the baseline just reset, the sync inside finds no move and leaves the anchored position
  // alone.
  apply();
  notifyComponents(gameObject(), "onTransformParentChanged", [](UIBehaviour& ui) { ui.onTransformParentChanged(); });
}

void RectTransform::onChildrenChanged() {
  notifyComponents(gameObject(), "onTransformChildrenChanged",
                   [](UIBehaviour& ui) { ui.onTransformChildrenChanged(); });
  LayoutRebuilder::markDirty(*this);
}

void RectTransform::onEnable() {
  apply();
  // Needed even when apply() finds the rectangle unchanged, because the parent's layout depends on
  // which children are active.
  notifyLayoutOfParent();
}

void RectTransform::onDisable() { notifyLayoutOfParent(); }

// ---- layout values ----

void RectTransform::setAnchorMin(Vector2 v) {
  // Must precede the anchor change: the sync undoes the last placement using the anchors and pivot
  // that produced it.
  syncFromTransform();
  anchorMin_ = v;
  apply();
}

void RectTransform::setAnchorMax(Vector2 v) {
  syncFromTransform();
  anchorMax_ = v;
  apply();
}

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
  syncFromTransform();
  anchorMin_ = min;
  anchorMax_ = max;
  apply();
}

void RectTransform::setPivot(Vector2 v) {
  syncFromTransform();
  pivot_ = v;
  apply();
}

Vector2 RectTransform::anchoredPosition() const {
  syncFromTransform();
  return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(Vector2 v) {
  syncFromTransform();
  anchoredPosition_ = v;
  apply();
}

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::setAnchoredPosition3D(const Vector3& v) {
  syncFromTransform();
  anchoredPosition_ = Vector2(v.x, v.y);
  const Vector3 lp = localPosition();
  if (lp.z != v.z) {
    setLocalPosition(Vector3(lp.x, lp.y, v.z));
    // Without this, the sync in apply() would take the z change for an outside move and overwrite
    // the anchored position just set.
    if (placed_) placedAt_ = localPosition();
  }
  apply();
}

void RectTransform::setSizeDelta(Vector2 v) {
  syncFromTransform();
  sizeDelta_ = v;
  apply();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2::one() - pivot_); }

void RectTransform::setOffsetMin(Vector2 v) {
  // offsetMin() also syncs. With size delta 100, pivot 0.5 and position 30, the offsets are -20
  // and 80; setting the minimum to 0 gives size delta 80 and position 40, so the maximum stays 80.
  const Vector2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += offset * (Vector2::one() - pivot_);
  apply();
}

void RectTransform::setOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += offset * pivot_;
  apply();
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  syncFromTransform();
  const int a = static_cast<int>(axis);
  // For size 300 in a parent 400 wide with anchors 0.25 and 0.75, the anchors supply 200 and the
  // size delta becomes 100.
  sizeDelta_[a] = size - parentRect().size()[a] * (anchorMax_[a] - anchorMin_[a]);
  apply();
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  syncFromTransform();
  const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  const float anchor = fromEnd ? 1.0f : 0.0f;
  anchorMin_[a] = anchor;
  anchorMax_[a] = anchor;
  sizeDelta_[a] = size;
  // With inset 10, size 100 and pivot 0.5, the position is 60 from the left edge or -60 from the
  // right. The other axis is untouched.
  anchoredPosition_[a] = fromEnd ? -inset - size * (1 - pivot_[a]) : inset + size * pivot_[a];
  apply();
}

RectTransform& RectTransform::addChild(std::string name) {
  GameObject& child = gameObject().addChild(std::move(name));
  RectTransform& rt = child.useTransform<RectTransform>();
  // Sets the child's baseline before the caller gets it, so later moves of its local position are
  // picked up.
  rt.apply();
  return rt;
}

}  // namespace eng
