#pragma once
// Which command of the control record deflects a control surface.

namespace Ventrix {

enum class ControlSurfaceType { RUDDER = 0, ELEVATOR = 1, FLAP = 2, AILERON = 3 };

}  // namespace Ventrix
