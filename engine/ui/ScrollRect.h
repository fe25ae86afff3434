#pragma once
// Moves its content rectangle inside a viewport by dragging (and the mouse wheel), with inertia after
// release and, for Elastic, a spring back when dragged past the edges. The normalized position is 0 at
// the left / bottom end of the content and 1 at the right / top end. Motion runs on unscaled time, so
// a paused game still scrolls.

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/InitializePotentialDragHandler.h"
#include "engine/ui/ScrollHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class RectTransform;

class ScrollRect : public UIBehaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  // The visible area; this element when not set.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds the spring takes, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of the speed left after one second
  float scrollSensitivity = 1;      // canvas units per wheel step
  Event<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void setVelocity(Vector2 v) { velocity_ = v; }
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void setNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const;
  void setHorizontalNormalizedPosition(float v) { setNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float v) { setNormalizedPosition(v, 1); }
  void stopMovement() { velocity_ = {}; }

  void onInitializePotentialDrag(PointerEventData& eventData) override;
  void onBeginDrag(PointerEventData& eventData) override;
  void onDrag(PointerEventData& eventData) override;
  void onEndDrag(PointerEventData& eventData) override;
  void onScroll(PointerEventData& eventData) override;
  void lateUpdate() override;
  void onDisable() override;
  std::string typeName() const override { return "ScrollRect"; }

 private:
  struct Bounds2 {
    Vector2 min;
    Vector2 max;
    Vector2 size() const { return max - min; }
  };
  RectTransform& viewRect() const;
  Bounds2 viewBounds() const;
  Bounds2 contentBounds() const;
  Vector2 calculateOffset(Vector2 delta) const;
  void setContentAnchoredPosition(Vector2 position);
  void setNormalizedPosition(float value, int axis);
  static float rubberDelta(float overStretching, float viewSize);

  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Vector2 velocity_;
  Vector2 previousPosition_;
  Vector2 lastNormalized_{-1, -1};
  bool dragging_ = false;
};

}  // namespace eng
