/*
 * Decides on each fixed step whether the target aircraft is pushed, then adds force and torque to
 * its rigid body. CanApplyForce is the gate: it checks the conditions and, for a variable zone,
 * also advances the cycle. The apply methods store the torque before ApplyTorque reads it.
 * UpdateInputs draws a cycle's values, once at start and again when a cycle has run out.
 */
#include "game/flight/ExternalForceController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/flight/AirplaneAerodynamics.h"
#include "game/flight/AirplaneInformation.h"

namespace Ventrix {

namespace math = eng::math;
using eng::Vector3;

namespace {

bool isSet(float bound) { return !std::isinf(bound); }

// Within [min, max], an unset bound leaving that side open.
bool inBand(float value, float min, float max) { return value >= min && value <= max; }

}  // namespace

ExternalForceController::ExternalForceController()
    : forceCurve(eng::AnimationCurve::easeInOut(0, 0, 1, 1)), torqueCurve(eng::AnimationCurve::easeInOut(0, 0, 1, 1)) {}

ExternalForceController::~ExternalForceController() = default;

void ExternalForceController::start() {
  if (planeTarget) {
    // Without a readout no altitude or speed bound can be met, so rBody stays unset here and
    // CanApplyForce stays false.
    if (!planeTarget->getComponent<AirplaneInformation>() && anyBoundSet()) {
      eng::log::warning(
          "Your plane is missing the information module, this means you may be unable to set up coniditionals "
          "like speed and altitude");
    } else if (auto* body = planeTarget->getComponent<eng::Rigidbody>()) {
      rBody = body;
    }
  }
  UpdateInputs();
}

void ExternalForceController::fixedUpdate() { ApplyForce(); }

void ExternalForceController::onTriggerEnter(eng::Collider& other) {
  if (!isTargetCollider(other)) return;
  ++targetCollidersInside;
  triggerActive = true;
}

void ExternalForceController::onTriggerExit(eng::Collider& other) {
  if (!isTargetCollider(other)) return;
  // Counted because an aircraft may have several colliders: with two inside, the first exit leaves
  // 1 and the zone stays active. The floor of 0 absorbs an exit without a counted enter.
  targetCollidersInside = math::max(0, targetCollidersInside - 1);
  triggerActive = targetCollidersInside > 0;
}

void ExternalForceController::onDrawGizmos(FlightGizmos& out) {
  // Passing CanApplyForce also proves planeTarget is set, which the next line needs. For a
  // variable zone this call can restart the cycle, just as a physics step can.
  if (!visualizeForces || !CanApplyForce()) return;
  const Vector3 from = planeTarget->transform().position();
  out.push_back(FlightGizmo::line(from, from + dir * 10, eng::Color::cyan()));
}

void ExternalForceController::ApplyForce() {
  if (!CanApplyForce()) return;
  if (forceType == ExternalForceType::Variable)
    ApplyVariableForce();
  else
    ApplyConstantForce();
  ApplyTorque();
}

void ExternalForceController::ApplyConstantForce() {
  force = forceA;
  torque = torqueA;
  // dir is not normalised, so its length scales the push: (0, 0, 2) with a forceA of 3000 gives
  // 6000.
  rBody->addForce(dir * forceA, forceMode);
}

void ExternalForceController::ApplyVariableForce() {
  force = GetVariableForceOverTime();
  torque = GetVariableTorqueOverTime();
  rBody->addForce(dir * force, forceMode);
}

void ExternalForceController::ApplyTorque() {
  if (simulateTorque) rBody->addTorque(GetCrossProductTorque() * torque);
}

void ExternalForceController::UpdateInputs() {
  eng::Random& random = eng::Random::global();
  dir = forceType == ExternalForceType::Constant ? directionA : GetRandomDirection(directionA, directionB);
  frequency = random.range(frequencyA, frequencyB);
  curveDuration = random.range(curveDurationA, curveDurationB);
}

// With a frequency of 10 and a curveDuration of 15, steps stay quiet until 10 s after lastTime and
// push until 25 s; the first one later restarts the clock, draws new values and stays quiet. The
// conditions come first, so the cycle cannot restart while one fails.
bool ExternalForceController::CanApplyForce() {
  if (!AllConditionalsMet() || !planeTarget || !rBody) return false;
  if (forceType == ExternalForceType::Constant) return true;
  const float elapsed = GetPointInFrequencyTime();
  if (elapsed < frequency) return false;
  if (elapsed <= frequency + curveDuration) return true;
  lastTime = eng::Time::time();
  UpdateInputs();
  return false;
}

bool ExternalForceController::AllConditionalsMet() const {
  return AltitudeConiditionMet() && SpeedConditionMet() && TriggerConditionMet();
}

bool ExternalForceController::AltitudeConiditionMet() const {
  if (!isSet(minAltitude) && !isSet(maxAltitude)) return true;
  const AirplaneInformation* info = readout();
  return info && inBand(info->MSL(), minAltitude, maxAltitude);
}

bool ExternalForceController::SpeedConditionMet() const {
  if (!isSet(minMPH) && !isSet(maxMPH)) return true;
  const AirplaneInformation* info = readout();
  return info && inBand(info->MPH(), minMPH, maxMPH);
}

bool ExternalForceController::TriggerConditionMet() const {
  const auto* zone = getComponent<eng::Collider>();
  // Without a trigger collider the zone has no inside, and the condition holds everywhere.
  return !zone || !zone->isTrigger() || triggerActive;
}

// The curve runs from the start of the cycle, quiet time included: during a gust its time goes from
// frequency / curveDuration to one more than that.
float ExternalForceController::curveTime() const {
  return curveDuration > 0 ? GetPointInFrequencyTime() / curveDuration : 1.0f;
}

float ExternalForceController::GetVariableForceOverTime() const {
  // Clamping the curve keeps the result between the two forces: a curve value of 0.5 between 3000
  // and 5000 gives 4000.
  return forceA + (forceB - forceA) * math::clamp01(forceCurve.evaluate(curveTime()));
}

float ExternalForceController::GetVariableTorqueOverTime() const {
  return torqueA + (torqueB - torqueA) * math::clamp01(torqueCurve.evaluate(curveTime()));
}

float ExternalForceController::GetPointInFrequencyTime() const { return eng::Time::time() - lastTime; }

Vector3 ExternalForceController::GetCrossProductTorque() const {
  // Perpendicular to the aircraft's up axis and the push; normalised, so that the torque value
  // alone sets the strength.
  return Vector3::cross(planeTarget->transform().up(), dir).normalized();
}

Vector3 ExternalForceController::GetRandomDirection(const Vector3& dA, const Vector3& dB) const {
  eng::Random& random = eng::Random::global();
  return {random.range(dA.x, dB.x), random.range(dA.y, dB.y), random.range(dA.z, dB.z)};
}

bool ExternalForceController::anyBoundSet() const {
  return isSet(minAltitude) || isSet(maxAltitude) || isSet(minMPH) || isSet(maxMPH);
}

// Any collider of the target aircraft: on its object or below it.
bool ExternalForceController::isTargetCollider(const eng::Collider& other) const {
  // Without this test a collider that belongs to no aircraft would match an unset target, null
  // equalling null.
  if (!planeTarget) return false;
  auto* aero = other.gameObject().getComponentInParent<AirplaneAerodynamics>(true);
  return aero == planeTarget.get();
}

const AirplaneInformation* ExternalForceController::readout() const {
  return planeTarget ? planeTarget->getComponent<AirplaneInformation>() : nullptr;
}

}  // namespace Ventrix
