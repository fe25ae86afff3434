/*
 * Reads input axes by name, checking first that each is set up, so that an unknown name yields 0.
 */
#include "game/flight/AirplaneInputAxes2.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/flight/InputAxisLookup.h"

namespace Ventrix {

float AirplaneInputAxes2::EvaluateAxes(std::string_view name) const {
  return AxesExists(name) ? eng::Input::getAxis(name) : 0.0f;
}

// The warning is repeated on every call with a missing name, so per-frame use logs per frame.
bool AirplaneInputAxes2::AxesExists(std::string_view name) const {
  if (!inputAxisIsSetUp(name)) {
    eng::log::warning("Airplane Controller: Input axis \"" + std::string(name) + "\" is not set up");
    return false;
  }
  (void)eng::Input::getAxis(name);
  return true;
}

}  // namespace Ventrix
