#pragma once
// What a pointer handler is told. Positions are screen pixels, origin bottom-left. The object fields
// are valid during the call only; keep a Ref to hold on to one.

#include "engine/core/Vector2.h"

namespace eng {

class GameObject;

struct PointerEventData {
  enum class InputButton { Left, Right, Middle };

  int pointerId = 0;               // the finger id; 0 is the mouse
  Vector2 position;
  Vector2 delta;                   // since the pointer's previous event
  Vector2 pressPosition;           // where the present press began
  Vector2 scrollDelta;             // wheel motion, for scroll handlers
  InputButton button = InputButton::Left;
  GameObject* pointerCurrentRaycast = nullptr;  // the topmost UI element under the pointer now
  GameObject* pointerEnter = nullptr;           // the element the pointer is over (hover)
  GameObject* pointerPress = nullptr;           // the element that took the down (up and click go here)
  GameObject* rawPointerPress = nullptr;        // the element under the pointer at the down
  GameObject* pointerDrag = nullptr;            // the element receiving drags
  bool dragging = false;
  bool eligibleForClick = false;
  // A drag begins only after the pointer moved the event system's drag threshold; an
  // initialize-potential-drag handler may switch that off for its press.
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;             // unscaled seconds of the last click
  bool used = false;
};

}  // namespace eng
