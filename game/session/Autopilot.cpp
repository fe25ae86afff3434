#include "game/session/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/flight/AirplaneInputAxes.h"
#include "game/flight/AirplaneWheel.h"
#include "game/session/Joystick3DDisplay.h"
#include "game/session/VXChatCanvas.h"
#include "game/session/VXMissionController.h"
#include "game/session/VXMissionStepChat.h"
#include "game/session/VXMissionTrigger.h"
#include "game/session/VXUIMobileRadioInputManager.h"
#include "game/shell/VXPlayerInterface.h"
#include "game/shell/VX_STATICS.h"

namespace {

using eng::Vector2;
using eng::Vector3;
using eng::math::clamp;
using eng::math::kDeg2Rad;
using eng::math::kRad2Deg;

// ---- measuring ----
constexpr float kMinimumSpeed = 3;        // world units per second, below which course and path are the nose's
constexpr float kAirborneHeight = 1.5f;   // above the ground, with no wheel on it
constexpr float kFreeHeight = 8;          // the take-off ends here
constexpr float kUnknownLiftOff = 20;     // world units per second, taken for the lift-off speed before it is seen

// ---- the path: climb and sink ----
constexpr float kHeightSeconds = 3;       // a height is taken up within about this long
constexpr float kLookAheadSeconds = 3;    // of flight: ground ahead this near is climbed over
constexpr float kPathGain = 2.0f;         // wanted turn of the path per radian of path-angle error, 1/s
constexpr float kMaxPathTurn = 0.5f;      // radians per second, up or down
constexpr float kPlanClimbShare = 0.7f;   // of the steepest climb: what a route is planned to climb or sink at
constexpr float kHeightSlack = 3;         // world units of height the routes need not make good

// ---- the path: turns ----
constexpr float kHeldPitchRate = 0.75f;   // of full elevator: what a level turn may use at the bank limit
constexpr float kPlanBankMargin = 4;      // degrees under the bank limit: the turns the routes are planned with
constexpr float kMinimumRadius = 15;      // world units, whatever the model
constexpr float kTightShare = 0.6f;       // a route at the tightest turn is flown when this much shorter
constexpr float kArcOverdrive = 1.2f;     // a planned turn is flown this much tighter, to make up the roll into it
constexpr float kRollOutAngle = 0.35f;    // radians: the last of a planned turn is flown ever more gently
constexpr float kPathOffBanking = 5;      // degrees off the path wanted, from which the bank is cut ...
constexpr float kPathOffLevel = 20;       // ... down to kLevelledShare of its limit this much further off
constexpr float kLevelledShare = 0.3f;
constexpr float kLowHeightShare = 0.6f;   // of the minimum height: close to the ground, where ...
constexpr float kLowBankLimit = 20;       // ... the bank stays under this many degrees
constexpr float kSlowSpeed = 1.15f;       // of the lift-off speed: slow, where ...
constexpr float kSlowBankLimit = 25;      // ... the bank stays under this many degrees

// ---- the last seconds before a target ----
constexpr float kFinalOff = 12;           // degrees off the course at most, to be steered at
constexpr float kPursuitGain = 0.5f;      // turn rate per radian off the target, 1/s
constexpr float kNavigationGain = 3.0f;   // turn rate per unit of the line of sight's turn
constexpr float kLastMoment = 0.4f;       // seconds before the target: the steering fades out over as long
constexpr float kBehind = 100;            // degrees off the course: a target passed
constexpr float kMakeShare = 0.8f;        // of the room to climb or sink: what a target is flown at with ...
constexpr float kSteepShare = 0.6f;       // ... and what a final left with less goes round again for

// ---- the line in to a ring or an arch ----
constexpr float kFairSlant = 35;          // degrees: an opening is crossed no more slanted than this
constexpr float kJoinCourse = 60;         // degrees off the line at most, to close on it
constexpr float kJoinShare = 0.5f;        // of the way left to the opening: the line is closed on within it
constexpr float kJoinAngle = 45;          // degrees: the steepest a course closes on the line
constexpr float kLineGain = 1.2f;         // turn rate per radian off the course wanted, 1/s
constexpr float kLineCloseSeconds = 2.5f; // the course closes on the line in about this long at most
constexpr float kLineCloseLeast = 25;     // world units: ... and never more steeply than over this
constexpr float kNearEntrySeconds = 1.2f; // a route joins the line this close when much shorter than far out
constexpr float kSwitchShare = 0.75f;     // another way in is taken when this much shorter

// ---- going round ----
constexpr float kCircledOut = 720;        // degrees turned on routes to one target before that pass counts missed
constexpr float kStraightOnSeconds = 3;   // then flown straight on
constexpr float kHomeShare = 0.8f;        // of the home radius: far out, the pilot comes back this near
constexpr float kWeakSignal = 0.5f;       // radio signal strength at which the pilot comes back too
constexpr float kCircuitReach = 70;       // a circuit corner this near counts as reached

constexpr int kFinger = 9;                // the finger id of the pilot's chat taps

// Ground, runway and buildings, as the aircraft's own ground rules name them; every layer when the
// world has not named them.
int groundLayers() {
  const int mask = eng::LayerMask::getMask({"Ground", "Road", "Cenario"});
  return mask ? mask : eng::LayerMask::kDefaultRaycastLayers;
}

// The stick travel (-1..1) that the input module's curve of amount `expo` turns into `command`: the
// pilot thinks in control-surface commands and leaves the player's curves to the stick.
float stickFor(float command, float expo) {
  const float target = std::abs(clamp(command, -1.0f, 1.0f));
  float lo = 0, hi = 1;
  for (int i = 0; i < 20; ++i) {
    const float mid = 0.5f * (lo + hi);
    (Ventrix::AirplaneInputAxes::ApplyExponential(mid, expo) < target ? lo : hi) = mid;
  }
  const float stick = 0.5f * (lo + hi);
  return command < 0 ? -stick : stick;
}

// The throttle stick (-1 closed .. 1 open) for an engine power of 0..1.
float throttleStickFor(float power) { return 2 * stickFor(clamp(power, 0.0f, 1.0f), VX_STATICS::exponentialThrottle) - 1; }

Vector2 flat(const Vector3& v) { return {v.x, v.z}; }
float horizontalDistance(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }
// Degrees clockwise from +z.
float bearing(const Vector3& from, const Vector3& to) { return std::atan2(to.x - from.x, to.z - from.z) * kRad2Deg; }
float gravity() { return std::max(eng::Physics::gravity().magnitude(), 1.0f); }

// The ground below `p` (world height); p.y itself when there is none.
float groundBelow(const Vector3& p) {
  eng::RaycastHit hit;
  if (eng::Physics::raycast(p + Vector3(0, 2, 0), Vector3(0, -1, 0), hit, 5000, groundLayers(),
                            eng::QueryTriggerInteraction::Ignore))
    return hit.point.y;
  return std::min(p.y, 0.0f);
}

// The centre of a target: of its opening's trigger when it has one, else of the target.
Vector3 centreOf(const VXMissionTrigger& target) {
  if (const auto* opening = target.getComponentInChildren<eng::Collider>(); opening && opening->isTrigger())
    return opening->bounds().center;
  return target.transform().position();
}

// An opening's axis on the ground plane, or zero for a target without one (a balloon).
Vector2 axisOf(const VXMissionTrigger& target) {
  const auto* box = target.getComponentInChildren<eng::BoxCollider>();
  if (!box) return {};
  return flat(box->transform().forward()).normalized();
}

}  // namespace

