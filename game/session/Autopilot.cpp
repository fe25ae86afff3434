#include "game/session/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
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
#include "game/shell/VX_STATICS.h"

namespace {

using eng::Vector3;
using eng::math::clamp;
using eng::math::kRad2Deg;

constexpr float kMinimumSpeed = 3;        // world units per second, below which course and path are the nose's
constexpr float kAirborneHeight = 1.5f;   // above the ground, with no wheel on it
constexpr float kFreeHeight = 8;          // the take-off ends here
constexpr float kLookAheadSeconds = 3;    // for ground ahead
constexpr float kLineLookAhead = 30;      // along an opening's axis, the point steered at
constexpr float kCircuitReach = 70;       // a circuit corner this near counts as reached
constexpr int kFinger = 9;                // the finger id of the pilot's chat taps
// The cosine of the greatest angle between the line in and an opening's axis (55 degrees).
constexpr float kSlantestCrossing = 0.57f;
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

float horizontalDistance(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }
float bearing(const Vector3& from, const Vector3& to) { return std::atan2(to.x - from.x, to.z - from.z) * kRad2Deg; }

// The ground below `p` (world height); p.y itself when there is none.
float groundBelow(const Vector3& p) {
  eng::RaycastHit hit;
  if (eng::Physics::raycast(p + Vector3(0, 2, 0), Vector3(0, -1, 0), hit, 5000, groundLayers(),
                            eng::QueryTriggerInteraction::Ignore))
    return hit.point.y;
  return std::min(p.y, 0.0f);
}

}  // namespace

struct Autopilot::Measured {
  Vector3 position, velocity;
  float speed = 0;
  float pitch = 0, roll = 0, heading = 0;  // degrees: nose up, right wing down, clockwise from +z
  float course = 0, path = 0;              // of the velocity: clockwise from +z, above the horizon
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
  fly(measure(*aircraft, dt), dt);
  writeSticks();
}

void Autopilot::reset(VXAeromodelo& aircraft) {
  aircraft_ = &aircraft;
  target_.reset();
  passedOver_.clear();
  missedPasses_ = 0;
  wasBehind_ = false;
  phase_ = Phase::TakeOff;
  controls_ = {};
  const Vector3 f = aircraft.transform().forward();
  runway_ = std::atan2(f.x, f.z) * kRad2Deg;
  rollTime_ = 0;
  liftOffSpeed_ = 0;
  pitchIntegral_ = 0;
  angleOfAttack_ = 0;
  rollRate_ = pitchRate_ = 0;
  circuitCorner_ = 0;
  lastRoll_ = lastPitch_ = 0;
  lastCourse_ = runway_;
  courseRate_ = 0;
}

// From the fastest turn this aircraft has shown lately (the models differ a lot in how hard they turn
// for a bank), so the pilot knows how much room a turn needs.
float Autopilot::turnRadius(float speed) const {
  return std::max(speed, 10.0f) / (std::max(bestTurnRate_, 3.0f) * eng::math::kDeg2Rad);
}

