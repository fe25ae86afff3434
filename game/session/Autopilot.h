#pragma once
// A scripted pilot for tests and demos (`balsa --autopilot`). Each frame it reads the session's
// aircraft as a pilot on the field would see it (position, velocity, attitude and its rates, height
// above the ground) and puts the four transmitter controls on the on-screen sticks, through the same
// stick values a player's thumbs write, in the stored stick mode.
//
// It flies as an RC pilot does with a model whose path follows its nose: it banks into a turn and
// pulls the elevator to carry the nose round, the bank chosen for the turn it wants (a level turn at
// bank b turns at g·tan(b)/v) and never steeper than the elevator can hold at that speed. What it needs
// to know of the model it measures in flight: the speed it lifts off at, and how fast the model rolls
// and pitches for a stick deflection (AutopilotLoops). From those it knows the speed at which it turns
// best (where the elevator just holds the steepest bank; never slow), its turn's radius, and plans
// each way to a target as turns of that radius and straight lines (AutopilotRoute), long enough to
// climb or sink to the target's height on the way:
// - to a balloon, the shortest such way;
// - to a ring or an arch, onto a line through the opening at a fair slant to its axis (either way
//   through): at once when there is room to close on the line before the opening, else by a route
//   that joins the line a few seconds out;
// - the last seconds before a target, steered at it directly, leading the line of sight's turn in the
//   horizontal and the vertical.
// It holds a safe height above the ground (and the ground ahead) except on the way into a low
// opening, comes back toward the pilot at the edge of the radio's reach, and flies a circuit of the
// field when there is nothing to fly to.
//
// Balloons count in any order, so it takes the one it can reach soonest; rings and arches are taken
// in the order the mission placed them. A target missed a few times waits until the others are done,
// and one it keeps going round without ever lining up on counts as missed.
// A chat line that waits for a tap is tapped, through the input system, once it has been shown for a
// moment.
//
// It changes none of the game's rules: it does nothing during the intro, after a crash or while the
// game is paused, and the mission counts what it flies through as it counts a player's flying.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "game/session/AutopilotLoops.h"
#include "game/session/AutopilotRoute.h"

class VXAeromodelo;
class VXMissionTrigger;

class Autopilot : public eng::Behaviour {
 public:
  // How it flies. Heights and distances in world units, angles in degrees, times in seconds.
  struct Settings {
    float cruiseHeight = 40;      // above the ground when there is no target
    float minimumHeight = 20;     // above the ground, except on the line into a low opening
    float maxBank = 65;           // never steeper, whatever the elevator could hold
    float maxClimb = 14;          // flight-path angle, either way
    float climbOut = 10;          // flight-path angle after the take-off, up to the minimum height
    float homeRadius = 1000;      // from the pilot on the field: well inside the radio's reach and the map
    float rotatePitch = 10;       // the take-off's nose-up attitude
    float rotateAfter = 2.5f;     // seconds of take-off run before the nose comes up
    float entrySeconds = 2.5f;    // of flight on the line in to an opening, from where a route joins it
    float finalSeconds = 3;       // before a target: steered at directly from here
    float circuitRadius = 260;    // of the square flown round the field without targets
    float cruiseSpeedFactor = 1.4f;  // the least speed held, times the speed at lift-off
    float tapAfter = 1.5f;        // a chat line waiting for a tap is tapped after this long
    int passesPerTarget = 3;      // missed passes before a target waits until the others are done
  };

  // The pilot's four controls, each -1..1: throttle -1 closed, elevator 1 stick forward (nose down),
  // aileron 1 right, rudder 1 right.
  struct Controls {
    float throttle = -1;
    float elevator = 0;
    float aileron = 0;
    float rudder = 0;
  };

