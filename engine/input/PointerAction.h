#pragma once
// What a pointer (a finger or the mouse) did.

namespace eng {

enum class PointerAction {
  Down,  // pressed at the position
  Move,  // moved to the position (pressed or, for the mouse, hovering)
  Up,    // released at the position
};

}  // namespace eng
