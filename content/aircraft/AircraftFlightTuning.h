#pragma once
// The flight-model values of one aircraft, derived from its record by one rule for the whole fleet.
//
// The world is the record's model scaled by the game's world metre (3.33 world units per metre) under
// the same gravity, so the model is flown Froude-scaled: lengths times 3.33 and speeds times
// sqrt(3.33), which keeps every flight path the shape it has for the real model. Masses are brought to
// the scale the flight model's fixed forces were made for (about 700 kg), growing with the cube root of
// the record's mass.
//
// The aerodynamics turn the velocity toward the nose (rBodyLerpSpeed) and lift along the aircraft's up
// axis with a value that depends on speed only. The rule therefore:
// - lifts the weight from the speed at which the record's wing carries it (its wing loading and a
//   maximum lift coefficient of its kind), growing with the square of the speed below it and only a
//   little above it, so level flight at any speed neither balloons nor gains energy;
// - turns the flight path onto the nose at the rate a wing of that loading would (the alignment), so
//   the path follows the nose through a loop and falls away from it below the wing's speed, where the
//   nose follows the falling path down: the stall;
// - gives the controls an authority that grows with the square of the speed (with the fourth power
//   below the wing's speed) against a damping that grows with the speed, so full elevator flies a
//   loop of one diameter at any speed, the roll rate grows with speed, and the controls fade in the
//   stall;
// - splits the drag so that full throttle holds the record's top speed and the closed throttle glides
//   at the glide ratio of the aircraft's kind;
// - trims the nose-down force so that full power flies level at the top speed hands off; with the path
//   held to the nose the aircraft then keeps the attitude it is left in, as a well-trimmed model does.
//
// The fixed values of the aerodynamics the rule is sized for:
// - kWindForce: the wind force at full strength and from 50 units/s, 25000 N, whatever the aircraft.
//   The game masses keep it a crosswind a model can fly in: at the default strength of 0.1, 2500 N is
//   0.36 g on the 700 kg of a 2 kg model and more on a lighter one, as real wind is for small models.
// - kMaxDisplacement, kDisplacementSlew: the nose-down force at a curve value of 1, 1800 N, moving by
//   at most 300 N per second (and 400 N less per flap notch). The trim needs only a few newtons, so
//   the slew never delays it by more than a step or two and the flaps never reverse it.
// - kFlapSlew: the flap lift moves by at most 3000 N per second; the flap lift per notch is a
//   fraction of the weight that this slew reaches within a second.
// - The aerodynamics scale the speed-proportional damping by the engine's power clamped to 0.1..1
//   (kIdleDragShare); the rule puts the closed throttle's drag in the part that does not depend on it.
//
// Units: kilograms, world units, seconds, newtons; the aerodynamics' speed numbers as it reads them.

#include <vector>

#include "content/aircraft/AircraftGeometry.h"
#include "content/aircraft/AircraftRecord.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Vector3.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace content {

struct AircraftFlightTuning {
  // ---- the aerodynamics' fixed values ----
  static constexpr float kWindForce = 25000;        // N at full strength, from 50 units/s
  static constexpr float kMaxDisplacement = 1800;   // N, the nose-down force at a curve value of 1
  static constexpr float kDisplacementSlew = 300;   // N per second
  static constexpr float kFlapSlew = 3000;          // N per second of flap lift

  // ---- the rule's constants ----
  static constexpr float kReferenceMassKg = 700;    // game mass of a 2 kg model
  static constexpr float kReferenceModelKg = 2;
  static constexpr float kGravity = 9.81f;          // world units per second squared
  static constexpr float kAirDensity = 1.225f;      // kg per cubic metre, the model's air
  static constexpr float kLiftSlope = 5.0f;         // per radian: the wing's lift-curve slope
  static constexpr float kAlignmentGain = 2.0f;     // of that slope's turn: the path follows the nose
  static constexpr float kTopSpeedLift = 1.1f;      // lift at the top speed against weight
  static constexpr float kDiveSpeed = 1.4f;         // of the top speed: the readouts' and curves' end
  static constexpr float kControlKnee = 0.85f;      // of the wing's speed: the controls fade faster below
  static constexpr float kBestGlideSpeed = 1.25f;   // of the wing's speed: where the glide ratio holds
  static constexpr float kLoopEnergyShare = 0.5f;   // widest loop, of the height v²/g of the top speed
  static constexpr float kReleaseSpeed = 1.1f;      // of the wing's speed: the runway rule lets go
  static constexpr float kIdleDragShare = 0.1f;     // of the speed-proportional damping, at idle (fixed)
  static constexpr float kResponseTime = 0.15f;     // seconds for a rotation to settle at the top speed
  static constexpr float kFlapLiftShare = 0.08f;    // of the weight, per notch
  static constexpr float kGroundClearance = 0.02f;  // of the length: skids hold belly, hull and floats off