Autopilot::Measured Autopilot::measure(const VXAeromodelo& aircraft, float dt) {
  Measured m;
  const eng::Transform& t = aircraft.transform();
  m.position = t.position();
  m.velocity = aircraft.getComponent<eng::Rigidbody>()->velocity();
  m.speed = m.velocity.magnitude();
  const Vector3 f = t.forward(), r = t.right(), u = t.up();
  m.pitch = std::asin(clamp(f.y, -1.0f, 1.0f)) * kRad2Deg;
  m.roll = std::atan2(-r.y, u.y) * kRad2Deg;
  m.heading = std::atan2(f.x, f.z) * kRad2Deg;
  const float across = std::hypot(m.velocity.x, m.velocity.z);
  m.course = across > kMinimumSpeed ? std::atan2(m.velocity.x, m.velocity.z) * kRad2Deg : m.heading;
  m.path = m.speed > kMinimumSpeed ? std::asin(clamp(m.velocity.y / m.speed, -1.0f, 1.0f)) * kRad2Deg : m.pitch;
  m.ground = groundBelow(m.position);
  m.height = m.position.y - m.ground;
  for (const auto* wheel : aircraft.gameObject().getComponentsInChildren<Ventrix::AirplaneWheel>())
    if (wheel->grounded) m.onGround = true;
  if (m.height < kAirborneHeight) m.onGround = true;
  // Rates, smoothed over a few frames.
  const float k = clamp(dt / 0.1f, 0.0f, 1.0f);
  rollRate_ += (eng::math::deltaAngle(lastRoll_, m.roll) / dt - rollRate_) * k;
  pitchRate_ += ((m.pitch - lastPitch_) / dt - pitchRate_) * k;
  courseRate_ += (eng::math::deltaAngle(lastCourse_, m.course) / dt - courseRate_) * k;
  lastRoll_ = m.roll;
  lastPitch_ = m.pitch;
  lastCourse_ = m.course;
  if (!m.onGround) {
    // The best sustained rate, forgotten slowly (a minute) so that a slower phase of flight counts too.
    bestTurnRate_ = std::max(bestTurnRate_ - dt * bestTurnRate_ / 60, std::abs(courseRate_));
  }
  return m;
}

void Autopilot::fly(const Measured& m, float dt) {
  if (phase_ == Phase::TakeOff || phase_ == Phase::Idle) {
    phase_ = Phase::TakeOff;
    takeOff(m);
    rollTime_ += dt;
    if (!m.onGround && liftOffSpeed_ <= 0) liftOffSpeed_ = m.speed;
    if (!m.onGround && m.height > kFreeHeight) phase_ = Phase::Climb;
    return;
  }
  if (phase_ == Phase::Climb && m.height >= settings.minimumHeight) phase_ = Phase::Circuit;
  steer(m, chooseAim(m), dt);
}

// Full power along the runway, wings level, rudder on the runway's heading; after a short run the
// nose comes up to the rotation attitude and the aircraft flies itself off.
void Autopilot::takeOff(const Measured& m) {
  controls_.throttle = 1;
  command(clamp(-m.roll * 0.03f - rollRate_ * 0.003f, -1.0f, 1.0f), controls_.aileron, VX_STATICS::exponentialRoll);
  command(m.onGround ? clamp(eng::math::deltaAngle(m.heading, runway_) * 0.05f, -1.0f, 1.0f) : 0, controls_.rudder,
          VX_STATICS::exponentialYaw);
  const float pitch = rollTime_ < settings.rotateAfter ? 0
                                                       : clamp((m.pitch - settings.rotatePitch) * 0.02f + pitchRate_ * 0.002f,
                                                               -0.25f, 0.25f);
  command(pitch, controls_.elevator, VX_STATICS::exponentialPitch);
}

void Autopilot::command(float value, float& stick, float expo) { stick = stickFor(value, expo); }

// The targets in the order the mission placed them, but one missed too often waits until the others
// are done.
VXMissionTrigger* Autopilot::nextTarget() {
  if (VXMissionTrigger* t = target_.get(); t && !t->isKilled) return t;
  target_.reset();
  missedPasses_ = 0;
  wasBehind_ = false;
  approachSet_ = false;
  sightRate_ = 0;
  sightStale_ = true;
  const auto left = [&](const VXMissionTrigger* t) {
    return std::any_of(passedOver_.begin(), passedOver_.end(), [t](const auto& r) { return r.get() == t; });
  };
  std::vector<VXMissionTrigger*> open;
  for (VXMissionTrigger* t : eng::findObjectsOfType<VXMissionTrigger>())
    if (!t->isKilled) open.push_back(t);
  if (open.empty()) return nullptr;
  std::vector<VXMissionTrigger*> candidates;
  for (VXMissionTrigger* t : open)
    if (!left(t)) candidates.push_back(t);
  if (candidates.empty()) {
    passedOver_.clear();
    candidates = open;
  }
  target_ = candidates.front();
  return target_.get();
}