struct Autopilot::Measured {
  Vector3 position, velocity;
  float speed = 0;
  float pitch = 0, roll = 0, heading = 0;  // degrees: nose up, right wing down, clockwise from +z
  float course = 0, path = 0;              // of the velocity: clockwise from +z, above the horizon
  float rollRate = 0, pitchRate = 0;       // radians per second: right wing going down, nose rising
  float ground = 0;                        // world height of the ground below
  float height = 0;                        // above it
  bool onGround = false;
};

void Autopilot::place(const Controls& c, int mode, eng::Vector2& left, eng::Vector2& right) {
  // Mode 1: throttle on the right stick's vertical axis, elevator on the left's; aileron right,
  // rudder left. Mode 2 swaps the vertical axes, mode 3 the horizontal ones, mode 4 both.
  const bool swapY = mode != 1 && mode != 3;
  const bool swapX = mode == 3 || mode == 4;
  left = {swapX ? c.aileron : c.rudder, swapY ? c.throttle : c.elevator};
  right = {swapX ? c.rudder : c.aileron, swapY ? c.elevator : c.throttle};
}

void Autopilot::command(float value, float& stick, float expo) { stick = stickFor(value, expo); }

void Autopilot::update() {
  const float dt = eng::Time::deltaTime();
  if (dt <= 0) return;
  tapChatWhenWaiting(dt);
  VXAeromodelo* aircraft = eng::findObjectOfType<VXAeromodelo>();
  if (!aircraft || !aircraft->enabled() || !aircraft->isAlive || !aircraft->getComponent<eng::Rigidbody>()) {
    phase_ = Phase::Idle;
    return;
  }
  if (aircraft != aircraft_.get()) reset(*aircraft);
  fly(measure(*aircraft), dt);
  writeSticks();
}

