#pragma once
// The sensitivity panel of the flight HUD. In the first frame in which an aircraft exists it binds its
// sliders to that aircraft (once for its life), so each aircraft keeps its own pitch, roll and yaw
// multipliers.

#include <string>

#include "engine/scene/Behaviour.h"

class VXUICalibrationCanvasManager : public eng::Behaviour {
 public:
  bool started = false;  // the sliders are bound to an aircraft

  // After the frame's updates, so an aircraft spawned this frame is found.
  void lateUpdate() override;
  // Every slider of the panel (inactive ones included) back to 1.
  void onResetToDefault();

  std::string typeName() const override { return "VXUICalibrationCanvasManager"; }
};
