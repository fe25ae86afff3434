#pragma once
// A value between minValue and maxValue picked by pressing or dragging along the element. The value
// is always clamped (and rounded with wholeNumbers); onValueChanged is raised only when it changes.
// The fill rectangle's anchors and the handle's anchors follow the value.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/InitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"

namespace eng {

class RectTransform;

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Event<float> onValueChanged;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float minValue() const { return min_; }
  void setMinValue(float v);
  float maxValue() const { return max_; }
  void setMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool v);
  Direction direction() const { return direction_; }
  void setDirection(Direction d);

  float value() const { return value_; }
  void setValue(float v) { set(v, true); }
  void setValueWithoutNotify(float v) { set(v, false); }
  // 0..1 between min and max (0 when they are equal).
  float normalizedValue() const;
  void setNormalizedValue(float v);

  void onPointerDown(PointerEventData& eventData) override;
  void onDrag(PointerEventData& eventData) override;
  void onInitializePotentialDrag(PointerEventData& eventData) override;
  void onEnable() override;
  void onRectTransformDimensionsChange() override { updateVisuals(); }
  std::string typeName() const override { return "Slider"; }

 private:
  void set(float v, bool sendCallback);
  float clampValue(float v) const;
  void updateVisuals();
  void updateDrag(Vector2 screenPoint);
  int axis() const;
  bool reversed() const;
  RectTransform& clickRect() const;

  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  float value_ = 0;
  Vector2 offset_;  // where on the handle the press began, so the handle does not jump
};

}  // namespace eng