Autopilot::Aim Autopilot::chooseAim(const Measured& m) {
  if (phase_ != Phase::Climb) {
    if (VXMissionTrigger* target = nextTarget()) {
      eng::Vector3 centre = target->transform().position();
      if (auto* opening = target->getComponentInChildren<eng::Collider>(); opening && opening->isTrigger())
        centre = opening->bounds().center;
      return aimAtTarget(m, *target, centre);
    }
    phase_ = Phase::Circuit;
  }
  // Round the field: four corners at the circuit's radius, anticlockwise seen from above.
  const float r = settings.circuitRadius;
  const Vector3 corners[] = {{0, 0, r}, {-r, 0, r}, {-r, 0, -r}, {0, 0, -r}};
  const Vector3& corner = corners[circuitCorner_ % 4];
  if (horizontalDistance(m.position, corner) < std::max(kCircuitReach, 1.5f * turnRadius(m.speed)))
    circuitCorner_ = (circuitCorner_ + 1) % 4;
  Aim aim;
  aim.point = corners[circuitCorner_ % 4];
  aim.height = m.ground + settings.cruiseHeight;
  return aim;
}

// A target is flown at once the aircraft points at it: an intercept on the sight line, at the
// target's height. A ring or an arch (whose trigger is a box) can be flown through at a slant, since
// only its opening counts, but not edge on.
Autopilot::Aim Autopilot::aimAtTarget(const Measured& m, const VXMissionTrigger& target, Vector3 centre) {
  Aim aim;
  aim.point = centre;
  aim.height = centre.y;
  const auto* box = target.getComponentInChildren<eng::BoxCollider>();
  const float turn = turnRadius(m.speed);
  const float off = std::abs(eng::math::deltaAngle(m.course, bearing(m.position, centre)));
  const Vector3 fromCentre = m.position - centre;
  // Once the aircraft points at the target, the line it is on becomes the line in. An opening can be
  // flown through at a slant (it has no posts to hit), but not edge on: when the slant would be too
  // great, the line in is the opening's axis, joined at an entry point some turns out on it.
  Vector3 los(-fromCentre.x, 0, -fromCentre.z);
  los = los.magnitude() > 1 ? los.normalized() : Vector3(0, 0, 1);
  if (!approachSet_ && off < 25) {
    approachSet_ = true;
    approach_ = los;
    entryReached_ = true;
    axisLine_ = false;
    if (box) {
      Vector3 axis = box->transform().forward();
      axis.y = 0;
      axis = axis.normalized();
      const float slant = los.x * axis.x + los.z * axis.z;
      if (std::abs(slant) < kSlantestCrossing) {
        approach_ = axis * (slant >= 0 ? 1.0f : -1.0f);
        entryReached_ = false;
        axisLine_ = true;
      }
    }
  }
  const Vector3 through = approachSet_ ? approach_ : los;
  const float along = fromCentre.x * through.x + fromCentre.z * through.z;  // negative before the target
  const float across = horizontalDistance(m.position, centre + through * along);
  // Right of the line is positive.
  const float acrossSigned = fromCentre.x * through.z - fromCentre.z * through.x;
  const float misaligned = std::abs(eng::math::deltaAngle(m.course, std::atan2(through.x, through.z) * kRad2Deg));
  const bool onTheLine = across < 10 + 0.15f * -along && misaligned < 45;
  const float lookAhead = clamp(0.8f * turn, kLineLookAhead, 150.0f);
  const float entry = clamp(2.5f * turn, settings.lineUpDistance, 350.0f);
  if (box && !entryReached_) {
    // The axis first: fly to its entry point, then along it (steering at a point a little ahead on
    // it, which brings the aircraft onto the line and holds it there).
    const Vector3 entryPoint = centre - through * entry;
    if (horizontalDistance(m.position, entryPoint) < std::max(kCircuitReach, 1.1f * turn) ||
        (onTheLine && along < -0.3f * entry))
      entryReached_ = true;
    aim.point = entryPoint;
    return holdOrReposition(m, aim, centre, true);
  }
  // The line of sight's turn rate, for the intercept.
  const float sight = bearing(m.position, centre);
  const float dt = eng::Time::deltaTime();
  if (sightStale_) {
    lastSight_ = sight;
    sightStale_ = false;
  }
  if (dt > 0) sightRate_ += (eng::math::deltaAngle(lastSight_, sight) / dt - sightRate_) * clamp(dt / 0.2f, 0.0f, 1.0f);
  lastSight_ = sight;
  // Low only on the way in, close to the target; elsewhere the ground keeps its margin.
  aim.low = along > -1.5f * entry && (box || centre.y - m.ground < settings.minimumHeight);
  if (approachSet_ && !axisLine_) {
    // Pointing at it: an intercept, turning at a few times the rate the sight line turns.
    aim.point = centre;
    aim.intercept = sightRate_;
    return holdOrReposition(m, aim, centre, false);
  }
  aim.point = centre + through * (std::max(along, -2 * entry) + lookAhead);
  if (onTheLine && along < 0) aim.trim = acrossSigned;
  return holdOrReposition(m, aim, centre, false);
}