void Autopilot::reset(VXAeromodelo& aircraft) {
  aircraft_ = &aircraft;
  loops_.reset();
  phase_ = Phase::TakeOff;
  controls_ = {};
  const Vector3 f = aircraft.transform().forward();
  runway_ = std::atan2(f.x, f.z) * kRad2Deg;
  rollTime_ = 0;
  liftOffSpeed_ = 0;
  target_.reset();
  misses_.clear();
  leg_ = Leg::Route;
  circled_ = straightOn_ = 0;
  lastCourse_ = runway_;
  comingHome_ = false;
  circuitCorner_ = 0;
  powerIntegral_ = 0.6f;
}

Autopilot::Measured Autopilot::measure(const VXAeromodelo& aircraft) {
  Measured m;
  const eng::Transform& t = aircraft.transform();
  const auto* body = aircraft.getComponent<eng::Rigidbody>();
  m.position = t.position();
  m.velocity = body->velocity();
  m.speed = m.velocity.magnitude();
  const Vector3 f = t.forward(), r = t.right(), u = t.up();
  m.pitch = std::asin(clamp(f.y, -1.0f, 1.0f)) * kRad2Deg;
  m.roll = std::atan2(-r.y, u.y) * kRad2Deg;
  m.heading = std::atan2(f.x, f.z) * kRad2Deg;
  const float across = std::hypot(m.velocity.x, m.velocity.z);
  m.course = across > kMinimumSpeed ? std::atan2(m.velocity.x, m.velocity.z) * kRad2Deg : m.heading;
  m.path = m.speed > kMinimumSpeed ? std::asin(clamp(m.velocity.y / m.speed, -1.0f, 1.0f)) * kRad2Deg : m.pitch;
  // The model's own rates, as a gyro reads them.
  const Vector3 w = body->angularVelocity();
  m.rollRate = -Vector3::dot(w, f);
  m.pitchRate = -Vector3::dot(w, r);
  m.ground = groundBelow(m.position);
  m.height = m.position.y - m.ground;
  for (const auto* wheel : aircraft.gameObject().getComponentsInChildren<Ventrix::AirplaneWheel>())
    if (wheel->grounded) m.onGround = true;
  if (m.height < kAirborneHeight) m.onGround = true;
  return m;
}

void Autopilot::fly(const Measured& m, float dt) {
  if (phase_ == Phase::TakeOff || phase_ == Phase::Idle) {
    phase_ = Phase::TakeOff;
    takeOff(m, dt);
    rollTime_ += dt;
    if (!m.onGround && liftOffSpeed_ <= 0) liftOffSpeed_ = m.speed;
    if (!m.onGround && m.height > kFreeHeight) phase_ = Phase::Climb;
    return;
  }
  if (phase_ == Phase::Climb) {
    if (m.height < kLowHeightShare * settings.minimumHeight) {
      Demand d;
      d.pathAngle = settings.climbOut;
      steer(m, d, dt);
      return;
    }
    phase_ = Phase::Circuit;
  }
  if (comingHome(m, dt)) return;
  if (VXMissionTrigger* target = nextTarget(m)) {
    phase_ = Phase::Target;
    if (circledOut(m, dt)) return;
    steer(m, toTarget(m, *target), dt);
  } else {
    phase_ = Phase::Circuit;
    steer(m, circuit(m), dt);
  }
}

// Round and round on a route without ever getting to a target's last seconds: the geometry is one the
// routes cannot untangle, so the pass counts as missed and the aircraft flies straight on for a
// moment before it tries afresh from elsewhere.
bool Autopilot::circledOut(const Measured& m, float dt) {
  if (leg_ != Leg::Route) circled_ = 0;
  else circled_ += std::abs(eng::math::deltaAngle(lastCourse_, m.course));
  lastCourse_ = m.course;
  if (circled_ > kCircledOut) {
    circled_ = 0;
    missed();
    straightOn_ = kStraightOnSeconds;
  }
  if (straightOn_ <= 0) return false;
  straightOn_ -= dt;
  Demand d;
  d.pathAngle = pathAngleFor(m, std::max(m.position.y, m.ground + settings.cruiseHeight), kHeightSeconds * m.speed);
  steer(m, d, dt);
  return true;
}

// Out of the radio's good reach (far from the pilot, or the signal fading): back toward the pilot
// until well inside it, whatever the mission wants.
bool Autopilot::comingHome(const Measured& m, float dt) {
  const Vector3 to = home();
  const float distance = horizontalDistance(m.position, to);
  if (distance > settings.homeRadius || VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH < kWeakSignal) comingHome_ = true;
  if (distance < kHomeShare * settings.homeRadius && VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH >= kWeakSignal)
    comingHome_ = false;
  if (!comingHome_) return false;
  Demand d;
  d.turnRate = alongRoute(m, planned(m, [&](float r) { return AutopilotRoute::toPoint(pose(m), flat(to), r); }));
  d.pathAngle = pathAngleFor(m, m.ground + settings.cruiseHeight, distance);
  steer(m, d, dt);
  return true;
}

