/*
 * Reads input axes by name, giving 0 for a name that is not set up, and loads the number of the
 * control scheme. When no scheme is stored, 1 is written back, so later loads find the key.
 */
#include "game/flight/GamepadControll.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "game/flight/InputAxisLookup.h"
#include "game/shell/StoredKeys.h"

namespace Ventrix {

float GamepadControll::EvaluateAxes(std::string_view name) const {
  return AxesExists(name) ? eng::Input::getAxis(name) : 0.0f;
}

bool GamepadControll::AxesExists(std::string_view name) const {
  if (!inputAxisIsSetUp(name)) return false;
  (void)eng::Input::getAxis(name);
  return true;
}

void GamepadControll::loadControlls() {
  eng::Settings& prefs = eng::settings();
  if (!prefs.hasKey(StoredKeys::kControlls)) {
    controlls = 1;
    prefs.setInt(StoredKeys::kControlls, 1);
  } else {
    controlls = prefs.getInt(StoredKeys::kControlls);
  }
}

}  // namespace Ventrix
