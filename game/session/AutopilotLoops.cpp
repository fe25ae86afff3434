#include "game/session/AutopilotLoops.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace {

using eng::math::clamp;

constexpr float kRateIntegralGain = 2.0f;  // command per (full-stick rate of error) per second
constexpr float kIntegralLimit = 0.5f;     // command
constexpr float kAnswerSeconds = 0.25f;    // how long a model takes to answer the stick with its rate
constexpr float kLearnSeconds = 1.5f;      // how fast a new measurement replaces the learned rate
constexpr float kLearnFromCommand = 0.15f; // the stick must be held over at least this far to learn
constexpr float kSlowest = 0.05f;          // the learned rates stay within this ...
constexpr float kQuickest = 4.0f;          // ... and this share of the first guess ...
constexpr float kFloorRate = 0.05f;        // ... and full stick gives at least this, radians per second
constexpr float kMinimumSpeed = 5;         // world units per second; slower, the controls count as dead

}  // namespace

float AutopilotLoops::Axis::fullRate(float speed) const {
  return std::max(perSpeed * std::max(speed, kMinimumSpeed), kFloorRate);
}

float AutopilotLoops::Axis::command(float wanted, float measured, float speed, float dt, bool learn) {
  if (learn && std::abs(lagged) > kLearnFromCommand && speed > kMinimumSpeed && measured * lagged > 0) {
    const float seen = measured / (lagged * speed);
    perSpeed += (seen - perSpeed) * clamp(dt / kLearnSeconds, 0.0f, 1.0f) * std::abs(lagged);
    perSpeed = clamp(perSpeed, kSlowest * initial, kQuickest * initial);
  }
  const float full = fullRate(speed);
  if (learn) integral = clamp(integral + kRateIntegralGain * (wanted - measured) / full * dt, -kIntegralLimit, kIntegralLimit);
  const float out = clamp(wanted / full + integral, -1.0f, 1.0f);
  lagged += (out - lagged) * clamp(dt / kAnswerSeconds, 0.0f, 1.0f);
  return out;
}

float AutopilotLoops::aileron(float bank, float measuredBank, float rollRate, float speed, float dt, bool airborne) {
  const float limit = kRateShare * roll_.fullRate(speed);
  const float error = eng::math::deltaAngle(measuredBank, bank) * eng::math::kDeg2Rad;
  return roll_.command(clamp(kBankGain * error, -limit, limit), rollRate, speed, dt, airborne);
}

float AutopilotLoops::elevator(float pitchRate, float measuredPitchRate, float speed, float dt, bool airborne) {
  const float limit = kRateShare * pitch_.fullRate(speed);
  return pitch_.command(clamp(pitchRate, -limit, limit), measuredPitchRate, speed, dt, airborne);
}

void AutopilotLoops::reset() {
  roll_ = Axis(roll_.initial);
  pitch_ = Axis(pitch_.initial);
}

void AutopilotLoops::release() {
  roll_.integral = pitch_.integral = 0;
  roll_.lagged = pitch_.lagged = 0;
}
