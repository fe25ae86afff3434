#pragma once
// The on-screen drag area that swings the chase camera around the aircraft. A drag that begins inside
// the area sets the drag target to the finger's place in it (−1..1 each way, clamped, so a drag that
// leaves the area keeps steering at full deflection); when the finger lifts the target returns to
// zero at 1 unit per second. After every frame's updates the shared VX_STATICS::INPUT_SCREEN_DRAG
// follows the target at no more than 1 unit per second per axis (game frame time).

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

class VXUICameraFollowRotateAround : public eng::Behaviour {
 public:
  eng::Ref<eng::RectTransform> area;  // scene data
  eng::Rect rectArea;                 // the area in screen pixels, taken before the first frame
  eng::Vector2 input;                 // the drag target, each axis in −1..1
  bool inputMoveToZero = false;       // the finger has lifted

  // The pointer handlers the scene data binds to the area's pointer events; positions in pixels.
  void OnPointerDown(const eng::PointerEventData& e);
  void OnPointerDrag(const eng::PointerEventData& e);
  void OnPointerUP(const eng::PointerEventData& e);
  // Binds the three handlers to the pointer down, drag and up entries of `trigger`.
  void bindTo(eng::EventTrigger& trigger);

  // Sets the drag target from a screen point; with pointerUp it then returns to zero.
  void processInput(const eng::Vector2& position, bool pointerUp);
  // `screenPos` in `rect` as −1..1 per axis (clamped); 0 along an axis of no extent.
  static eng::Vector2 GetNormalizedFromScreenPos(const eng::Rect& rect, const eng::Vector2& screenPos);

  void start() override;
  void lateUpdate() override;

 private:
  bool inside(const eng::Vector2& p) const;
};
