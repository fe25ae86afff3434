/*
 * Copies the collider's pose to the visible wheel each physics step and eases brake torque and
 * steering angle towards the pilot's commands. start must run before UpdateWheel, because it finds
 * the collider and records the resting pose.
 */
#include "game/flight/AirplaneWheel.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/flight/AirplaneInput.h"

namespace Ventrix {

namespace math = eng::math;

void AirplaneWheel::start() {
  wheelCol = getComponent<eng::WheelCollider>();
  if (wheelObject) {
    localStartingPos = wheelObject->transform().localPosition();
    localStartingRot = wheelObject->transform().localRotation();
  }
}

void AirplaneWheel::InitWheel() {
  if (wheelCol) wheelCol->motorTorque = baseMotorToque;
}

void AirplaneWheel::UpdateWheel(const AirplaneInput& input) {
  if (wheelRetracted) {
    // Back to the place recorded at start, since a disabled collider's pose is no longer followed.
    if (wheelObject) wheelObject->transform().setLocalPosition(localStartingPos);
    return;
  }
  if (!wheelCol) return;

  const float dt = eng::Time::fixedDeltaTime();
  wheelCol->getWorldPose(worldPos, worldRot);
  if (wheelObject) {
    wheelObject->transform().setRotation(worldRot);
    wheelObject->transform().setPosition(worldPos);
  }
  if (canBrake) {
    if (input.Brake() > 0.1f) {
      // Closes a fraction dt of the gap each step: at 0.02 s, full command and 200 torque, it
      // gives 4, then 7.92. Release is not eased; it drops to 0 at once.
      finalBrakeForce += (input.Brake() * brakeForce - finalBrakeForce) * math::clamp01(dt);
      wheelCol->brakeTorque = finalBrakeForce;
    } else {
      finalBrakeForce = 0;
      wheelCol->brakeTorque = 0;
      wheelCol->motorTorque = baseMotorToque;
    }
  }
  if (canSteer) {
    const float target = input.Yaw() * (invertSteering ? -steerAngle : steerAngle);
    // With the default speed and a 0.02 s step, 4% of the remaining angle is turned.
    finalSteerAngle += (target - finalSteerAngle) * math::clamp01(dt * steerSmoothSpeed);
    wheelCol->steerAngle = finalSteerAngle;
  }
  grounded = wheelCol->isGrounded();
}

void AirplaneWheel::SetWheelRetracted(bool state) {
  wheelRetracted = state;
  if (wheelCol) wheelCol->setEnabled(!state);
  // A retracted wheel touches nothing; its last contact must not hold the aircraft to the runway.
  if (state) grounded = false;
}

}  // namespace Ventrix
