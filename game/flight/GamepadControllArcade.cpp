/*
 * Reads input axes by name: the lookup decides first whether an axis is set up, and one that is
 * not reads as 0.
 */
#include "game/flight/GamepadControllArcade.h"

#include "engine/input/Input.h"
#include "game/flight/InputAxisLookup.h"

namespace Ventrix {

float GamepadControllArcade::EvaluateAxes(std::string_view name) const {
  return AxesExists(name) ? eng::Input::getAxis(name) : 0.0f;
}

bool GamepadControllArcade::AxesExists(std::string_view name) const {
  if (!inputAxisIsSetUp(name)) return false;
  (void)eng::Input::getAxis(name);
  return true;
}

}  // namespace Ventrix