// A target left behind too close to turn onto (or circled without ever being pointed at) is flown away
// from, to a point some turns off on the aircraft's side and never far from the field, then
// approached afresh; after a few such passes it waits until the other targets are done.
Autopilot::Aim Autopilot::holdOrReposition(const Measured& m, Aim aim, const Vector3& centre, bool joiningAxis) {
  const float turn = turnRadius(m.speed);
  const float distance = horizontalDistance(m.position, centre);
  const float off = std::abs(eng::math::deltaAngle(m.course, bearing(m.position, centre)));
  if (joiningAxis) {
    wasBehind_ = false;
    phase_ = Phase::Target;
    return aim;
  }

  if (phase_ == Phase::Extend) {
    if (horizontalDistance(m.position, reposition_) < std::max(kCircuitReach, 0.35f * turn)) {
      phase_ = Phase::Target;
      approachSet_ = false;  // a new line in, from here
    }
    aim.point = reposition_;
    aim.height = std::max(centre.y, m.ground + settings.cruiseHeight * 0.6f);
    aim.low = false;
    return aim;
  }
  // Circling without ever pointing at it: the target lies inside the tightest turn.
  if (!approachSet_) circled_ += std::abs(courseRate_) * eng::Time::deltaTime();
  else circled_ = 0;
  const bool circling = circled_ > 300;
  const bool behind = off > 100;
  if ((behind && !wasBehind_ && distance < 2.5f * turn) || circling) {
    circled_ = 0;
    if (++missedPasses_ >= settings.passesPerTarget) {
      // Leave it for now: the others first (it comes round again once they are done).
      passedOver_.emplace_back(target_);
      target_.reset();
    }
    const float room = clamp(2.2f * turn, 250.0f, 600.0f);
    Vector3 away = m.position - centre;
    away.y = 0;
    away = away.magnitude() > 1 ? away.normalized() : Vector3(0, 0, -1);
    reposition_ = centre + away * room;
    if (std::hypot(reposition_.x, reposition_.z) > settings.homeRadius) {
      Vector3 home = Vector3(-centre.x, 0, -centre.z);
      home = home.magnitude() > 1 ? home.normalized() : Vector3(0, 0, -1);
      reposition_ = centre + home * room;
    }
    phase_ = Phase::Extend;
  } else {
    phase_ = Phase::Target;
  }
  wasBehind_ = behind;
  return aim;
}

