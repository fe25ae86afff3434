#pragma once
// Swings a retractable gear leg and switches its wheel off while it is up. The target is set in the
// physics step, the leg follows it in rendered frames. Angles in degrees.

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Ventrix {

class AirplaneInput;
class AirplaneWheel;

class AirplaneLandingGear : public eng::Behaviour {
 public:
  // Euler-angle weights of the retraction (applied about z, then x, then y).
  eng::Vector3 rotationAxis{0, 0, 1};
  float maxAngle = 90;  // retraction angle
  // Fraction of the remaining turn per second.
  float smoothSpeed = 2;
  eng::Ref<eng::GameObject> surfaceObject;  // the leg, optional
  eng::Ref<AirplaneWheel> wheel;            // the wheel on the leg, optional

  float GoalAngle() const { return goalAngle; }

  void start() override;
  void update() override;
  void UpdateLandingAngle(const AirplaneInput& input);

 private:
  // The wheel's collider comes back only once the leg is within 2° of its extended pose, and goes off
  // as soon as the leg starts to retract.
  void updateWheelState();

  float goalAngle = 0;
  eng::Quaternion startRotation;  // the extended pose
  bool shouldRetract = false;
};

}  // namespace Ventrix
