#pragma once
// The pointer handling of one on-screen stick, on the stick's image. A press inside the touch area
// and every drag of that press move the stick; the release lets the self-centring axes return to 0
// and leaves the others (the throttle) where the finger let go.
//
// The touch area is taken once, before the first frame, from `area`: the screen pixels its rectangle
// covers, so it matches the drawn image whatever the canvas scale.

#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/InitializePotentialDragHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"

namespace eng {
class RectTransform;
struct PointerEventData;
}  // namespace eng

class Joystick3DDisplay;

class Joystick3DDisplayTouch : public eng::Behaviour,
                               public eng::PointerDownHandler,
                               public eng::DragHandler,
                               public eng::PointerUpHandler,
                               public eng::InitializePotentialDragHandler {
 public:
  // Set by the stick when it makes the image.
  eng::Ref<Joystick3DDisplay> joystick3DDisplay;
  // The rectangle whose screen extent is the touch area.
  eng::Ref<eng::RectTransform> area;
  // The touch area in screen coordinates (x, y = its bottom-left corner).
  eng::Rect rectArea;
  // The last value sent to the stick.
  eng::Vector2 input;

  // The starting value (throttle closed on the throttle stick), sent to the stick.
  void start() override;

  void OnPointerDown(const eng::PointerEventData& e);
  void OnPointerDrag(const eng::PointerEventData& e);
  void OnPointerUP(const eng::PointerEventData& e);
  // Normalises a screen position; on a release the self-centring axes become 0.
  void processInput(eng::Vector2 position, bool pointerUp);
  // Per axis 2 (p - min) / size - 1, clamped to -1..1: the centre gives 0, the left and bottom edges
  // -1, the right and top edges +1, anything beyond ±1.
  static eng::Vector2 GetNormalizedFromScreenPos(const eng::Rect& rect, eng::Vector2 screenPos);
  // The screen pixels a rectangle on a screen-space canvas covers (bounds of its corners).
  static eng::Rect screenArea(const eng::RectTransform& rect);

  // The toolkit's pointer events of the image.
  void onPointerDown(eng::PointerEventData& e) override { OnPointerDown(e); }
  void onDrag(eng::PointerEventData& e) override { OnPointerDrag(e); }
  void onPointerUp(eng::PointerEventData& e) override { OnPointerUP(e); }
  // A stick follows the finger from the first pixel: no drag threshold.
  void onInitializePotentialDrag(eng::PointerEventData& e) override;

  std::string typeName() const override { return "Joystick3DDisplayTouch"; }
};
