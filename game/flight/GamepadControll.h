#pragma once
// A gamepad input module: the names of the input axes it would read, and reading them by name. No
// per-frame step writes the record; the game's aircraft does not carry it.

#include <string>
#include <string_view>

#include "game/flight/AirplaneInput.h"

namespace Ventrix {

class GamepadControll : public AirplaneInput {
 public:
  std::string pitchAxes = "Vertical";
  std::string rollAxes = "Horizontal";
  std::string yawAxes = "Airplane Yaw";
  std::string throttleAxes = "Airplane Throttle";
  std::string flapsAxes = "Airplane Flaps Axes";
  std::string brakeAxes = "Airplane Wheel Brake";
  std::string cameraAxes = "Airplane Camera Toggle";
  std::string engineCutoffAxes = "Airplane Engine Cutoff Toggle";
  std::string lightToggleAxes = "Airplane Light Toggle";
  std::string langingGearToggleAxes = "Airplane Gear Toggle";
  bool forceKeybord = false;

  // The axis's value, -1..1; 0 when it is not set up.
  float EvaluateAxes(std::string_view name) const;
  bool AxesExists(std::string_view name) const;
  using AirplaneInput::ApplyAxisInput;

  // The stored control scheme "Controlls": read, or stored as 1 when absent. Not the component's start.
  void loadControlls();
  int Controlls() const { return controlls; }

 private:
  int controlls = 0;
};

}  // namespace Ventrix