  // How an aircraft of a kind flies at full stick and with the throttle closed, at model scale.
  struct Handling {
    float loopDiameterM = 50;   // full up-elevator, at any speed above the wing's
    float rollRateDeg = 200;    // full aileron at the top speed, degrees per second of model time
    float yawRateDeg = 60;      // full rudder at the top speed
    float glideRatio = 9;       // distance per height, throttle closed, at the best-glide speed
    float maxLiftCoefficient = 1.1f;
  };

  // ---- mass ----
  float mass = kReferenceMassKg;
  eng::Vector3 centreOfMass;  // model frame, world units
  eng::Vector3 inertia;       // principal moments about the body axes (x pitch, y yaw, z roll)

  // ---- engines ----
  int engines = 1;
  float thrustPerEngine = 0;  // N at full power
  float maxRPM = 8000;

  // ---- speeds (world units per second) ----
  float topSpeed = 30;
  float levelSpeed = 0;    // the lowest at which the wing carries the weight
  float releaseSpeed = 0;  // the runway rule holds the aircraft down below it
  // The aerodynamics' maxSpeed in its "mph" mode: kDiveSpeed × the top speed, the fastest a dive goes,
  // so the mph and km/h readouts read the real speed in level flight and in dives.
  float maxSpeedSetting = 0;

  // ---- aerodynamics ----
  eng::AnimationCurve liftCurve;
  float maxLiftPower = 0;
  float flapLiftPower = 0;  // per flap notch
  float dragFactor = 0;     // damping per (world unit per second) at full power
  float linearDrag = 0;     // damping per second, the body's configured drag
  float flapDragFactor = 0;
  float angularDrag = 0;  // the body's configured angular damping, multiplied by the speed
  float pitchSpeed = 0;
  float rollSpeed = 0;
  float yawSpeed = 0;
  float yawSpeedOnFloor = 0;
  float alignment = 0;  // rBodyLerpSpeed
  eng::AnimationCurve controlSurfaceEfficiency;
  eng::AnimationCurve gravityByThrottle;
  eng::AnimationCurve bankEffect;
  float multiBankEffect = 0.3f;
  Handling handling;

  // ---- gear ----
  eng::JointSpring suspension{35000, 9000, 0.5f};
  float brakeTorque = 0;       // N·wu at a brake command of 1, per world unit of wheel radius
  float steerAngle = 20;       // degrees, nose and tail wheels
  float wheelColliderMass = 20;
  eng::WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  eng::WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

  static AircraftFlightTuning fromSpec(const AircraftRecord& spec, const AircraftGeometry& geometry);

  // The handling of a record's kind.
  static Handling handlingFor(const AircraftRecord& spec);
  // The record's top speed in world units per second.
  static float worldTopSpeed(const AircraftRecord& spec, float worldUnitsPerMetre);
  // The game mass of a record.
  static float gameMass(const AircraftRecord& spec);
  // The record's lifting area, square metres (data/aircraft-format.md).
  static float wingArea(const AircraftRecord& spec);
  // The speed at which the record's wing carries its weight, m/s of the model.
  static float modelLevelSpeed(const AircraftRecord& spec);

  // Normalised speed the aerodynamics computes at `speed` world units per second.
  float normalizedSpeed(float speed) const;
  // The damping at `speed` with the engine at `power` (0..1), per second, as the aerodynamics set it.
  float damping(float speed, float power) const;
};

}  // namespace content
