#pragma once
// Connects a wheel collider to its visible wheel, applies brake and steering, and reports whether the
// wheel touched the ground in the last wheel step (the aerodynamics use it for yaw, the nose-down
// force and the ground rule). Sits on the object that carries the wheel collider. Torques in N·m,
// angles in degrees.

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Ventrix {

class AirplaneInput;

class AirplaneWheel : public eng::Behaviour {
 public:
  // The motor torque every collider gets at start and whenever its brake is released: enough to
  // count as driven, too little to push.
  static constexpr float baseMotorToque = 1e-15f;

  eng::Ref<eng::GameObject> wheelObject;  // the visible wheel, optional
  bool canBrake = true;
  float brakeForce = 200;  // brake torque at a brake command of 1
  bool canSteer = false;
  float steerAngle = 20;  // at a yaw command of 1
  // Fraction of the remaining steering turn per second.
  float steerSmoothSpeed = 2;
  // Steer against the yaw command's sign.
  bool invertSteering = true;
  // The collider touched the ground in the last wheel step; false while retracted.
  bool grounded = false;

  void start() override;
  void InitWheel();
  // Once per physics step.
  void UpdateWheel(const AirplaneInput& input);
  // Switches the collider off while retracted.
  void SetWheelRetracted(bool state);
  bool GetWheelRetracted() const { return wheelRetracted; }

  float FinalBrakeForce() const { return finalBrakeForce; }
  float FinalSteerAngle() const { return finalSteerAngle; }

 private:
  eng::Ref<eng::WheelCollider> wheelCol;
  eng::Vector3 worldPos;
  eng::Quaternion worldRot;
  float finalBrakeForce = 0;
  float finalSteerAngle = 0;
  bool wheelRetracted = false;
  eng::Vector3 localStartingPos;
  eng::Quaternion localStartingRot;
};

}  // namespace Ventrix
