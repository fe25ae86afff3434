#pragma once
// One finger (or the mouse, which acts as touch 0 while its left button is held) as seen this frame.
// Positions are screen pixels with the origin at the bottom-left corner.

#include "engine/core/Vector2.h"
#include "engine/input/TouchPhase.h"

namespace eng {

struct Touch {
  int fingerId = 0;             // stable while the finger is down; 0 is the mouse
  Vector2 position;             // pixels
  Vector2 deltaPosition;        // pixels moved since the previous frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

}  // namespace eng