// Full power along the runway, wings level, rudder on the runway's heading; after a short run the
// nose comes up to the rotation attitude and the aircraft flies itself off.
void Autopilot::takeOff(const Measured& m, float dt) {
  controls_.throttle = 1;
  command(loops_.aileron(0, m.roll, m.rollRate, m.speed, dt, !m.onGround), controls_.aileron,
          VX_STATICS::exponentialRoll);
  command(m.onGround ? clamp(eng::math::deltaAngle(m.heading, runway_) * 0.05f, -1.0f, 1.0f) : 0, controls_.rudder,
          VX_STATICS::exponentialYaw);
  if (m.onGround) loops_.release();
  const float pitch = rollTime_ < settings.rotateAfter ? 0
                                                       : clamp((m.pitch - settings.rotatePitch) * 0.02f + m.pitchRate * 0.1f,
                                                               -0.25f, 0.25f);
  command(pitch, controls_.elevator, VX_STATICS::exponentialPitch);
}

// Balloons in any order, the one the shortest route reaches first; openings in the mission's order.
// A target missed too often waits until the others are done.
VXMissionTrigger* Autopilot::nextTarget(const Measured& m) {
  if (VXMissionTrigger* t = target_.get(); t && !t->isKilled) return t;
  target_.reset();
  leg_ = Leg::Route;
  entryChosen_ = false;
  circled_ = 0;
  const auto missesOf = [&](const VXMissionTrigger* t) {
    for (const auto& [ref, count] : misses_)
      if (ref.get() == t) return count;
    return 0;
  };
  std::vector<VXMissionTrigger*> open;
  for (VXMissionTrigger* t : eng::findObjectsOfType<VXMissionTrigger>())
    if (!t->isKilled) open.push_back(t);
  if (open.empty()) return nullptr;
  const bool anyWaiting = std::any_of(open.begin(), open.end(), [&](auto* t) { return missesOf(t) < settings.passesPerTarget; });
  std::vector<VXMissionTrigger*> candidates;
  for (VXMissionTrigger* t : open)
    if (!anyWaiting || missesOf(t) < settings.passesPerTarget) candidates.push_back(t);
  if (!anyWaiting) misses_.clear();
  VXMissionTrigger* best = candidates.front();
  if (axisOf(*best).sqrMagnitude() == 0) {
    float shortest = std::numeric_limits<float>::max();
    const float radius = turnRadius(m);
    const float climb = std::tan(kPlanClimbShare * settings.maxClimb * kDeg2Rad);
    for (VXMissionTrigger* t : candidates) {
      if (axisOf(*t).sqrMagnitude() > 0) continue;
      const Vector3 centre = centreOf(*t);
      const AutopilotRoute r = AutopilotRoute::toPoint(pose(m), flat(centre), radius);
      if (!r.valid) continue;
      // A height the route is too short to climb or sink through costs the way that would take.
      const float length = std::max(r.length, std::abs(centre.y - m.position.y) / climb);
      if (length < shortest) {
        shortest = length;
        best = t;
      }
    }
  }
  target_ = best;
  return best;
}

Autopilot::Demand Autopilot::toTarget(const Measured& m, VXMissionTrigger& target) {
  const Vector3 centre = centreOf(target);
  if (axisOf(target).sqrMagnitude() > 0) return toOpening(m, target, centre);
  return toBalloon(m, centre);
}

// A balloon: the shortest route round to it at its height, then steered at for the last seconds.
Autopilot::Demand Autopilot::toBalloon(const Measured& m, const Vector3& centre) {
  const float distance = horizontalDistance(m.position, centre);
  const float off = std::abs(eng::math::deltaAngle(m.course, bearing(m.position, centre)));
  const float finalRange = std::max(settings.finalSeconds * m.speed, 2 * turnRadius(m));
  if (leg_ == Leg::Final && off > kBehind) {
    missed();
    return toBalloon(m, centre);
  }
  const float room = climbRoom(m, centre.y);
  if (leg_ == Leg::Route && distance < finalRange && off < kFinalOff && distance >= kMakeShare * room) leg_ = Leg::Final;
  if (leg_ == Leg::Final && off > 2 * kFinalOff && distance > m.speed) leg_ = Leg::Route;
  if (leg_ == Leg::Final && distance < kSteepShare * room) {
    // Too steep to make from here: round again, with room to climb or sink on the way.
    missed();
    return toBalloon(m, centre);
  }
  if (leg_ == Leg::Final) return atPoint(m, centre);
  const AutopilotRoute route = planned(m, [&](float r) { return AutopilotRoute::toPoint(pose(m), flat(centre), r, room); });
  Demand d;
  d.turnRate = alongRoute(m, route);
  d.pathAngle = pathAngleFor(m, centre.y, route.valid ? route.length : distance);
  return d;
}

