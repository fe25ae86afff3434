/*
 * Moves a content rectangle inside a viewport by drag, wheel and per-frame motion. Limits are
 * worked out in viewport space: calculateOffset() gives the shift that would close a gap between
 * content and view edge, and drag, wheel and lateUpdate() apply it according to the movement type.
 * onBeginDrag() records the starting points that onDrag() measures from. With inertia,
 * lateUpdate() derives the velocity during a drag and uses it for gliding afterwards; it also
 * reports changes of the normalized position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return *v;
  return rectTransform();
}

ScrollRect::Bounds2 ScrollRect::viewBounds() const {
  const Rect r = viewRect().rect();
  return {r.min(), r.max()};
}

// The content's corners in the viewport's space, grown to at least the viewport's size around the
// content's pivot (content smaller than the view does not scroll).
ScrollRect::Bounds2 ScrollRect::contentBounds() const {
  RectTransform* c = content.get();
  if (!c) return viewBounds();
  const RectTransform& view = viewRect();
  Vector2 min{math::kInfinity, math::kInfinity};
  Vector2 max{-math::kInfinity, -math::kInfinity};
  for (const Vector3& world : c->worldCorners()) {
    const Vector3 local = view.inverseTransformPoint(world);
    min = Vector2::min(min, Vector2(local.x, local.y));
    max = Vector2::max(max, Vector2(local.x, local.y));
  }
  Bounds2 b{min, max};
  const Bounds2 v = viewBounds();
  const Vector2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    // The pivot decides where the growth goes: content at 60..100 in a view 100 high, with pivot
    // 1, has excess 60 and centre 80 - 30 = 50, so the bounds become 0..100 and the pivot edge
    // stays in place.
    const float excess = v.size()[a] - b.size()[a];
    if (excess > 0) {
      const float centre = (b.min[a] + b.max[a]) * 0.5f - excess * (pivot[a] - 0.5f);
      b.min[a] = centre - v.size()[a] * 0.5f;
      b.max[a] = centre + v.size()[a] * 0.5f;
    }
  }
  return b;
}

// `delta` is a move not yet made. With view 0..100, content at -50..150 moved by 70 would start at
// 20, so the offset is -20.
Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  const Bounds2 v = viewBounds();
  const Bounds2 c = contentBounds();
  const Vector2 min = c.min + delta;
  const Vector2 max = c.max + delta;
  if (horizontal) {
    if (min.x > v.min.x)
      offset.x = v.min.x - min.x;
    else if (max.x < v.max.x)
      offset.x = v.max.x - max.x;
  }
  if (vertical) {
    if (max.y < v.max.y)
      offset.y = v.max.y - max.y;
    else if (min.y > v.min.y)
      offset.y = v.min.y - min.y;
  }
  return offset;
}

// Maps a pull past the edge to a smaller one that levels off towards viewSize: 100 in a view of
// 200 gives (1 - 1 / 1.275) * 200, about 43.
float ScrollRect::rubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * math::sign(overStretching);
}

void ScrollRect::setContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  const Vector2 current = c->anchoredPosition();
  // A locked axis keeps its current value, so callers may compute both axes freely.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) c->setAnchoredPosition(position);
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::onBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  // From the press, so the distance moved before the drag threshold was passed is not lost.
  pointerStartLocal_ = {};
  RectTransformUtility::screenPointToLocalPointInRectangle(viewRect(), e.pressPosition, pointerStartLocal_);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::screenPointToLocalPointInRectangle(viewRect(), e.position, local)) return;
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  const Vector2 offset = calculateOffset(position - content->anchoredPosition());
  // Brings the content back to the edge; Elastic then lets it out again by the damped amount.
  // Pulled 100 too far in a view of 200, the offset is -100 and rubberDelta() about -43, so the
  // content ends 43 past the edge.
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Bounds2 v = viewBounds();
    if (offset.x != 0) position.x -= rubberDelta(offset.x, v.size().x);
    if (offset.y != 0) position.y -= rubberDelta(offset.y, v.size().y);
  }
  setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::onScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  Vector2 delta = e.scrollDelta;
  delta.y = -delta.y;  // wheel up shows what is above
  // With a single scroll axis, the larger of the two wheel deltas drives it.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Clamped stops at the edge here, while Elastic may pass it and is sprung back by lateUpdate().
  if (movementType == MovementType::Clamped) position += calculateOffset(position - content->anchoredPosition());
  setContentAnchoredPosition(position);
}

void ScrollRect::lateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = calculateOffset({});
  if (!dragging_ && dt > 0 && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
    Vector2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offset[a] != 0) {
        float speed = velocity_[a];
        // smoothDamp() updates `speed` through its reference, and storing it in velocity_ carries
        // the spring's motion from frame to frame.
        position[a] = math::smoothDamp(position[a], position[a] + offset[a], speed, elasticity, math::kInfinity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        velocity_[a] = speed;
      } else if (inertia) {
        // The rate is the share of velocity left after one second, whatever the frame rate: 0.25
        // over 0.5 s leaves half. Speeds below 1 become 0, so the glide comes to an end.
        velocity_[a] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += calculateOffset(position - c->anchoredPosition());
    setContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    const Vector2 newVelocity = (c->anchoredPosition() - previousPosition_) / dt;
    // A frame of 0.02 s takes in 20% of the measured velocity, which evens out jerky pointer moves
    // before the release.
    velocity_ = Vector2::lerp(velocity_, newVelocity, dt * 10);
  }
  // Recorded whether dragging or not, so the first velocity of a new drag does not span older
  // movement.
  previousPosition_ = c->anchoredPosition();
  const Vector2 n = normalizedPosition();
  if (n != lastNormalized_) {
    // Compared once per update rather than in the setters, so moves made by other code raise the
    // event too. Stored before the call, so a scroll made by a listener is noticed on the next
    // update.
    lastNormalized_ = n;
    onValueChanged.invoke(n);
  }
}

void ScrollRect::onDisable() {
  dragging_ = false;
  velocity_ = {};
}

float ScrollRect::horizontalNormalizedPosition() const {
  const Bounds2 v = viewBounds();
  const Bounds2 c = contentBounds();
  const float hidden = c.size().x - v.size().x;
  // With nothing hidden there is no range to divide by, so the result is one of the two ends.
  if (hidden <= 1e-4f) return v.min.x > c.min.x ? 1.0f : 0.0f;
  // View 0..100 and content -50..150 give 50 / 100 = 0.5. Content pulled past an edge gives a
  // value outside 0..1.
  return (v.min.x - c.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
  const Bounds2 v = viewBounds();
  const Bounds2 c = contentBounds();
  const float hidden = c.size().y - v.size().y;
  if (hidden <= 1e-4f) return v.min.y > c.min.y ? 1.0f : 0.0f;
  return (v.min.y - c.min.y) / hidden;
}

void ScrollRect::setNormalizedPosition(Vector2 v) {
  setNormalizedPosition(v.x, 0);
  setNormalizedPosition(v.y, 1);
}

void ScrollRect::setNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  const Bounds2 view = viewBounds();
  const Bounds2 b = contentBounds();
  const float hidden = b.size()[axis] - view.size()[axis];
  // Reverses the getters: with view 0..100 and content -50..150, value 0.25 wants the minimum at
  // -25, a move of +25. The position is set directly below, so this also moves an axis that is
  // locked for the user.
  const float wantedMin = view.min[axis] - value * hidden;
  Vector2 position = c->anchoredPosition();
  position[axis] += wantedMin - b.min[axis];
  if (position != c->anchoredPosition()) {
    c->setAnchoredPosition(position);
    velocity_[axis] = 0;
  }
}

}  // namespace eng
