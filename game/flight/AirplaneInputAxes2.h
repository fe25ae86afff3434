#pragma once
// A second input module reading axes by name. No per-frame step writes the record.

#include <string>
#include <string_view>

#include "game/flight/AirplaneInput.h"

namespace Ventrix {

class AirplaneInputAxes2 : public AirplaneInput {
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

  // The axis's value, -1..1; 0 when it is not set up.
  float EvaluateAxes(std::string_view name) const;
  // An axis that is not set up is logged.
  bool AxesExists(std::string_view name) const;
};

}  // namespace Ventrix