// Course by bank, flight path by elevator, speed by throttle.
void Autopilot::steer(const Measured& m, const Aim& aim, float dt) {
  // Lateral: bank toward the course to the aim point.
  const float courseError = eng::math::deltaAngle(m.course, bearing(m.position, aim.point));
  float bankLimit = settings.maxBank;
  if (m.height < settings.minimumHeight * 0.6f && !aim.low) bankLimit = 15;
  // Slow (a turn bleeds speed): a gentler bank until the speed is back.
  const float liftOff = liftOffSpeed_ > 0 ? liftOffSpeed_ : 20;
  const bool slow = m.speed < 1.15f * liftOff;
  if (slow) bankLimit = std::min(bankLimit, 20.0f);
  // Bank by the course error (on an intercept led by the sight line's turn); a slow integral learns
  // the bank that flying straight takes on a model that pulls to one side, and another trims out the
  // distance off a line in.
  if (aim.trim) lineIntegral_ = clamp(lineIntegral_ - *aim.trim * dt * 0.03f, -8.0f, 8.0f);
  else lineIntegral_ = 0;
  const float steerError = aim.intercept ? courseError + clamp(*aim.intercept, -10.0f, 10.0f) * 2 : courseError;
  if (std::abs(courseError) < 15) lateralIntegral_ = clamp(lateralIntegral_ + courseError * dt * 0.5f, -10.0f, 10.0f);
  const float bank = clamp(steerError * 2.5f + lateralIntegral_ + lineIntegral_, -bankLimit, bankLimit);
  // The wings hold their bank against the model's wish to level them: a slow integral of the error.
  rollIntegral_ = clamp(rollIntegral_ + (bank - m.roll) * dt * 0.02f, -0.3f, 0.3f);
  command(clamp((bank - m.roll) * 0.03f - rollRate_ * 0.003f + rollIntegral_, -1.0f, 1.0f), controls_.aileron,
          VX_STATICS::exponentialRoll);
  controls_.rudder = 0;

  // Vertical: the height to hold, never lower than the ground allows (nor than the ground ahead).
  float height = aim.height;
  if (!aim.low) height = std::max(height, m.ground + settings.minimumHeight);
  eng::RaycastHit ahead;
  const Vector3 forward = m.speed > kMinimumSpeed ? m.velocity * (1 / m.speed) : aircraft_->transform().forward();
  if (eng::Physics::raycast(m.position, forward, ahead, std::max(m.speed, 10.0f) * kLookAheadSeconds, groundLayers(),
                            eng::QueryTriggerInteraction::Ignore))
    height = std::max(height, ahead.point.y + settings.minimumHeight + 10);
  const float distance = std::max(horizontalDistance(m.position, aim.point), 1.0f);
  float path = clamp((height - m.position.y) * 0.6f, -settings.maxClimb, settings.maxClimb);
  if (aim.low && distance < 120) path = clamp(std::atan2(height - m.position.y, distance) * kRad2Deg * 1.5f,
                                              -settings.maxClimb, settings.maxClimb);
  // The nose is held on the wanted path plus the wing's present angle to the airflow (a slow estimate
  // of pitch less path); the elevator holds the nose there with the pitch rate damping it, and a slow
  // integral of the path error takes out what the estimate misses.
  angleOfAttack_ += ((m.pitch - m.path) - angleOfAttack_) * clamp(dt / 1.0f, 0.0f, 1.0f);
  const float cosBank = std::max(std::cos(m.roll * eng::math::kDeg2Rad), 0.3f);
  const float pathError = m.path - path;
  pitchIntegral_ = clamp(pitchIntegral_ + pathError * dt * 0.004f, -0.2f, 0.2f);
  const float nose = clamp(path + clamp(angleOfAttack_, -5.0f, 10.0f), -settings.maxPitch, settings.maxPitch);
  constexpr float pull = 0.15f;  // elevator per unit of (1 / cos bank - 1)
  const float elevator = (m.pitch - nose) * 0.04f + pitchRate_ * 0.02f + pitchIntegral_ - pull * (1 / cosBank - 1);
  command(clamp(elevator, -0.6f, 0.6f), controls_.elevator, VX_STATICS::exponentialPitch);

  // Speed: a margin over the lift-off speed, with more power to climb.
  const float cruise = (liftOffSpeed_ > 0 ? liftOffSpeed_ : 20) * settings.cruiseSpeedFactor;
  const float power = slow ? 1.0f : clamp(0.55f + (cruise - m.speed) * 0.08f + path * 0.02f, 0.05f, 1.0f);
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
