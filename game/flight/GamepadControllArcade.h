#pragma once
// The arcade variant of the gamepad input module: the same axis names and lookups, and the key ramp
// also for truth values. No per-frame step writes the record.

#include <string>
#include <string_view>

#include "game/flight/AirplaneInput.h"

namespace Ventrix {

class GamepadControllArcade : public AirplaneInput {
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
  bool lost = false;

  // The axis's value, -1..1; 0 when it is not set up.
  float EvaluateAxes(std::string_view name) const;
  bool AxesExists(std::string_view name) const;
  using AirplaneInput::ApplyAxisInput;
  float ApplyAxisInput(float axisValue, bool positiveKey, bool negativeKey) const {
    return ApplyAxisInputAI(axisValue, positiveKey, negativeKey);
  }

  // The arcade scheme stores nothing.
  void loadControlls() {}
  int Controlls() const { return controlls; }

 private:
  int controlls = 0;
};

}  // namespace Ventrix