// A ring or an arch: crossed either way through, on its axis or at a fair slant to it. The pilot
// picks a line through the opening's centre and joins it: at once when there is room to close on it
// before the opening (the line of sight itself, when that crosses at a fair slant), else by a route to
// a point on the line a little way out (the line along the axis or at the fairest slant, whichever
// way through the route reaches first). On the line the course closes on it the more the farther off
// it is; the last seconds the aircraft is steered at the centre.
Autopilot::Demand Autopilot::toOpening(const Measured& m, const VXMissionTrigger& target, const Vector3& centre) {
  const Vector2 here = flat(m.position), middle = flat(centre);
  const Vector2 axis = axisOf(target);
  const float distance = horizontalDistance(m.position, centre);
  const float off = std::abs(eng::math::deltaAngle(m.course, bearing(m.position, centre)));
  const float room = climbRoom(m, centre.y);
  const float radius = turnRadius(m);
  const float v = std::max(m.speed, kMinimumSpeed);
  // Routes join the line in at one of two distances before the opening: a few seconds out, or close
  // in when that is much shorter.
  const float entries[] = {std::max(settings.entrySeconds * v, 2 * radius), std::max(kNearEntrySeconds * v, radius)};
  // Where the aircraft is against a line through the centre on `heading` (degrees): how far before
  // the opening (negative past it), how far right of the line, and whether it can close on the line
  // in the distance left.
  struct Place {
    float toGo, across, courseOff;
    bool canJoin;
  };
  const auto placeOn = [&](float heading) {
    const Vector2 along = AutopilotRoute::headingVector(heading * kDeg2Rad), rel = here - middle;
    Place p;
    p.toGo = -Vector2::dot(rel, along);
    p.across = rel.x * along.y - rel.y * along.x;
    const float course = eng::math::deltaAngle(heading, m.course) * kDeg2Rad;  // right of the line's heading positive
    p.courseOff = std::abs(course) * kRad2Deg;
    // Where the turn onto the line's heading leaves the aircraft: it drifts on the way.
    const float across = p.across + (course >= 0 ? 1.0f : -1.0f) * radius * (1 - std::cos(course));
    const float toGo = p.toGo - radius * std::sin(std::abs(course));
    p.canJoin = p.courseOff < kJoinCourse && toGo > std::max(kMakeShare * room, std::abs(across) / kJoinShare + v);
    return p;
  };

  if (leg_ != Leg::Route) {
    const Place p = placeOn(lineHeading_);
    if (p.toGo < 0 || (leg_ == Leg::Final && off > kBehind) || p.toGo < kSteepShare * room) {
      missed();
      return toOpening(m, target, centre);
    }
    if (leg_ == Leg::Line && (p.courseOff > kJoinCourse || std::abs(p.across) > p.toGo)) leg_ = Leg::Route;
    if (leg_ == Leg::Line && p.toGo < settings.finalSeconds * v && off < 2 * kFinalOff) leg_ = Leg::Final;
  }
  if (leg_ == Leg::Route) {
    // The line of sight when fair, else the fairest slant on either way through, or the axis itself.
    const float sight = bearing(m.position, centre);
    float lines[4];
    int n = 0;
    for (float way : {1.0f, -1.0f}) {
      const float axisHeading = AutopilotRoute::headingOf(axis * way) * kRad2Deg;
      const float slant = eng::math::deltaAngle(axisHeading, sight);
      lines[n++] = axisHeading + clamp(slant, -kFairSlant, kFairSlant);
      lines[n++] = axisHeading;
    }
    const auto routeLength = [&](float heading, float entry) {
      const Vector2 way = AutopilotRoute::headingVector(heading * kDeg2Rad);
      return AutopilotRoute::toPose(pose(m), {middle - way * entry, heading * kDeg2Rad}, radius, room - entry).length + entry;
    };
    // The line a route was flown to is kept unless another is much nearer.
    float shortest = entryChosen_ ? kSwitchShare * routeLength(entryHeading_, entries[entryNear_]) : std::numeric_limits<float>::max();
    for (float heading : lines) {
      if (placeOn(heading).canJoin) {
        lineHeading_ = heading;
        leg_ = Leg::Line;
        break;
      }
      for (int near = 0; near < 2; ++near) {
        // The near join only when much shorter: the far one leaves time to settle on the line.
        const float length = routeLength(heading, entries[near]) / (near ? kSwitchShare : 1.0f);
        if (length < shortest) {
          shortest = length;
          entryHeading_ = heading;
          entryNear_ = near;
          entryChosen_ = true;
        }
      }
    }
  }
  const float entry = entries[entryNear_];
  Demand d;
  if (leg_ == Leg::Final) {
    d = atPoint(m, centre);
  } else if (leg_ == Leg::Line) {
    const Place p = placeOn(lineHeading_);
    const float within = clamp(kJoinShare * p.toGo, kLineCloseLeast, kLineCloseSeconds * v);
    const float course = lineHeading_ + clamp(std::atan2(-p.across, within) * kRad2Deg, -kJoinAngle, kJoinAngle);
    d.turnRate = kLineGain * eng::math::deltaAngle(m.course, course) * kDeg2Rad;
    d.pathAngle = pathAngleFor(m, centre.y, p.toGo);
  } else {
    const Vector2 way = AutopilotRoute::headingVector(entryHeading_ * kDeg2Rad);
    const AutopilotRoute route = planned(m, [&](float r) {
      return AutopilotRoute::toPose(pose(m), {middle - way * entry, entryHeading_ * kDeg2Rad}, r, room - entry);
    });
    d.turnRate = alongRoute(m, route);
    d.pathAngle = pathAngleFor(m, centre.y, route.length + entry);
  }
  d.low = centre.y - m.ground < settings.minimumHeight && leg_ != Leg::Route;
  d.lowUntil = distance + entry;
  return d;
}