  enum class Phase { Idle, TakeOff, Climb, Target, Circuit };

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
  // What the pilot wants of the flight path this frame.
  struct Demand {
    float turnRate = 0;    // of the course, radians per second, positive to the right
    float pathAngle = 0;   // degrees above the horizon
    float pathLead = 0;    // radians per second added to the path's turn (leading the line of sight)
    bool low = false;      // on the line into a low opening: the minimum height does not apply
    float lowUntil = 0;    // ... for this far ahead, world units
  };
  // How a target is being flown at: on a planned route, along the line in to an opening, or steered
  // at for the last seconds.
  enum class Leg { Route, Line, Final };

  void reset(VXAeromodelo& aircraft);
  Measured measure(const VXAeromodelo& aircraft);
  void fly(const Measured& m, float dt);
  void takeOff(const Measured& m, float dt);

  VXMissionTrigger* nextTarget(const Measured& m);
  Demand toTarget(const Measured& m, VXMissionTrigger& target);
  Demand toBalloon(const Measured& m, const eng::Vector3& centre);
  Demand toOpening(const Measured& m, const VXMissionTrigger& target, const eng::Vector3& centre);
  Demand atPoint(const Measured& m, const eng::Vector3& point);
  Demand circuit(const Measured& m);
  void missed();
  // True while the aircraft flies straight on after going round a target too long (see the .cpp).
  bool circledOut(const Measured& m, float dt);
  // True while the aircraft flies back toward the pilot from the edge of the radio's reach.
  bool comingHome(const Measured& m, float dt);

  // The turn rate that flies the first part of `route`.
  float alongRoute(const Measured& m, const AutopilotRoute& route) const;
  // The distance over which the aircraft climbs or sinks to `height` (world) at a comfortable angle.
  float climbRoom(const Measured& m, float height) const;
  // The path angle that brings the aircraft to `height` (world) soon, and no later than at `distance`.
  float pathAngleFor(const Measured& m, float height, float distance) const;
  // The steepest bank the elevator holds in a level turn at the present speed, degrees.
  float bankLimit(const Measured& m) const;
  // The route `plan` gives at the radius the pilot plans with, or at the tightest turn the model holds
  // when that is much shorter (a turn begun late, which the wider turn would make good only by going
  // round again).
  AutopilotRoute planned(const Measured& m, const std::function<AutopilotRoute(float)>& plan) const;
  // Of the turns the pilot plans at the present speed, world units.
  float turnRadius(const Measured& m) const;
  float liftOffSpeed() const;
  float cruiseSpeed() const;
  AutopilotRoute::Pose pose(const Measured& m) const;
  eng::Vector3 home() const;

  void steer(const Measured& m, Demand d, float dt);
  void writeSticks() const;
  void tapChatWhenWaiting(float dt);

  eng::Ref<VXAeromodelo> aircraft_;
  AutopilotLoops loops_;
  Phase phase_ = Phase::Idle;
  Controls controls_;

  // The take-off.
  float runway_ = 0;         // heading at the start of the take-off, degrees
  float rollTime_ = 0;       // seconds of take-off run
  float liftOffSpeed_ = 0;   // 0 until airborne

  // The target.
  eng::Ref<VXMissionTrigger> target_;
  std::vector<std::pair<eng::Ref<VXMissionTrigger>, int>> misses_;  // passes that missed, per target
  Leg leg_ = Leg::Route;
  float lineHeading_ = 0;    // degrees: the line flown in to an opening
  float entryHeading_ = 0;   // degrees: the line a route to an opening joins
  int entryNear_ = 0;        // 1: the route joins it close to the opening
  bool entryChosen_ = false;
  float circled_ = 0;        // degrees turned on routes to the present target
  float lastCourse_ = 0;     // degrees
  float straightOn_ = 0;     // seconds left of flying straight on
  bool comingHome_ = false;
  int circuitCorner_ = 0;

  float powerIntegral_ = 0.6f;  // engine power the speed hold has settled on, 0..1
  float chatWaiting_ = 0;
  int tapStage_ = 0;  // 1: the finger is down
};
