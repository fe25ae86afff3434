#pragma once
// Turns rudder, elevator, flap or aileron parts toward the deflection that one command of the control
// record asks for. Visual only: the control forces come from the aerodynamics. The target is set in
// the physics step, the parts follow it in rendered frames.

#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/flight/ControlSurfaceType.h"

namespace Ventrix {

class AirplaneInput;

class AirplaneControlSurface : public eng::Behaviour {
 public:
  ControlSurfaceType type = ControlSurfaceType::RUDDER;
  // Local axis of deflection; left and right ailerons get opposite axes.
  eng::Vector3 rotationAxis{1, 0, 0};
  float maxAngle = 30;  // degrees at a command of 1
  // Fraction of the remaining turn per second.
  float smoothSpeed = 2;
  std::vector<eng::Ref<eng::GameObject>> surfaceObjects;

  // Degrees: command × maxAngle. The flap command is the record's whole number of notches.
  float GoalAngle() const { return goalAngle; }

  void start() override;
  void update() override;
  void UpdateControlSurface(const AirplaneInput& input);

 private:
  float goalAngle = 0;
  // Rest rotation of each part, same indices as surfaceObjects (identity for a missing part).
  std::vector<eng::Quaternion> startRotation;
};

}  // namespace Ventrix