// The last seconds before a target: steered at it, turning a little more than the line of sight turns
// (so the turn is done before the target rather than at it), in the horizontal and the vertical.
Autopilot::Demand Autopilot::atPoint(const Measured& m, const Vector3& point) {
  Demand d;
  const Vector3 r = point - m.position;
  const float h2 = std::max(r.x * r.x + r.z * r.z, 1.0f);
  const float h = std::sqrt(h2);
  const Vector3& v = m.velocity;
  const float sightTurn = (r.x * v.z - r.z * v.x) / h2;  // radians per second, clockwise
  const float off = eng::math::deltaAngle(m.course, bearing(m.position, point)) * kDeg2Rad;
  d.turnRate = kPursuitGain * off + kNavigationGain * sightTurn;
  // The elevation of the line of sight and its rate.
  const float closing = (r.x * v.x + r.z * v.z) / h;  // horizontal speed toward the point
  const float elevationRate = (h * -v.y + r.y * closing) / (h2 + r.y * r.y);
  d.pathAngle = std::atan2(r.y, h) * kRad2Deg;
  d.pathLead = kNavigationGain * elevationRate;
  // The last moment before the target no correction comes in time; chasing the line of sight then
  // only throws the model about for what comes next.
  const float toGo = closing > 1 ? h / closing : 0;
  const float w = clamp((toGo - kLastMoment) / kLastMoment, 0.0f, 1.0f);
  d.turnRate *= w;
  d.pathAngle = m.path + (d.pathAngle - m.path) * w;
  d.pathLead *= w;
  return d;
}

// Round the field: four corners at the circuit's radius, anticlockwise seen from above.
Autopilot::Demand Autopilot::circuit(const Measured& m) {
  const float r = settings.circuitRadius;
  const Vector3 centre = home();
  const Vector3 corners[] = {{0, 0, r}, {-r, 0, r}, {-r, 0, -r}, {0, 0, -r}};
  if (horizontalDistance(m.position, centre + corners[circuitCorner_ % 4]) < std::max(kCircuitReach, 1.5f * turnRadius(m)))
    circuitCorner_ = (circuitCorner_ + 1) % 4;
  const Vector3 corner = centre + corners[circuitCorner_ % 4];
  Demand d;
  d.turnRate = alongRoute(m, planned(m, [&](float r) { return AutopilotRoute::toPoint(pose(m), flat(corner), r); }));
  d.pathAngle = pathAngleFor(m, m.ground + settings.cruiseHeight, horizontalDistance(m.position, corner));
  return d;
}

// A pass that left the target behind: the route comes round again, and after a few such passes the
// target waits for the others.
void Autopilot::missed() {
  entryChosen_ = false;
  circled_ = 0;
  leg_ = Leg::Route;
  VXMissionTrigger* t = target_.get();
  if (!t) return;
  auto it = std::find_if(misses_.begin(), misses_.end(), [t](const auto& e) { return e.first.get() == t; });
  if (it == misses_.end()) it = misses_.insert(misses_.end(), {eng::Ref<VXMissionTrigger>(t), 0});
  ++it->second;
  // Balloons are chosen afresh, since another may now be nearer; an opening keeps its place in the order.
  if (axisOf(*t).sqrMagnitude() == 0 || it->second >= settings.passesPerTarget) target_.reset();
}

float Autopilot::alongRoute(const Measured& m, const AutopilotRoute& route) const {
  if (!route.valid || route.firstAngle <= 0) return 0;
  const float rate = kArcOverdrive * std::max(m.speed, kMinimumSpeed) / route.radius;
  return static_cast<float>(route.firstTurn) * rate * std::min(route.firstAngle / kRollOutAngle, 1.0f);
}

