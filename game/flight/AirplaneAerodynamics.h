#pragma once
// Turns the aircraft body's velocity and the control record into forces and torques, once per physics
// step, called by the controller after the engines: lift (with flap lift), speed-dependent damping, a
// throttle-dependent nose-down force, pitch, roll and yaw torques scaled by control effectiveness, a
// banking torque, an alignment pulling velocity and attitude together, the ground rule that holds the
// aircraft to the runway until it is fast enough, and wind.
//
// Units: velocities in world units per second taken as metres per second; speeds in mph are that ×
// 2.23694; angles in degrees; forces in newtons, torques in N·m, all continuous, in world space.

#include <optional>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/flight/AirplaneAerodynamicsInterface.h"

namespace Ventrix {

class AirplaneEngine;
class AirplaneInput;
class AirplaneWheel;

class AirplaneAerodynamics : public AirplaneAerodynamicsInterface {
 public:
  AirplaneAerodynamics();
  ~AirplaneAerodynamics() override;

  // Forward-and-sideways speed in the aircraft's frame (no vertical part), m/s; not capped.
  float speed = 0;
  // Top speed in mph when maxSpeedIsMPH, else in km/h.
  float maxSpeed = 120;
  bool maxSpeedIsMPH = true;
  float maxMPH = 120;  // derived at init
  float maxLiftPower = 500;  // lift at a lift-curve value of 1
  // Lift factor over normalizedMPH.
  eng::AnimationCurve liftCurve;
  float flapLiftPower = 100;  // extra lift per flap notch
  float dragFactor = 0.01f;   // speed-proportional damping per (m/s)
  float flapDragFactor = 0.005f;  // extra linear damping per notch of the record
  // Torque scales of the step: the configured values × the calibration, recomputed every step.
  float pitchSpeed = 1000;
  float rollSpeed = 1000;
  float yawSpeed = 1000;
  float yawSpeedOnFloor = 1000;
  // Control effectiveness over normalizedMPH.
  eng::AnimationCurve controlSurfaceEfficiency;
  // Nose-down force factor over the engine's power.
  eng::AnimationCurve gravityByThrottle;
  // Rate of the velocity and attitude alignment.
  float rBodyLerpSpeed = 0.03f;
  // The runway rule's speed, m/s: below it, on both main wheels, the vertical velocity is held at 0.
  // Unset, it is 0.4 × maxSpeed with maxSpeed's mph or km/h number taken as m/s, so an aircraft whose
  // readouts show its real top speed can still be given the release speed it needs.
  std::optional<float> groundReleaseSpeed;
  bool groundEffectEnabled = true;
  float groundEffectDistance = 3;      // world units
  float groundEffectLiftForce = 100;   // per unit of height below groundEffectDistance
  float groundEffectMaxSpeed = 15;     // m/s at which ground effect is full
  // The engine whose power drives damping and the nose-down force.
  eng::Ref<AirplaneEngine> airplaneEngine;
  // The main wheels; both on the ground means taxiing.
  eng::Ref<AirplaneWheel> wheelLeft;
  eng::Ref<AirplaneWheel> wheelRight;
  // Banking factor over normalizedMPH; an empty curve gives none.
  eng::AnimationCurve bankEffect;
  float multiBankEffect = 1;

  // At start and after every rebind of the control record. The configured damping and torque scales
  // are captured the first time only, so calibration always multiplies the designer's values.
  void InitAero(eng::Rigidbody* rb, AirplaneInput* record);
  void UpdateAero();

  // 1 at or below 15.3 m/s falling to 0 at 20.7 (its float a step below), times how well the motion
  // follows the nose.
  float efficiencyFactor() const;
  // Cancels the horizontal part of the engine's last thrust, scaled by factor.
  void CounterLateralOnly(float factor);

  float FlapFinal() const { return flapFinal; }
  float GravityForce() const { return gravityForce; }
  float LinearYFixer() const { return linearYFixer; }
  const eng::Vector3& WindDirection() const { return windDirection; }
  float ControlEfficiency() const { return csEfficiencyValue; }

 private:
  void CalculateSpeed();
  void CalculateLift();
  void CalculateDrag();
  void CalculateControlEfficiency();
  void ApplyPitch();
  void ApplyRoll();
  void ApplyYaw();
  void ApplyBanking();
  void HandleRigibodyTransform();
  void ApplyGroundEffect();

  void applyCalibration();
  void alignVelocityAndAttitude();
  void applyGroundRule();
  void applyWind();
  bool mainWheelGrounded(const eng::Ref<AirplaneWheel>& wheel) const;
  float enginePower() const;
  eng::Vector3 nose() const;
  eng::Vector3 up() const;
  eng::Vector3 right() const;

  eng::Ref<eng::Rigidbody> rBody;
  eng::Ref<AirplaneInput> input;
  float dragFactorInitial = 0.01f;
  float csEfficiencyValue = 0;
  float lastWindDirection = -1;
  eng::Vector3 windDirection;  // horizontal, unit or zero
  float windForce = 25000;     // at full strength and from 50 m/s
  float linearMagnitude = 0;
  eng::Vector3 linearNormalized;
  float defaultPitchSpeed = 0;
  float defaultRollSpeed = 0;
  float defaultYawSpeed = 0;
  float defaultYawSpeedOnFloor = 0;
  bool defaultConfigured = false;
  bool dampingCaptured = false;  // startDrag and startAngularDrag hold the body's configured damping
  // Multiplier of the vertical velocity: 0 pins the aircraft to the runway.
  float linearYFixer = 0;
  float flapFinal = 0;
  float gravityForceMax = 1800;
  float flapInterferingOnGravity = 400;
  float gravityForce = 0;
};

}  // namespace Ventrix
