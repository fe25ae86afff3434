/*
 * Each fixed step runs from measurement to stick travel: a FlightState is sampled from the
 * aircraft, the height, speed and attitude loops turn an error into a wanted attitude or turn
 * rate, and the rate loops turn that into elevator and aileron. The rate loops divide the wanted
 * rate by the full-stick rate the aircraft reaches at its present speed, then add an integrated
 * trim for what that estimate misses. The trims persist between calls and advance by one fixed
 * step per call, so a loop must run once per step and be reset before an unrelated manoeuvre.
 */
#include "apps/balsa-flightlab/PilotLoops.h"

#include <cmath>

#include "apps/balsa-flightlab/FlightLab.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/flight/AirplaneAerodynamics.h"
#include "game/flight/AirplaneInputAxes.h"
#include "game/flight/AirplaneWheel.h"
#include "game/shell/VX_STATICS.h"

namespace balsa::flightlab {

namespace math = eng::math;
using eng::Vector3;

namespace {

// Also keeps the divisions by the full-stick rate finite when the surfaces have no effect, for
// example at standstill.
constexpr float kMinFullStickRate = 0.05f;  // radians per second: below this the pilot counts on none
constexpr float kDt = static_cast<float>(FlightLab::kStep);

float clampUnit(float v) { return math::clamp(v, -1.0f, 1.0f); }

}  // namespace

FlightState FlightState::of(const VXAeromodelo& plane) {
  FlightState s;
  const eng::Transform& t = plane.transform();
  s.position = t.position();
  s.forward = t.forward();
  s.up = t.up();
  s.right = t.right();
  // The clamp matters because rounding can push a unit vector's component just past 1, where asin
  // returns NaN.
  s.pitch = std::asin(clampUnit(s.forward.y)) * math::kRad2Deg;
  // Using both components covers the whole circle: level gives 0, right wing straight down 90,
  // inverted 180.
  s.roll = std::atan2(-s.right.y, s.up.y) * math::kRad2Deg;
  // Without a body, velocity and both rates stay zero.
  if (const auto* body = plane.getComponent<eng::Rigidbody>()) {
    s.velocity = body->velocity();
    const Vector3 w = body->angularVelocity();
    s.pitchRate = -Vector3::dot(w, s.right);
    s.rollRate = -Vector3::dot(w, s.forward);
  }
  if (plane.infos) s.speed = plane.infos->speed;
  s.height = s.position.y;
  for (const auto* wheel : plane.gameObject().getComponentsInChildren<Ventrix::AirplaneWheel>())
    if (wheel->grounded) s.onGround = true;
  s.alive = plane.isAlive;
  return s;
}

float FlightState::noseToPath() const {
  // Below half a unit per second the direction of the velocity is mostly noise, so no angle is
  // reported.
  if (velocity.magnitude() < 0.5f) return 0;
  return Vector3::angle(forward, velocity);
}

// Inverts the stick curve by bisection on the magnitude and puts the sign back at the end. This
// needs a curve that rises over 0..1; 24 halvings narrow the interval to about 6e-8.
float PilotLoops::stickFor(float command, float expo) {
  const float wanted = std::fabs(clampUnit(command));
  float lo = 0, hi = 1;
  for (int i = 0; i < 24; ++i) {
    const float mid = 0.5f * (lo + hi);
    (Ventrix::AirplaneInputAxes::ApplyExponential(mid, expo) < wanted ? lo : hi) = mid;
  }
  const float x = 0.5f * (lo + hi);
  return command < 0 ? -x : x;
}

// Estimates the steady rate at which damping cancels the full-stick torque: torque / (inertia *
// angular drag). The drag is taken as at least 0.5, so a nearly undamped body does not yield a
// huge rate and hence tiny stick commands.
float PilotLoops::fullPitchRate() const {
  const Ventrix::AirplaneAerodynamics* aero = plane_.infos.get();
  const eng::Rigidbody* body = plane_.getComponent<eng::Rigidbody>();
  if (!aero || !body) return kMinFullStickRate;
  const float damping = body->inertiaTensor().x * math::max(body->angularDrag(), 0.5f);
  const float torque = aero->pitchSpeed * aero->controlSurfaceEfficiency.evaluate(aero->normalizedMPH);
  return math::max(torque / damping, kMinFullStickRate);
}

float PilotLoops::fullRollRate() const {
  const Ventrix::AirplaneAerodynamics* aero = plane_.infos.get();
  const eng::Rigidbody* body = plane_.getComponent<eng::Rigidbody>();
  if (!aero || !body) return kMinFullStickRate;
  const float damping = body->inertiaTensor().z * math::max(body->angularDrag(), 0.5f);
  const float torque = aero->rollSpeed * aero->controlSurfaceEfficiency.evaluate(aero->normalizedMPH);
  return math::max(torque / damping, kMinFullStickRate);
}

float PilotLoops::elevatorFor(const FlightState& s, float rate) {
  const float full = fullPitchRate();
  // Clamping the trim itself stops it winding up beyond full stick while the aircraft cannot
  // follow.
  pitchTrim_ = clampUnit(pitchTrim_ + kRateGain * (rate - s.pitchRate) / full * kDt);
  // With a full rate of 2 rad/s, a wanted 0.3 gives 0.15 directly; the trim supplies the rest.
  const float noseUp = clampUnit(rate / full + pitchTrim_);
  // Stick forward is nose down.
  return stickFor(-noseUp, VX_STATICS::exponentialPitch);
}

float PilotLoops::aileronFor(const FlightState& s, float rate) {
  const float full = fullRollRate();
  rollTrim_ = clampUnit(rollTrim_ + kRateGain * (rate - s.rollRate) / full * kDt);
  return stickFor(clampUnit(rate / full + rollTrim_), VX_STATICS::exponentialRoll);
}

TransmitterSticks PilotLoops::pitchRate(const FlightState& s, float rate, float roll, float throttle) {
  TransmitterSticks sticks;
  sticks.throttle = throttle;
  sticks.elevator = elevatorFor(s, rate);
  // The error is taken the short way round: from 170 to -170 degrees it is 20, not -340.
  const float rollError = math::deltaAngle(s.roll, roll) * math::kDeg2Rad;
  sticks.aileron = aileronFor(s, math::clamp(kAttitudeGain * rollError, -kMaxRollRate, kMaxRollRate));
  return sticks;
}

TransmitterSticks PilotLoops::attitude(const FlightState& s, float pitch, float roll, float throttle) {
  const float pitchError = (pitch - s.pitch) * math::kDeg2Rad;
  // An error of 10 degrees asks for about 0.35 rad/s; the limit of 0.6 is reached at about 17
  // degrees.
  return pitchRate(s, math::clamp(kAttitudeGain * pitchError, -kMaxPitchRate, kMaxPitchRate), roll, throttle);
}

float PilotLoops::pitchForHeight(const FlightState& s, float height, float maxPitch) {
  // The climb-rate term damps the approach to the height: 5 units low and climbing at 1 unit/s
  // gives 3 - 1.2 = 1.8 degrees.
  const float wanted = 0.6f * (height - s.height) - 1.2f * s.velocity.y;
  return math::clamp(wanted, -maxPitch, maxPitch);
}

// Rolling right lowers the right wing while upright and raises it while inverted; near the vertical the
// wings are left alone.
// The speed answers the attitude slowly (a phugoid): the loop looks at how fast the speed is changing
// as well as at how far it is off, and trims the attitude slowly.
float PilotLoops::pitchForSpeed(const FlightState& s, float speed, float minPitch, float maxPitch) {
  const float error = s.speed - speed;
  // The first call after a reset has no earlier speed, so the change counts as zero instead of a
  // false jump.
  const float change = lastSpeed_ < 0 ? 0.0f : (s.speed - lastSpeed_) / kDt;
  lastSpeed_ = s.speed;
  // When the allowed range excludes zero, the trim starts at the nearer limit: for -10..-2 the
  // first call already yields -2.
  speedTrim_ = math::clamp(speedTrim_ + 0.15f * error * kDt, minPitch, maxPitch);
  return math::clamp(speedTrim_ + 0.6f * error + 2.0f * change, minPitch, maxPitch);
}

float PilotLoops::wingsAcross(const FlightState& s) {
  // Near the vertical the sign of up.y flips easily, which would reverse the aileron from one step
  // to the next.
  if (std::fabs(s.up.y) < 0.2f) return 0;
  return clampUnit(3.0f * s.right.y * math::sign(s.up.y));
}

void PilotLoops::reset() {
  pitchTrim_ = 0;
  rollTrim_ = 0;
  speedTrim_ = 0;
  // Negative marks "no previous speed"; zero would be taken for a real reading.
  lastSpeed_ = -1;
}

}  // namespace balsa::flightlab
