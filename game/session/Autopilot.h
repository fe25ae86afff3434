#pragma once
// A scripted pilot for tests and demos (`balsa --autopilot`). Each frame it reads the session's
// aircraft as a pilot on the field would see it (position, velocity, attitude, height above the
// ground) and puts the four transmitter controls on the on-screen sticks, through the same stick
// values a player's thumbs write, in the stored stick mode. Being closed loop it needs no knowledge
// of how a given model flies: it takes off along the runway, climbs clear of the ground, then steers
// at the mission's targets in the order the mission placed them (lining up with the opening of a ring
// or an arch), flies away and comes back when it has missed one, and circles the field when there is
// nothing to fly to. A chat line that waits for a tap is tapped, through the input system, once it
// has been shown for a moment.
//
// It changes none of the game's rules: it does nothing during the intro, after a crash or while the
// game is paused, and the mission counts what it flies through as it counts a player's flying.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class VXAeromodelo;
class VXMissionTrigger;

class Autopilot : public eng::Behaviour {
 public:
  // How it flies. Heights and distances in world units, angles in degrees, times in seconds.
  struct Settings {
    float cruiseHeight = 40;     // above the ground when there is no target
    float minimumHeight = 20;    // above the ground, except on the line into a low opening
    float maxBank = 50;          // the models turn by banking; big turns take it, small ones far less
    float homeRadius = 700;      // from the field's centre: the pilot keeps its turns inside (radio range)
    float maxClimb = 14;         // flight-path angle, either way
    float maxPitch = 28;         // attitude limit, either way
    float rotatePitch = 10;      // the take-off's nose-up attitude
    float rotateAfter = 2.5f;    // seconds of take-off run before the nose comes up
    float lineUpDistance = 80;   // least run along an opening's axis before it
    float circuitRadius = 260;   // of the square flown round the field without targets
    float cruiseSpeedFactor = 1.35f;  // the speed held, times the speed at lift-off
    float tapAfter = 1.5f;       // a chat line waiting for a tap is tapped after this long
    int passesPerTarget = 4;     // missed passes before a target is left for the next one
  };

  // The pilot's four controls, each -1..1: throttle -1 closed, elevator 1 stick forward (nose down),
  // aileron 1 right, rudder 1 right.
  struct Controls {
    float throttle = -1;
    float elevator = 0;
    float aileron = 0;
    float rudder = 0;
  };

  enum class Phase { Idle, TakeOff, Climb, Target, Extend, Circuit };

  Settings settings;

  void update() override;

  Phase phase() const { return phase_; }
  Controls controls() const { return controls_; }
  // The stick positions (left, right) of `c` in stick mode `mode` (1..4; any other reads as 2).
  static void place(const Controls& c, int mode, eng::Vector2& left, eng::Vector2& right);
  // Into `stick`, the travel that the input module's curve of amount `expo` turns into the
  // control-surface `value` (-1..1).
  static void command(float value, float& stick, float expo);

  std::string typeName() const override { return "Autopilot"; }

 private:
  struct Measured;
  struct Aim {
    eng::Vector3 point;
    float height = 0;   // world height to hold
    bool low = false;   // on the line into a low opening: the minimum height does not apply
    std::optional<float> trim;  // on a line in: the distance right of it, which the bank trims out
    std::optional<float> intercept;  // flying at the point: the sight line's turn rate, degrees per second
  };

  void reset(VXAeromodelo& aircraft);
  // Of a turn at the bank limit at `speed`, world units.
  float turnRadius(float speed) const;
  Measured measure(const VXAeromodelo& aircraft, float dt);
  void fly(const Measured& m, float dt);
  void takeOff(const Measured& m);
  Aim chooseAim(const Measured& m);
  Aim aimAtTarget(const Measured& m, const VXMissionTrigger& target, eng::Vector3 centre);
  // Flies out and comes back when the target is left behind too close to turn onto.
  Aim holdOrReposition(const Measured& m, Aim aim, const eng::Vector3& centre, bool joiningAxis);
  VXMissionTrigger* nextTarget();
  void steer(const Measured& m, const Aim& aim, float dt);
  void writeSticks() const;
  void tapChatWhenWaiting(float dt);

  eng::Ref<VXAeromodelo> aircraft_;
  eng::Ref<VXMissionTrigger> target_;  // being flown at
  std::vector<eng::Ref<VXMissionTrigger>> passedOver_;  // missed too often; flown at once the others are done
  eng::Vector3 reposition_;              // where the pilot goes to come back at a missed target
  eng::Vector3 approach_;                // the horizontal way in to a balloon
  bool approachSet_ = false;
  bool entryReached_ = false;
  float circled_ = 0;
  bool axisLine_ = false;      // the line in is an opening's axis, not the sight line
  float lastSight_ = 0, sightRate_ = 0;
  bool sightStale_ = true;  // degrees turned while trying to point at the target  // an opening's entry point is behind the aircraft
  int missedPasses_ = 0;
  bool wasBehind_ = false;
  Phase phase_ = Phase::Idle;
  Controls controls_;
  float runway_ = 0;         // heading at the start of the take-off
  float rollTime_ = 0;       // seconds of take-off run
  float liftOffSpeed_ = 0;   // 0 until airborne
  float pitchIntegral_ = 0;
  float lateralIntegral_ = 0;  // degrees of bank that flying straight takes
  float lineIntegral_ = 0;
  float rollIntegral_ = 0;     // aileron     // degrees of bank that holding a line in takes
  float angleOfAttack_ = 0;  // pitch less path, smoothed
  float lastRoll_ = 0, lastPitch_ = 0;
  float rollRate_ = 0, pitchRate_ = 0;
  float lastCourse_ = 0, courseRate_ = 0;  // degrees per second, smoothed
  float bestTurnRate_ = 10;                // degrees per second, the fastest turn shown lately
  int circuitCorner_ = 0;
  float chatWaiting_ = 0;
  int tapStage_ = 0;
  int debugCount_ = 0;         // 1: the finger is down
};
