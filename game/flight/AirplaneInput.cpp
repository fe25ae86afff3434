/*
 * Shapes raw control values into the gradual ones the aircraft flies by: a throttle that holds and
 * climbs slowly, a brake derived from the throttle, and axes moved in steps by keys.
 */
#include "game/flight/AirplaneInput.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Ventrix {

namespace math = eng::math;

float AirplaneInput::FlapsNormalized() const {
  // Avoids dividing by zero on an aircraft without flaps.
  if (maxFlaps == 0) return 0;
  return math::clamp01(static_cast<float>(flaps) / static_cast<float>(maxFlaps));
}

void AirplaneInput::start() {
  if (startingThrottle > 0.01f) stickyThrottle = math::clamp01(startingThrottle);
}

void AirplaneInput::ApplyStickyThrottle() {
  const float dt = eng::Time::deltaTime();
  throttleStepSize = 0.25f;
  throttleFixed += (throttle - throttleFixed) * math::clamp01(2 * dt);
  const float next = stickyThrottle + dt * throttleStepSize * throttleFixed;
  // The climb is at most 0.25 per second, but the cap at the smoothed throttle lets the value drop
  // faster than it rises.
  stickyThrottle = (engineCutoff || next < 0) ? 0 : math::min(next, throttleFixed);
}

void AirplaneInput::ApplyAutoBrake() { brake = throttleRaw < 0 ? 1.0f : 0.0f; }

float AirplaneInput::ApplyAxisInput(float axisValue, eng::KeyCode positiveKey, eng::KeyCode negativeKey) const {
  return ApplyAxisInputAI(axisValue, eng::Input::getKey(positiveKey), eng::Input::getKey(negativeKey));
}

float AirplaneInput::ApplyAxisInputAI(float axisValue, bool positiveKey, bool negativeKey) const {
  const float s = inputSensitivity;
  // With no key held, the value steps back toward centre: at sensitivity 0.1, 0.3 becomes 0.2.
  // Within one step of centre it becomes exactly 0, so it cannot swing around it.
  float result = 0;
  if (positiveKey)
    result = axisValue + s;
  else if (negativeKey || axisValue > s)
    result = axisValue - s;
  else if (axisValue < -s)
    result = axisValue + s;
  return math::clamp(result, -1.0f, 1.0f);
}

}  // namespace Ventrix
