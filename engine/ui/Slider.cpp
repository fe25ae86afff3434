/*
 * Maps a pointer position along a track to a value, and the value back to anchors. A press or drag
 * becomes a fraction of the track in updateDrag, passes through setNormalizedValue and ends in
 * set, where every change of value is clamped, drawn and, if wanted, announced. Changing a bound
 * or the rounding runs the present value through set again.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

float Slider::clampValue(float v) const {
  // The bounds may be given in reverse: min 10 and max 0 still clamp to 0..10.
  float c = math::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (wholeNumbers_) c = std::round(c);
  return c;
}

void Slider::set(float v, bool sendCallback) {
  const float c = clampValue(v);
  if (c == value_) {
    // The same value can sit elsewhere once a bound moves: value 1 in 0..1 is at the end, in 0..2
    // at the middle.
    updateVisuals();
    return;
  }
  value_ = c;
  // Value and anchors are in place before listeners run, so a callback reads the new state.
  updateVisuals();
  if (sendCallback) onValueChanged.invoke(value_);
}

void Slider::setMinValue(float v) {
  min_ = v;
  set(value_, true);
}

void Slider::setMaxValue(float v) {
  max_ = v;
  set(value_, true);
}

void Slider::setWholeNumbers(bool v) {
  wholeNumbers_ = v;
  set(value_, true);
}

void Slider::setDirection(Direction d) {
  direction_ = d;
  updateVisuals();
}

float Slider::normalizedValue() const {
  if (min_ == max_) return 0;
  return math::inverseLerp(min_, max_, value_);
}

void Slider::setNormalizedValue(float v) { setValue(math::lerp(min_, max_, v)); }

void Slider::updateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Vector2 anchorMin = fill->anchorMin();
    Vector2 anchorMax = fill->anchorMax();
    // Reversed fills grow from the far end: at 0.25 the anchors run from 0.75 to 1.
    anchorMin[a] = reversed() ? 1 - n : 0;
    anchorMax[a] = reversed() ? 1 : n;
    fill->setAnchors(anchorMin, anchorMax);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 anchorMin = handle->anchorMin();
    Vector2 anchorMax = handle->anchorMax();
    anchorMin[a] = anchorMax[a] = reversed() ? 1 - n : n;
    handle->setAnchors(anchorMin, anchorMax);
  }
}

RectTransform& Slider::clickRect() const {
  if (RectTransform* handle = handleRect.get())
    if (auto* area = dynamic_cast<RectTransform*>(handle->parent())) return *area;
  if (RectTransform* fill = fillRect.get())
    if (auto* area = dynamic_cast<RectTransform*>(fill->parent())) return *area;
  return rectTransform();
}

void Slider::updateDrag(Vector2 screenPoint) {
  RectTransform& area = clickRect();
  const int a = axis();
  const float size = area.rect().size()[a];
  if (size <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::screenPointToLocalPointInRectangle(area, screenPoint, local)) return;
  // On a track from -100 to 100, a local 50 with no offset gives 150 / 200 = 0.75, which sets 0.25
  // when reversed.
  const float t = math::clamp01((local[a] - offset_[a] - area.rect().min()[a]) / size);
  setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::onPointerDown(PointerEventData& e) {
  Selectable::onPointerDown(e);
  if (!isActiveAndEnabled() || !isInteractable()) return;
  offset_ = {};
  RectTransform* handle = handleRect.get();
  Vector2 local;
  if (handle && RectTransformUtility::rectangleContainsScreenPoint(*handle, e.position) &&
      RectTransformUtility::screenPointToLocalPointInRectangle(*handle, e.position, local)) {
    // Grabbing the handle leaves the value alone; this distance from its centre is subtracted on
    // later drags.
    offset_ = local - handle->rect().center();
  } else {
    updateDrag(e.position);
  }
}

void Slider::onDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  updateDrag(e.position);
}

void Slider::onInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

// Brings value and anchors into line with the bounds without raising the event.
void Slider::onEnable() {
  Selectable::onEnable();
  set(value_, false);
}

}  // namespace eng