float Autopilot::climbRoom(const Measured& m, float height) const {
  return std::max(std::abs(height - m.position.y) - kHeightSlack, 0.0f) / std::tan(kPlanClimbShare * settings.maxClimb * kDeg2Rad);
}

float Autopilot::pathAngleFor(const Measured& m, float height, float distance) const {
  const float soon = std::min(std::max(distance, 1.0f), kHeightSeconds * std::max(m.speed, kMinimumSpeed));
  return std::atan2(height - m.position.y, soon) * kRad2Deg;
}

float Autopilot::bankLimit(const Measured& m) const {
  // A level turn at bank b asks the elevator for a pitch rate of g·tan(b)·sin(b)/v.
  const float v = std::max(m.speed, kMinimumSpeed);
  const float held = kHeldPitchRate * loops_.fullPitchRate(v) * v / gravity();
  float lo = 5, hi = settings.maxBank;
  if (std::tan(hi * kDeg2Rad) * std::sin(hi * kDeg2Rad) <= held) return hi;
  for (int i = 0; i < 16; ++i) {
    const float mid = 0.5f * (lo + hi);
    (std::tan(mid * kDeg2Rad) * std::sin(mid * kDeg2Rad) < held ? lo : hi) = mid;
  }
  return lo;
}

AutopilotRoute Autopilot::planned(const Measured& m, const std::function<AutopilotRoute(float)>& plan) const {
  const AutopilotRoute comfortable = plan(turnRadius(m));
  const float v = std::max(m.speed, kMinimumSpeed);
  const AutopilotRoute tight = plan(std::max(v * v / (gravity() * std::tan(bankLimit(m) * kDeg2Rad)), kMinimumRadius));
  if (tight.valid && (!comfortable.valid || tight.length < kTightShare * comfortable.length)) return tight;
  return comfortable;
}

float Autopilot::turnRadius(const Measured& m) const {
  const float v = std::max(m.speed, kMinimumSpeed);
  const float limit = bankLimit(m);
  const float bank = std::max(limit - kPlanBankMargin, 0.75f * limit);
  return std::max(v * v / (gravity() * std::tan(bank * kDeg2Rad)), kMinimumRadius);
}

// The speed at which the elevator just holds a level turn at the steepest bank: slower, the turns are
// no tighter but slower; faster, the bank limit widens them. Never less than a margin over the
// lift-off speed.
float Autopilot::liftOffSpeed() const { return liftOffSpeed_ > 0 ? liftOffSpeed_ : kUnknownLiftOff; }

float Autopilot::cruiseSpeed() const {
  const float steepest = settings.maxBank * kDeg2Rad;
  const float best = std::sqrt(std::tan(steepest) * std::sin(steepest) * gravity() / (kHeldPitchRate * loops_.pitchRatePerSpeed()));
  return std::max(best, settings.cruiseSpeedFactor * liftOffSpeed());
}

AutopilotRoute::Pose Autopilot::pose(const Measured& m) const { return {flat(m.position), m.course * kDeg2Rad}; }

// The pilot figure on the field, or the field's centre.
Vector3 Autopilot::home() const {
  if (const auto* pilot = eng::findObjectOfType<VXPlayerInterface>()) {
    Vector3 p = pilot->transform().position();
    p.y = 0;
    return p;
  }
  return {};
}

