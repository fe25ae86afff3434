#pragma once
// The four transmitter controls as a pilot thinks of them, placed on the two on-screen sticks by the
// stick mode (the inverse of the input module's mapping). Every value is -1..1: throttle -1 closed and
// 1 full, elevator 1 stick forward (nose down) and -1 pulled back (up-elevator), aileron 1 right,
// rudder 1 right.

#include "engine/core/Vector2.h"
#include "game/shell/VX_STATICS.h"

namespace balsa::flightlab {

struct TransmitterSticks {
  float throttle = -1;
  float elevator = 0;
  float aileron = 0;
  float rudder = 0;

  // The left and right sticks (x, y) in `mode`.
  void place(VX_STATICS::JOYSTICK_MODE mode, eng::Vector2& left, eng::Vector2& right) const;
};

}  // namespace balsa::flightlab
