#pragma once
// The flight-model values of one aircraft, derived from its record by one rule for the whole fleet.
//
// The world is the record's model scaled by the game's world metre (3.33 world units per metre) under
// the same gravity, so the model is flown Froude-scaled: lengths times 3.33 and speeds times
// sqrt(3.33), which keeps every flight path the shape it has for the real model. Masses are brought to
// the scale the flight model's fixed forces were made for (about 700 kg), growing with the cube root of
// the record's mass; thrust keeps the record's thrust to weight, and drag is set so that full throttle
// gives the record's level top speed.
//
// Pitch is trimmed by the throttle-dependent nose-down force: at full power it balances half
// up-elevator (a tenth of full authority on the default soft stick curve) at kTrimSpeed of the top
// speed, and the control effectiveness rises with speed up to there, so a climb at full power settles
// at that speed whatever the excess of thrust (faster: the nose rises; slower: it drops).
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
  // ---- the rule's constants ----
  static constexpr float kReferenceMassKg = 700;    // game mass of a 2 kg model
  static constexpr float kReferenceModelKg = 2;
  static constexpr float kGravity = 9.81f;          // world units per second squared
  static constexpr float kReleaseSpeed = 0.55f;     // of the top speed: the runway lets go from here
  static constexpr float kTrimSpeed = 0.48f;        // of the top speed: half up-elevator holds it at full power
  static constexpr float kLinearDragShare = 0.1f;   // of the drag at top speed
  static constexpr float kLiftMargin = 1.12f;       // full lift against weight
  static constexpr float kHalfStickCommand = 0.1f;  // half stick on the soft default curve
  static constexpr float kResponseTime = 0.2f;      // seconds for the rotation to settle at the trim speed
  static constexpr float kGroundClearance = 0.02f;  // of the length: skids hold belly, hull and floats off
  static constexpr float kMaxDisplacement = 1800;   // the aerodynamics' fixed nose-down force at a curve value of 1

  // Full-stick rotation rates at the trim speed, radians per second.
  struct Rates {
    float pitch = 2;
    float roll = 3;
    float yaw = 0.8f;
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
  float releaseSpeed = 0;
  float trimSpeed = 0;
  // The aerodynamics' maxSpeed in its "mph" mode: its runway rule compares 0.4 of this number with the
  // speed, and its normalised speed is mph / this number.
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
  eng::AnimationCurve controlSurfaceEfficiency;
  eng::AnimationCurve gravityByThrottle;
  eng::AnimationCurve bankEffect;
  float multiBankEffect = 0.3f;
  Rates rates;

  // ---- gear ----
  float suspensionTravel = 0;  // world units; scaled per wheel by its radius
  eng::JointSpring suspension{35000, 9000, 0.5f};
  float brakeTorque = 0;       // N·wu at a brake command of 1
  float steerAngle = 20;       // degrees, nose and tail wheels
  float wheelColliderMass = 20;
  eng::WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  eng::WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

  static AircraftFlightTuning fromSpec(const AircraftRecord& spec, const AircraftGeometry& geometry);

  // The handling class of a record: how fast it rolls, pitches and yaws at full stick.
  static Rates ratesFor(const AircraftRecord& spec);
  // The record's top speed in world units per second.
  static float worldTopSpeed(const AircraftRecord& spec, float worldUnitsPerMetre);
  // The game mass of a record.
  static float gameMass(const AircraftRecord& spec);

  // Normalised speed the aerodynamics computes at `speed` world units per second.
  float normalizedSpeed(float speed) const;
};

}  // namespace content
