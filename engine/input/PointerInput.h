#pragma once
// One pointer change of this frame, in the order it happened. The UI event system replays these, so
// a press and a release within one frame still make a click.

#include "engine/core/Vector2.h"
#include "engine/input/PointerAction.h"

namespace eng {

struct PointerInput {
  int pointerId = 0;  // the touch's finger id; 0 is the mouse
  PointerAction action = PointerAction::Move;
  Vector2 position;   // screen pixels, origin bottom-left
  // The mouse keeps hovering after a release; a finger is gone.
  bool isMouse = false;
  // An Up the platform forced (focus lost): it releases without a click.
  bool canceled = false;
};

}  // namespace eng