// Course by bank and elevator together, flight path by elevator, speed by throttle.
void Autopilot::steer(const Measured& m, Demand d, float dt) {
  const float v = std::max(m.speed, kMinimumSpeed);
  const float g = gravity();
  const bool slow = m.speed < kSlowSpeed * liftOffSpeed();

  // Vertical: never lower than the ground allows (nor than the ground ahead), never climbing slow.
  float pathAngle = clamp(d.pathAngle, -settings.maxClimb, settings.maxClimb);
  if (!d.low) pathAngle = std::max(pathAngle, pathAngleFor(m, m.ground + settings.minimumHeight, v * kHeightSeconds));
  eng::RaycastHit ahead;
  const Vector3 forward = m.speed > kMinimumSpeed ? m.velocity * (1 / m.speed) : aircraft_->transform().forward();
  if (eng::Physics::raycast(m.position, forward, ahead, v * kLookAheadSeconds, groundLayers(), eng::QueryTriggerInteraction::Ignore) &&
      !(d.low && ahead.distance > d.lowUntil)) {
    const float clear = ahead.point.y + (d.low ? 2.0f : settings.minimumHeight);
    pathAngle = std::max(pathAngle, std::atan2(clear - m.position.y, std::max(ahead.distance, 1.0f)) * kRad2Deg);
  }
  pathAngle = clamp(pathAngle, -settings.maxClimb, slow ? 0.0f : settings.maxClimb);
  const float pathTurn = clamp(kPathGain * (pathAngle - m.path) * kDeg2Rad + d.pathLead, -kMaxPathTurn, kMaxPathTurn);

  // Lateral: the bank of a level turn at the wanted rate, within what the elevator holds.
  float limit = bankLimit(m);
  // Far off the path wanted, the elevator puts it right first: steeply banked it mostly turns.
  const float pathOff = std::abs(pathAngle - m.path);
  if (pathOff > kPathOffBanking) limit *= clamp(1 - (pathOff - kPathOffBanking) / kPathOffLevel, kLevelledShare, 1.0f);
  if (m.height < kLowHeightShare * settings.minimumHeight && !d.low) limit = std::min(limit, kLowBankLimit);
  if (slow) limit = std::min(limit, kSlowBankLimit);
  const float turnLimit = g * std::tan(limit * kDeg2Rad) / v;
  const float turnRate = clamp(d.turnRate, -turnLimit, turnLimit);
  const float bank = clamp(std::atan2(v * turnRate, g) * kRad2Deg, -limit, limit);
  command(loops_.aileron(bank, m.roll, m.rollRate, v, dt, true), controls_.aileron, VX_STATICS::exponentialRoll);
  controls_.rudder = 0;

  // The nose turns where the elevator points it: across the wings by the bank, so the pitch rate
  // that gives the wanted turn and climb together is their share along the wings' up axis.
  const float roll = m.roll * kDeg2Rad, path = m.path * kDeg2Rad;
  const float pitchRate = turnRate * std::cos(path) * std::sin(roll) + pathTurn * std::cos(roll);
  command(-loops_.elevator(pitchRate, m.pitchRate, v, dt, true), controls_.elevator, VX_STATICS::exponentialPitch);

  // Speed: a margin over the lift-off speed, held by a slow integral, with more power to climb.
  const float speedError = cruiseSpeed() - m.speed;
  powerIntegral_ = clamp(powerIntegral_ + speedError * 0.02f * dt, 0.0f, 1.0f);
  const float power = slow ? 1.0f : clamp(powerIntegral_ + speedError * 0.08f + pathAngle * 0.02f, 0.05f, 1.0f);
  controls_.throttle = throttleStickFor(power);
}

void Autopilot::writeSticks() const {
  eng::Vector2 left, right;
  place(controls_, static_cast<int>(VX_STATICS::JOYSTICK_MODE_SELECTED), left, right);
  // Through the on-screen sticks when they are live, so that they move as the pilot flies.
  if (auto* pair = eng::findObjectOfType<VXUIMobileRadioInputManager>()) {
    Joystick3DDisplay* l = pair->joystickLeft.get();
    Joystick3DDisplay* r = pair->joystickRight.get();
    if (l && r && l->isActiveAndEnabled() && r->isActiveAndEnabled()) {
      l->SetInput(left - VX_STATICS::INPUT_MOBILE_LEFT_INDIRECT);
      r->SetInput(right - VX_STATICS::INPUT_MOBILE_RIGHT_INDIRECT);
      return;
    }
  }
  VX_STATICS::INPUT_MOBILE_LEFT = left;
  VX_STATICS::INPUT_MOBILE_RIGHT = right;
}

// A line that waits for the player to tap is tapped, as a finger would: down on the chat box, up in
// the next frame.
void Autopilot::tapChatWhenWaiting(float dt) {
  eng::InputSystem& input = eng::Input::system();
  if (tapStage_ == 1) {
    tapStage_ = 0;
    input.post([](eng::InputSystem& s) {
      for (const eng::Touch& t : s.touches())
        if (t.fingerId == kFinger) s.setPointer(kFinger, eng::PointerAction::Up, t.position);
    });
    return;
  }
  const auto* runner = eng::findObjectOfType<VXMissionController>();
  const auto* line = runner && runner->step ? dynamic_cast<const VXMissionStepChat*>(runner->step.get()) : nullptr;
  const VXChatCanvas* box = line ? line->chatCanvas.get() : nullptr;
  if (!line || !line->waitForPlayerToContinue || !box || box->chatState != VXChatTypeWriter::CHAT_STATE::WAITING_NEXT ||
      !box->content) {
    chatWaiting_ = 0;
    return;
  }
  chatWaiting_ += dt;
  if (chatWaiting_ < settings.tapAfter) return;
  const auto* rt = dynamic_cast<const eng::RectTransform*>(&box->content->transform());
  if (!rt) return;
  const auto corners = rt->worldCorners();
  const eng::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  chatWaiting_ = 0;
  tapStage_ = 1;
  input.post([centre](eng::InputSystem& s) { s.setPointer(kFinger, eng::PointerAction::Down, centre); });
}
