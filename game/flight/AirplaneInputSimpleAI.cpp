/*
 * Derives steering commands of -1, 0 or 1 from stored readings of the target, the ground and the
 * bank angle. The Update methods refresh those readings and the Calculate methods use them, so the
 * updates belong first: references, target and ground ray, then the direction, which needs the
 * target.
 */
#include "game/flight/AirplaneInputSimpleAI.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "game/flight/AirplaneAerodynamicsInterface.h"

namespace Ventrix {

namespace math = eng::math;
using eng::Vector3;

void AirplaneInputSimpleAI::onDrawGizmos(FlightGizmos& out) const {
  if (!currentTarget || !drawGizmos) return;
  const Vector3 position = transform().position();
  const Vector3 target = currentTarget->transform().position();
  out.push_back(FlightGizmo::line(position, target, eng::Color::cyan()));
  // The colour shows the result of the last UpdateGroundRay; no new ray is cast here.
  out.push_back(FlightGizmo::line(position, position - transform().up() * groundRayDistance,
                                  isNearGround ? eng::Color::red() : eng::Color::green()));
  if (mode == SimpleAIMode::ROUTE)
    out.push_back(FlightGizmo::wireSphere(target, waypointHitRadius, eng::Color::yellow()));
}

// Compares the target's and the nose's angles from the same level direction. Rounding the target's
// angle outwards leaves a dead zone: with a = 10.4, b = 9.8 gives -1, b = 10.5 gives 0 and b =
// 11.2 gives 1.
float AirplaneInputSimpleAI::CalculatePitch() {
  if (!aero || isNearGround) return 0;
  const Vector3 rightAxis = transform().right();
  const float a = Vector3::signedAngle(dirToTarget, flatForward, rightAxis);
  const float b = Vector3::signedAngle(transform().forward(), flatForward, rightAxis);
  if (b <= std::floor(a)) return -1;
  if (b >= std::ceil(a)) return 1;
  return 0;
}

// Banks for heading errors beyond 20 degrees, otherwise rolls back until the bank is within 1
// degree of level. With a = 30, r = -10 gives 1; at r = -45 the limit blocks the turn and the
// levelling rule gives -1.
float AirplaneInputSimpleAI::CalculateRoll() {
  if (!aero || isNearGround) return 0;
  const float a = headingError();
  const float r = aero->rollAngle;
  const bool mayBank = math::abs(r) < maxRollAngle;
  if (a < -20 && mayBank) return -1;
  if (a > 20 && mayBank) return 1;
  if (r < -1) return -1;
  if (r > 1) return 1;
  return 0;
}

// Takes the small errors that roll leaves alone: exactly 20 degrees is yaw's, anything beyond is
// roll's, and within 1 degree neither turns.
float AirplaneInputSimpleAI::CalculateYaw() {
  if (!aero || isNearGround) return 0;
  const float a = headingError();
  if (a >= -20 && a < -1) return -1;
  if (a > 1 && a <= 20) return 1;
  return 0;
}

// Unlike the steering commands, this ignores the ground and needs no aerodynamics readout.
float AirplaneInputSimpleAI::CalculateThrottle() {
  if (!currentTarget) return 0;
  return Vector3::distance(transform().position(), currentTarget->transform().position()) > 0.5f ? 1.0f : 0.0f;
}

void AirplaneInputSimpleAI::UpdateReferences() {
  if (!aero) aero = getComponent<AirplaneAerodynamicsInterface>();
}

void AirplaneInputSimpleAI::UpdateGroundRay() {
  // The ray follows the aircraft's own down axis, so it tilts with bank and pitch and does not
  // measure height above ground.
  isNearGround = eng::Physics::raycast(transform().position(), -transform().up(), groundRayHit, groundRayDistance);
}

void AirplaneInputSimpleAI::UpdateDirectionToTarget() {
  // Without a target the previous directions stay in place.
  if (!currentTarget) return;
  const Vector3 nose = transform().forward();
  flatForward = Vector3(nose.x, 0, nose.z).normalized();
  dirToTarget = (currentTarget->transform().position() - transform().position()).normalized();
}

void AirplaneInputSimpleAI::UpdateTarget() {
  if (mode == SimpleAIMode::FOLLOW) {
    // Adopts the follow target when none is held; a target already held is kept.
    if (!currentTarget) currentTarget = followTarget;
    return;
  }
  if (!currentTarget) {
    if (!routeWaypoints.empty()) takeWaypoint(0);
    return;
  }
  const float distance = Vector3::distance(transform().position(), currentTarget->transform().position());
  if (distance > waypointHitRadius) return;
  const int next = waypointIndex + 1;
  // Wraps to the start: with three waypoints, index 2 is followed by 0.
  takeWaypoint(next < static_cast<int>(routeWaypoints.size()) ? next : 0);
}

void AirplaneInputSimpleAI::SetBrake(float value) { brakeOverride = math::clamp01(value); }
void AirplaneInputSimpleAI::SetFlaps(int value) { flapsOverride = value; }
void AirplaneInputSimpleAI::ToggleCamera() { cameraSwitchOverride = !cameraSwitchOverride; }
void AirplaneInputSimpleAI::ToggleEngine() { engineCutoffOverride = !engineCutoffOverride; }
void AirplaneInputSimpleAI::ToggleLights() { lightToggleOverride = !lightToggleOverride; }
void AirplaneInputSimpleAI::ToggleLandingGearAssembly() { landingGearToggleOverride = !landingGearToggleOverride; }

void AirplaneInputSimpleAI::DisableToggles() {
  cameraSwitchOverride = false;
  engineCutoffOverride = false;
  lightToggleOverride = false;
  landingGearToggleOverride = false;
}

void AirplaneInputSimpleAI::takeWaypoint(int index) {
  waypointIndex = index;
  // An empty route clears the target, so index 0 is never read from an empty list.
  currentTarget = routeWaypoints.empty() ? eng::Ref<eng::GameObject>() : routeWaypoints[static_cast<std::size_t>(index)];
}

// Uses the live nose direction against the stored target direction, which must be refreshed as the
// aircraft moves.
float AirplaneInputSimpleAI::headingError() const {
  return Vector3::signedAngle(dirToTarget, transform().forward(), transform().up());
}

}  // namespace Ventrix
