#pragma once
// A gust zone: pushes one aircraft with an outside force and optionally a torque, steadily or as gusts
// at random intervals, in random directions and with curve-shaped strength. It can be limited to an
// altitude band (feet) and a speed band (mph), as the aircraft's readout reports them, and to the
// inside of its own trigger volume. A band bound that is infinite (of either sign) is unset.
//
// A variable zone cycles for ever: a quiet time of `frequency` seconds, a gust of `curveDuration`
// seconds, then new random values. Cycles are measured on the game clock from time 0, and only while
// the conditions hold.

#include <limits>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "game/flight/ExternalForceType.h"
#include "game/flight/FlightGizmo.h"

namespace Ventrix {

class AirplaneAerodynamics;
class AirplaneInformation;

class ExternalForceController : public eng::Behaviour {
 public:
  ExternalForceController();
  ~ExternalForceController() override;

  eng::Ref<AirplaneAerodynamics> planeTarget;
  ExternalForceType forceType = ExternalForceType::Constant;
  eng::ForceMode forceMode = eng::ForceMode::Force;
  bool simulateTorque = true;
  // The force direction; for gusts, the two corners of the random range (not normalised).
  eng::Vector3 directionA;
  eng::Vector3 directionB;
  float forceA = 3000;  // steady force; gust force at a curve value of 0
  float forceB = 5000;  // gust force at a curve value of 1
  eng::AnimationCurve forceCurve;
  float curveDurationA = 15;  // range of the gust length, seconds
  float curveDurationB = 20;
  float frequencyA = 10;  // range of the quiet time before a gust, seconds
  float frequencyB = 20;
  float minAltitude = -std::numeric_limits<float>::infinity();
  float maxAltitude = std::numeric_limits<float>::infinity();
  float minMPH = -std::numeric_limits<float>::infinity();
  float maxMPH = std::numeric_limits<float>::infinity();
  bool visualizeForces = false;
  float torqueA = 1500;  // steady torque; gust torque at a curve value of 0
  float torqueB = 2000;
  eng::AnimationCurve torqueCurve;

  void start() override;
  void fixedUpdate() override;
  // The aircraft counts as inside from its first collider's enter to its last collider's exit.
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;
  void onDrawGizmos(FlightGizmos& out);

  // The last applied magnitudes and the present cycle.
  float Force() const { return force; }
  float Torque() const { return torque; }
  const eng::Vector3& Direction() const { return dir; }
  float Frequency() const { return frequency; }
  float CurveDuration() const { return curveDuration; }
  bool TriggerActive() const { return triggerActive; }

 private:
  void ApplyForce();
  void ApplyConstantForce();
  void ApplyVariableForce();
  void ApplyTorque();
  void UpdateInputs();
  bool CanApplyForce();
  bool AllConditionalsMet() const;
  bool AltitudeConiditionMet() const;
  bool SpeedConditionMet() const;
  bool TriggerConditionMet() const;
  float GetVariableForceOverTime() const;
  float GetVariableTorqueOverTime() const;
  float GetPointInFrequencyTime() const;
  eng::Vector3 GetCrossProductTorque() const;
  eng::Vector3 GetRandomDirection(const eng::Vector3& dA, const eng::Vector3& dB) const;

  bool anyBoundSet() const;
  bool isTargetCollider(const eng::Collider& other) const;
  const AirplaneInformation* readout() const;
  // Where the cycle's time stands in the gust's curve: 0..1 over one curve duration.
  float curveTime() const;

  float lastTime = 0;
  bool triggerActive = false;
  int targetCollidersInside = 0;
  eng::Vector3 dir;
  float force = 0;
  float torque = 0;
  float frequency = 0;
  float curveDuration = 0;
  eng::Ref<eng::Rigidbody> rBody;
};

}  // namespace Ventrix
