/*
 * Flies manoeuvres in closed loop and measures them. Each pass works out the sticks from the last
 * known flight state, advances the lab by one fixed step and reads the state again, while extremes
 * and reference points are gathered along the way and turned into figures at the end. The
 * manoeuvres share a take-off, and most go on with a climb and a spell of level flight. The lab
 * must have its aircraft before the pilot is built, and the aircraft should still be standing,
 * because its rest height and pitch are recorded then.
 */
#include "apps/balsa-flightlab/ManeuverPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/flight/AirplaneAerodynamics.h"
#include "game/shell/VX_STATICS.h"

namespace balsa::flightlab {

namespace math = eng::math;
using eng::Vector3;

namespace {

constexpr float kGravity = 9.81f;
constexpr double kTakeOffLimit = 40;  // seconds to leave the ground
constexpr double kClimbLimit = 150;   // seconds to reach a working height

float worldHeight(float metres) { return metres * VX_STATICS::WORLD_METER; }

// An angle that keeps counting past ±180 degrees.
struct Unwrapped {
  bool started = false;
  float last = 0;
  float total = 0;
  void add(float degrees) {
    // Adds the short way round: from 179 to -179 counts as +2, not -358. The first sample only
    // sets the starting point, and the aircraft must turn less than 180 degrees between samples.
    if (started) total += math::deltaAngle(last, degrees);
    started = true;
    last = degrees;
  }
};

// Elevation of a direction in the vertical plane along `heading` (horizontal unit), -180..180.
float elevationInPlane(const Vector3& d, const Vector3& heading) {
  // Unlike an asin of d.y, this goes on past the vertical: a nose pulled over its back reads 100
  // degrees, not 80. Sideways motion is ignored.
  return std::atan2(d.y, Vector3::dot(d, heading)) * math::kRad2Deg;
}

Vector3 horizontal(const Vector3& v) { return Vector3(v.x, 0, v.z).normalized(); }

float flatDistance(const Vector3& a, const Vector3& b) { return Vector3(a.x - b.x, 0, a.z - b.z).magnitude(); }

// Height plus the height the speed could be traded for: 50 units up at 20 units a second gives 50
// + 0.5 * 400 / 9.81, about 70.4.
float specificEnergy(const FlightState& s) {
  return s.height + 0.5f * s.velocity.sqrMagnitude() / kGravity;  // world units of height
}

}  // namespace

ManeuverPilot::ManeuverPilot(FlightLab& lab) : lab_(lab), loops_(*lab.aircraft()) {
  VXAeromodelo& plane = *lab.aircraft();
  state_ = FlightState::of(plane);
  restHeight_ = state_.height;
  restPitch_ = state_.pitch;
  levelSpeed_ = levelSpeed();
  // Gear that lies behind the centre of mass, measured along the nose, marks a tail dragger. This
  // reads state_.forward, so state_ has to be filled first.
  if (plane.gearFrontOrTail)
    if (const auto* body = plane.getComponent<eng::Rigidbody>())
      taildragger_ = Vector3::dot(plane.gearFrontOrTail->position() - body->worldCenterOfMass(), state_.forward) < 0;
}

// Finds the slowest speed, in world units a second, at which lift carries the weight, trying
// speeds from 0.5 upwards in steps of 0.1. When lift never suffices, the top speed is returned.
// The fallback of 1 keeps the result above zero, since climbPitch divides by it.
float ManeuverPilot::levelSpeed() const {
  const VXAeromodelo& plane = *lab_.aircraft();
  const Ventrix::AirplaneAerodynamics* aero = plane.infos.get();
  const eng::Rigidbody* body = plane.getComponent<eng::Rigidbody>();
  if (!aero || !body) return 1;
  // From the configured top speed: the aerodynamics derive maxMPH only when the flight starts.
  using Aero = Ventrix::AirplaneAerodynamicsInterface;
  const float maxMPH = aero->maxSpeedIsMPH ? aero->maxSpeed : aero->maxSpeed * Aero::kmToMiles;
  if (maxMPH <= 0) return 1;
  const float weight = body->mass() * kGravity;
  const float top = maxMPH / Aero::metersToMiles;
  for (float u = 0.5f; u < top; u += 0.1f) {
    // The lift curve is read at the speed's share of the top speed, so at half the top speed n is
    // 0.5.
    const float n = math::clamp01(u * Aero::metersToMiles / maxMPH);
    if (aero->liftCurve.evaluate(n) * aero->maxLiftPower >= weight) return u;
  }
  return top;
}

// The one place where the manoeuvres advance time. The sticks go on before the frame so that the
// frame flies them, and state_ is read afterwards, so the next decision rests on the step just
// flown.
FlightState ManeuverPilot::step(const TransmitterSticks& sticks) {
  lab_.hold(sticks);
  lab_.step();
  if (onStep) onStep(lab_.telemetry());
  state_ = FlightState::of(*lab_.aircraft());
  return state_;
}

// Lets the nose up only as far as the speed allows. With a level speed of 10, a speed of 10 or
// less gives 0 degrees, 12 gives 10 degrees, and 14 or more the full 20.
float ManeuverPilot::climbPitch() const {
  const float margin = (state_.speed - levelSpeed_) / (0.4f * levelSpeed_);
  return math::clamp(FlightLab::kClimbPitch * margin, 0.0f, FlightLab::kClimbPitch);
}

ManeuverFigures ManeuverPilot::fly(Maneuver m) {
  ManeuverFigures f;
  f.maneuver = m;
  switch (m) {
    case Maneuver::TakeOff: flyTakeOff(f); break;
    case Maneuver::Climb: flyClimb(f); break;
    case Maneuver::Loop: flyLoop(f); break;
    case Maneuver::Roll: flyRoll(f); break;
    case Maneuver::Stall: flyStall(f); break;
    case Maneuver::Glide: flyGlide(f); break;
    case Maneuver::Land: flyLand(f); break;
  }
  // The last step decides: a crash takes back a flown set by the manoeuvre, while a more precise
  // trouble written earlier is kept.
  f.alive = state_.alive;
  if (!f.alive) {
    f.flown = false;
    if (f.trouble.empty()) f.trouble = "crashed";
  }
  return f;
}

// ---- the steps every manoeuvre starts with ----

bool ManeuverPilot::takeOff(ManeuverFigures* f) {
  // Flies until the aircraft is clear of the ground. f is null when another manoeuvre only needs
  // to get airborne; then nothing is recorded and the caller words its own trouble.
  const double start = lab_.time();
  const Vector3 from = state_.position;
  const bool standsUp = restPitch_ > 45;  // the tail sitter lifts off straight up
  float highestPitch = state_.pitch;
  while (lab_.time() < start + kTakeOffLimit) {
    // Below the rotation speed the elevator stays centred while the throttle is full. A tail
    // sitter has no run to make, so it holds its rest pitch from the first step.
    const bool rotate = standsUp || rotateFromTheStart || state_.speed >= kRotationSpeed * levelSpeed_;
    TransmitterSticks s;
    if (rotate)
      s = loops_.attitude(state_, standsUp ? restPitch_ : std::max(kRotationPitch, restPitch_), 0, 1);
    s.throttle = 1;
    if (!rotate) s.elevator = 0;
    step(s);
    // Leaves trouble empty, so that a crash during a recorded take-off is reported by fly as
    // "crashed".
    if (!state_.alive) return false;
    if (state_.onGround) highestPitch = std::max(highestPitch, state_.pitch);
    // Off: half a metre up, no wheel touching.
    if (!state_.onGround && state_.height > restHeight_ + worldHeight(0.5f)) {
      if (f) {
        f->add("ground roll", modelMetres(flatDistance(state_.position, from)), "m");
        f->add("lift-off speed", modelKmh(state_.speed), "km/h");
        f->add("lift-off time", static_cast<float>(lab_.time() - start), "s");
        f->add("highest pitch on the ground", highestPitch, "deg");
      }
      return true;
    }
  }
  if (f) f->trouble = "did not leave the ground";
  return false;
}

// False on a crash and on running out of time alike; true at once when already high enough. The
// pitch is worked out afresh each step, so the nose comes down when the climb costs too much
// speed.
bool ManeuverPilot::climbTo(float metres) {
  const double start = lab_.time();
  const float target = worldHeight(metres);
  while (state_.height < target && lab_.time() < start + kClimbLimit) {
    step(loops_.attitude(state_, climbPitch(), 0, 1));
    if (!state_.alive) return false;
  }
  return state_.height >= target;
}

bool ManeuverPilot::holdLevel(float metres, float throttle, double seconds) {
  const double until = lab_.time() + seconds;
  const float target = worldHeight(metres);
  while (lab_.time() < until) {
    // The height error asks for a pitch, but no more than climbPitch plus 5 degrees is given: an
    // aircraft at or below its level speed gets at most 5, rather than being hauled up until it
    // stalls.
    const float pitch = std::min(PilotLoops::pitchForHeight(state_, target, 15), climbPitch() + 5);
    step(loops_.attitude(state_, pitch, 0, throttle));
    if (!state_.alive) return false;
  }
  // True means that the time was flown without a crash, not that the height was reached.
  return true;
}

void ManeuverPilot::handsOff(ManeuverFigures& f) {
  const double start = lab_.time();
  const float from = state_.height;
  float lowest = 0;
  const double windowFrom = start + 10;  // the climb angle is measured over the last 20 s
  float windowHeight = 0;
  Vector3 windowPosition;
  while (lab_.time() < start + kHandsOffSeconds) {
    TransmitterSticks s;
    s.throttle = 1;
    step(s);
    if (!state_.alive) return;
    // Measured from the starting height, so it is 0 for an aircraft that never sinks below it and
    // negative otherwise.
    lowest = std::min(lowest, state_.height - from);
    // The reference is overwritten at each step until the window opens, and then stays at the last
    // state before it.
    if (lab_.time() <= windowFrom) {
      windowHeight = state_.height;
      windowPosition = state_.position;
    }
  }
  const float climbed = state_.height - windowHeight;
  const float along = flatDistance(state_.position, windowPosition);
  f.add("hands-off height change", modelMetres(state_.height - from), "m");
  f.add("hands-off lowest", modelMetres(lowest), "m");
  f.add("hands-off climb angle", std::atan2(climbed, along) * math::kRad2Deg, "deg");
  f.add("hands-off speed", modelKmh(state_.speed), "km/h");
}

// ---- the manoeuvres ----

void ManeuverPilot::flyTakeOff(ManeuverFigures& f) {
  // takeOff has written the trouble itself here, unlike in the other manoeuvres, because it was
  // given f.
  if (!takeOff(&f)) return;
  // Two seconds on the rotation attitude, then the sticks let go at full power.
  const double until = lab_.time() + 2;
  while (lab_.time() < until && state_.alive) step(loops_.attitude(state_, kRotationPitch, 0, 1));
  if (!state_.alive) return;
  handsOff(f);
  f.flown = state_.alive;
}

void ManeuverPilot::flyClimb(ManeuverFigures& f) {
  if (!takeOff(nullptr)) {
    f.trouble = "did not take off";
    return;
  }
  // The climb-out to 60 m; its angle and rate measured from 20 m.
  const double start = lab_.time();
  // -1 means the 20 m mark has not been passed; the first step at or above it sets all three
  // references together.
  float fromHeight = -1;
  double fromTime = 0;
  Vector3 fromPosition;
  while (state_.height < worldHeight(60) && lab_.time() < start + kClimbLimit) {
    step(loops_.attitude(state_, climbPitch(), 0, 1));
    if (!state_.alive) return;
    if (fromHeight < 0 && state_.height >= worldHeight(20)) {
      fromHeight = state_.height;
      fromTime = lab_.time();
      fromPosition = state_.position;
    }
  }
  // Covers a climb that ran out of time, whether it ended below 20 m or between 20 m and 60 m.
  if (fromHeight < 0 || state_.height < worldHeight(60)) {
    f.trouble = "did not climb to 60 m";
    return;
  }
  const float climbed = state_.height - fromHeight;
  const float along = flatDistance(state_.position, fromPosition);
  f.add("climb angle", std::atan2(climbed, along) * math::kRad2Deg, "deg");
  f.add("climb rate", modelMetresPerSecond(climbed / static_cast<float>(lab_.time() - fromTime)), "m/s");
  f.add("climb pitch", state_.pitch, "deg");
  f.add("climb speed", modelKmh(state_.speed), "km/h");
  f.flown = state_.alive;
}

void ManeuverPilot::flyLoop(ManeuverFigures& f) {
  if (!takeOff(nullptr) || !climbTo(kWorkingHeight) || !holdLevel(kWorkingHeight, 1, 8)) {
    f.trouble = "did not reach level flight";
    return;
  }
  // Fixed at the entry: the angles and distances of the whole loop are measured in this one
  // vertical plane, wherever the nose points later.
  const Vector3 heading = horizontal(state_.forward);
  const Vector3 entry = state_.position;
  const float entrySpeed = state_.speed;
  // Nose and flight path are counted separately. The path decides when the loop is closed, as the
  // nose can come round before the aircraft does.
  Unwrapped nose, path;
  float top = entry.y, bottom = entry.y, ahead = 0, behind = 0, lead = 0;
  const double start = lab_.time();
  loops_.reset();
  while (path.total < 360) {
    // A path that does not close ends the loop with a break instead of a return, so the figures
    // gathered so far are still reported, with flown left false.
    if (lab_.time() > start + 60 || state_.height < worldHeight(5)) {
      f.trouble = "the path did not come round";
      break;
    }
    TransmitterSticks s;
    s.throttle = 1;
    s.elevator = -1;
    s.aileron = PilotLoops::wingsAcross(state_);
    step(s);
    if (!state_.alive) return;
    nose.add(elevationInPlane(state_.forward, heading));
    path.add(elevationInPlane(state_.velocity, heading));
    lead = std::max(lead, state_.noseToPath());
    top = std::max(top, state_.position.y);
    bottom = std::min(bottom, state_.position.y);
    // Signed distance from the entry point along the entry heading. Reaching 12 units ahead and 30
    // behind makes a width of 42.
    const float along = Vector3::dot(state_.position - entry, heading);
    ahead = std::max(ahead, along);
    behind = std::min(behind, along);
  }
  f.add("entry speed", modelKmh(entrySpeed), "km/h");
  f.add("diameter", modelMetres(top - bottom), "m");
  f.add("width", modelMetres(ahead - behind), "m");
  f.add("exit height change", modelMetres(state_.position.y - entry.y), "m");
  f.add("nose to path", lead, "deg");
  f.add("nose turn", nose.total, "deg");
  f.add("path turn", path.total, "deg");
  f.add("time", static_cast<float>(lab_.time() - start), "s");
  f.flown = f.trouble.empty();
}

void ManeuverPilot::flyRoll(ManeuverFigures& f) {
  if (!takeOff(nullptr) || !climbTo(kWorkingHeight) || !holdLevel(kWorkingHeight, 1, 6)) {
    f.trouble = "did not reach level flight";
    return;
  }
  const float from = state_.height;
  const float entrySpeed = state_.speed;
  Unwrapped roll;
  const double start = lab_.time();
  // Turns to the right count up and turns to the left count down, so rocking to and fro does not
  // add up to a full roll.
  while (roll.total < 360) {
    if (lab_.time() > start + 20) {
      f.trouble = "did not roll round";
      break;
    }
    TransmitterSticks s;
    s.throttle = 1;
    s.aileron = 1;
    step(s);
    if (!state_.alive) return;
    // The bank seen along the nose: the right wing's fall about the nose axis.
    roll.add(std::atan2(-Vector3::dot(state_.right, Vector3::up()), Vector3::dot(state_.up, Vector3::up())) *
             math::kRad2Deg);
  }
  const float seconds = static_cast<float>(lab_.time() - start);
  f.add("entry speed", modelKmh(entrySpeed), "km/h");
  // The last step usually overshoots, so the angle really turned is divided, not 360: 364 degrees
  // in 2 s are 182 deg/s. The floor of one step keeps the divisor above zero.
  f.add("roll rate", roll.total / std::max(seconds, 0.02f), "deg/s");
  f.add("height change", modelMetres(state_.height - from), "m");
  f.add("time", seconds, "s");
  f.flown = f.trouble.empty();
}

void ManeuverPilot::flyStall(ManeuverFigures& f) {
  if (!takeOff(nullptr) || !climbTo(kWorkingHeight) || !holdLevel(kWorkingHeight, 1, 5)) {
    f.trouble = "did not reach level flight";
    return;
  }
  // Throttle closed; the height held until the elevator is full up.
  const float target = state_.height;
  const double start = lab_.time();
  while (lab_.time() < start + 60) {
    // Normally the way out. After 60 s the test goes on from whatever speed has been reached, and
    // "entry speed" shows which.
    if (state_.speed <= kStallEntrySpeed * levelSpeed_) break;
    step(loops_.attitude(state_, PilotLoops::pitchForHeight(state_, target, 25), 0, -1));
    if (!state_.alive) return;
  }
  const float entrySpeed = state_.speed;
  float slowest = state_.speed, peak = state_.pitch, lowestAfterPeak = state_.pitch;
  float highest = state_.height, lowest = state_.height;
  const double held = lab_.time();
  while (lab_.time() < held + kStallHoldSeconds + 1) {
    TransmitterSticks s;
    // Full up-elevator for the hold, then one second with the stick centred. The throttle stays
    // closed throughout, as s is left at its default.
    s.elevator = lab_.time() < held + kStallHoldSeconds ? -1.0f : 0.0f;
    step(s);
    if (!state_.alive) return;
    slowest = std::min(slowest, state_.speed);
    // A new peak also restarts the minimum, so only what follows the highest pitch counts as nose
    // drop: 10, 25, -5 gives 30 degrees. The height is treated in the same way two lines on.
    if (state_.pitch > peak) lowestAfterPeak = peak = state_.pitch;
    lowestAfterPeak = std::min(lowestAfterPeak, state_.pitch);
    if (state_.height > highest) lowest = highest = state_.height;
    lowest = std::min(lowest, state_.height);
  }
  // The moment the stick was let go, about a second before the recovery loop begins; the recovery
  // time includes that second.
  const double released = held + kStallHoldSeconds;
  double recovered = -1;
  loops_.reset();
  // Only the minima are followed from here. The peaks stay as they were, so climbing away under
  // power does not change the nose drop or the height lost.
  while (lab_.time() < released + 20) {
    step(loops_.attitude(state_, 0, 0, 1));
    if (!state_.alive) return;
    lowest = std::min(lowest, state_.height);
    lowestAfterPeak = std::min(lowestAfterPeak, state_.pitch);
    // Flying again takes all three at once: speed above 1.2 times the level speed, hardly any
    // sink, and the nose within 15 degrees of level. A fast dive passes the first test alone.
    const bool flying = state_.speed > 1.2f * levelSpeed_ && state_.velocity.y > -0.5f && std::fabs(state_.pitch) < 15;
    if (flying) {
      recovered = lab_.time();
      break;
    }
  }
  f.add("entry speed", modelKmh(entrySpeed), "km/h");
  f.add("slowest", modelKmh(slowest), "km/h");
  f.add("highest pitch", peak, "deg");
  f.add("nose drop", peak - lowestAfterPeak, "deg");
  f.add("height lost", modelMetres(highest - lowest), "m");
  // The figures above remain in the result even when the aircraft does not recover.
  if (recovered < 0) {
    f.trouble = "did not fly again";
    return;
  }
  f.add("recovery time", static_cast<float>(recovered - released), "s");
  f.flown = true;
}

void ManeuverPilot::flyGlide(ManeuverFigures& f) {
  if (!takeOff(nullptr) || !climbTo(kWorkingHeight) || !holdLevel(kWorkingHeight, 1, 5)) {
    f.trouble = "did not reach level flight";
    return;
  }
  // Throttle closed; the energy watched from when the engine has run down.
  const double cut = lab_.time();
  TransmitterSticks idle;  // throttle closed, the rest centred
  while (lab_.telemetry().throttle > 0.01f && lab_.time() < cut + 5) step(idle);
  const double start = lab_.time();
  float lowestEnergy = specificEnergy(state_), gain = 0;
  float windowHeight = 0, windowEnergy = 0;
  Vector3 windowPosition;
  const double windowFrom = start + kGlideSeconds - kGlideWindowSeconds;
  float speedSum = 0;
  int speedCount = 0;
  while (lab_.time() < start + kGlideSeconds && state_.height > worldHeight(10)) {
    step(idle);
    if (!state_.alive) return;
    const float e = specificEnergy(state_);
    // The largest rise above the lowest energy seen before it. It is taken before the minimum is
    // updated, and should stay near 0 for a glide without power in calm air.
    gain = std::max(gain, e - lowestEnergy);
    lowestEnergy = std::min(lowestEnergy, e);
    // Up to the window's start only the reference moves; after that the speeds are summed for the
    // average.
    if (lab_.time() <= windowFrom) {
      windowHeight = state_.height;
      windowEnergy = e;
      windowPosition = state_.position;
    } else {
      speedSum += state_.velocity.magnitude();
      ++speedCount;
    }
  }
  // The ratio of the distance flown to the energy spent (as height), so that a glide still slowing
  // down is not credited with the speed it gives up.
  const float lost = windowHeight - state_.height;
  // Sinking 8 units while slowing from 12 to 10 units a second spends about 10.2 units of energy,
  // so 100 units flown make a ratio of 9.8, where height alone would give 12.5.
  const float spent = windowEnergy - specificEnergy(state_);
  const float along = flatDistance(state_.position, windowPosition);
  const float seconds = static_cast<float>(lab_.time() - windowFrom);
  f.add("energy gain", modelMetres(gain), "m");
  // The divisions below need at least one speed sample and a positive loss of energy. "energy
  // gain" has been added by now and is kept either way.
  if (speedCount == 0 || spent <= 0) {
    f.trouble = spent <= 0 ? "it did not come down" : "it came down too soon";
    return;
  }
  f.add("glide ratio", along / spent, "");
  f.add("glide speed", modelKmh(speedSum / static_cast<float>(speedCount)), "km/h");
  f.add("sink rate", modelMetresPerSecond(lost / seconds), "m/s");
  f.flown = true;
}

void ManeuverPilot::flyLand(ManeuverFigures& f) {
  if (!takeOff(nullptr) || !climbTo(kApproachHeight) || !holdLevel(kApproachHeight, 1, 5)) {
    f.trouble = "did not reach level flight";
    return;
  }
  const float approach = kApproachSpeed * levelSpeed_;
  // Measured from the pivot's height at rest, so it means wheels this far above the ground,
  // whatever the size of the aircraft.
  const float flare = restHeight_ + worldHeight(kFlareHeight);
  float throttle = 1;  // the approach's throttle stick, -1..1
  // The throttle that holds the approach speed: integrated, with a share of the present error.
  auto throttleFor = [&](float speed) {
    // At 18 with an approach speed of 20 the error is 0.1: the stored throttle grows by 0.8 * 0.1
    // * 0.02 = 0.0016, and the stick is set 0.3 above it. The stored value is clamped so that a
    // long error cannot wind it past the stick's travel. Call this once per step, as each call
    // adds one step's worth.
    const float error = (approach - speed) / approach;
    throttle = math::clamp(throttle + 0.8f * error * static_cast<float>(FlightLab::kStep), -1.0f, 1.0f);
    return math::clamp(throttle + 3 * error, -1.0f, 1.0f);
  };
  // Slowed to the approach speed in level flight.
  const double slowing = lab_.time();
  // Within 5 percent counts as slowed down; after 40 s the approach begins at whatever speed there
  // is.
  while (lab_.time() < slowing + 40 && std::fabs(state_.speed - approach) > 0.05f * approach) {
    step(loops_.attitude(state_, PilotLoops::pitchForHeight(state_, worldHeight(kApproachHeight), 10), 0,
                         throttleFor(state_.speed)));
    if (!state_.alive) return;
  }
  const double start = lab_.time();
  float flarePitch = 0;
  bool flaring = false;
  // -1 means not yet touched down, and for stoppedSince not at rest. Both are tested by sign.
  double touchdown = -1;
  Vector3 touchdownAt;
  float touchdownSpeed = 0, bounce = 0;
  double stoppedSince = -1;
  float lowestPitch = 90;
  // The landing attitude: three points for a tail dragger, a little nose up on a nose wheel or a skid.
  const float landingPitch = taildragger_ ? std::min(restPitch_, kRotationPitch) : 8.0f;
  loops_.reset();
  while (lab_.time() < start + 180) {
    TransmitterSticks s;
    if (touchdown < 0) {
      float pitch;
      // Throttle closed, which is what the flare keeps; only the approach branch sets another
      // value.
      float stick = -1;
      // Once flaring is set the approach branch is never taken again, so an aircraft that floats
      // back above the flare height does not get its power back.
      if (state_.height > flare && !flaring) {
        // A powered approach down a steady slope: the attitude holds the slope, the throttle the
        // approach speed.
        pitch = kApproachSlope;
        stick = throttleFor(state_.speed);
        // Refreshed on each approach step, so the flare starts from the last attitude flown and
        // not from the slope that was asked for.
        flarePitch = state_.pitch;
      } else {
        // The flare: the sink eased off as the wheels near the ground, the nose never above the
        // landing attitude (the path follows the nose: more would balloon).
        flaring = true;
        const float above = modelMetres(state_.height - restHeight_);
        // The wanted sink shrinks with height: 1.3 m/s at 2 m and 0.3 m/s at the ground, turned
        // into world speed by the square root of the world metre.
        const float sink = -(0.3f + 0.5f * above) * std::sqrt(VX_STATICS::WORLD_METER);
        // The last metre with the nose at least level: no model touches down nose first.
        const float lowest = above < 1 ? std::min(2.0f, landingPitch) : flarePitch - 2;
        // Each unit of sink beyond the wanted one raises the nose 3 degrees: falling at 4 when 2
        // is wanted asks for 6 above flarePitch, within the limits.
        pitch = math::clamp(flarePitch + 3 * (sink - state_.velocity.y), lowest, landingPitch);
      }
      s = loops_.attitude(state_, pitch, 0, stick);
    } else if (taildragger_ && state_.speed < 0.8f * levelSpeed_) {
      // Rolling out: tail draggers keep the stick back to hold the tail down once too slow to fly.
      s.elevator = -1;
    }
    // After touchdown the sticks are otherwise left at their defaults, with the throttle closed
    // and the rest centred.
    step(s);
    // A break, not a return, so that a crash after touchdown still reports the figures of the
    // landing.
    if (!state_.alive) break;
    // Only the first contact counts; later ones show up in the bounce, the greatest height above
    // rest from then on.
    if (touchdown < 0 && state_.onGround) {
      touchdown = lab_.time();
      touchdownAt = state_.position;
      touchdownSpeed = state_.velocity.magnitude();
    }
    if (touchdown >= 0) {
      bounce = std::max(bounce, state_.height - restHeight_);
      lowestPitch = std::min(lowestPitch, state_.pitch);
      if (state_.velocity.magnitude() < 0.3f) {
        if (stoppedSince < 0) stoppedSince = lab_.time();
        // Standing still has to last more than a second, and one faster step starts the wait
        // again, so a brief pause while rocking does not end the run.
        if (lab_.time() > stoppedSince + 1) break;
      } else {
        stoppedSince = -1;
      }
    }
  }
  if (touchdown < 0) {
    f.trouble = "did not touch down";
    return;
  }
  f.add("touchdown speed", modelKmh(touchdownSpeed), "km/h");
  f.add("landing roll",
        modelMetres(flatDistance(state_.position, touchdownAt)), "m");
  f.add("bounce", modelMetres(bounce), "m");
  f.add("lowest pitch", lowestPitch, "deg");
  // 1 when the aircraft's up axis is within 60 degrees of the vertical, 0 when it has tipped
  // further or lies on its back.
  f.add("upright", state_.up.y > 0.5f ? 1.0f : 0.0f, "");
  if (stoppedSince < 0) {
    f.trouble = "did not stop";
    return;
  }
  // Runs to the start of the final still second, so the waiting is not counted.
  f.add("stop time", static_cast<float>(stoppedSince - touchdown), "s");
  f.flown = state_.alive;
}

}  // namespace balsa::flightlab
