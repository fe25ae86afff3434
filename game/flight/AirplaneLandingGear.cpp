/*
 * Eases a gear leg between its starting pose and a retracted one, and keeps the wheel's state in
 * step. UpdateLandingAngle records the request; update moves the leg and then checks the wheel
 * against the new pose.
 */
#include "game/flight/AirplaneLandingGear.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/flight/AirplaneInput.h"
#include "game/flight/AirplaneWheel.h"

namespace Ventrix {

namespace math = eng::math;
using eng::Quaternion;

namespace {

// Degrees between two rotations, 0 when they (nearly) coincide.
float angleBetween(const Quaternion& a, const Quaternion& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value.
  const float d = math::abs(Quaternion::dot(a, b));
  if (d > 0.999999f) return 0;
  return 2 * std::acos(math::min(d, 1.0f)) * math::kRad2Deg;
}

}  // namespace

void AirplaneLandingGear::start() {
  if (surfaceObject) startRotation = surfaceObject->transform().localRotation();
}

void AirplaneLandingGear::UpdateLandingAngle(const AirplaneInput& input) {
  shouldRetract = input.LandingGear();
  goalAngle = shouldRetract ? maxAngle : 0;
}

void AirplaneLandingGear::update() {
  if (!surfaceObject) return;
  eng::Transform& leg = surfaceObject->transform();
  // Built from the starting pose each time, so the goal does not drift.
  const Quaternion goal = startRotation * Quaternion::euler(rotationAxis * goalAngle);
  // At 0.02 s and speed 2 the leg covers 4% of the remaining turn; the clamp stops a long frame
  // from overshooting.
  const float fraction = math::clamp01(eng::Time::deltaTime() * smoothSpeed);
  leg.setLocalRotation(Quaternion::slerp(leg.localRotation(), goal, fraction));
  updateWheelState();
}

void AirplaneLandingGear::updateWheelState() {
  if (!wheel) return;
  if (wheel->GetWheelRetracted() && !shouldRetract) {
    if (angleBetween(surfaceObject->transform().localRotation(), startRotation) < 2) wheel->SetWheelRetracted(false);
  } else if (!wheel->GetWheelRetracted() && shouldRetract) {
    wheel->SetWheelRetracted(true);
  }
}

}  // namespace Ventrix
