#include "apps/balsa-flightlab/TransmitterSticks.h"

namespace balsa::flightlab {

void TransmitterSticks::place(VX_STATICS::JOYSTICK_MODE mode, eng::Vector2& left, eng::Vector2& right) const {
  using Mode = VX_STATICS::JOYSTICK_MODE;
  // Mode 1: throttle right y, elevator left y, aileron right x, rudder left x; mode 2 swaps the y axes,
  // mode 3 the x axes, mode 4 both.
  const bool swapY = mode == Mode::MODE_2 || mode == Mode::MODE_4;
  const bool swapX = mode == Mode::MODE_3 || mode == Mode::MODE_4;
  left = {swapX ? aileron : rudder, swapY ? throttle : elevator};
  right = {swapX ? rudder : aileron, swapY ? elevator : throttle};
}

}  // namespace balsa::flightlab
