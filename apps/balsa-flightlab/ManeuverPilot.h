#pragma once
// The flight lab's closed-loop pilot: it flies the spawned aircraft through one manoeuvre as an RC
// pilot would, from the standing start on the field, and measures it.
//
//   takeoff  full throttle, rotate to 12 degrees at 1.15 x the speed at which the wing carries the
//            weight, hold it until the wheels leave the ground and 2 s more, then 30 s hands off at
//            full power
//   climb    the take-off, then the lab's climb-out (the nose on 20 degrees, lowered when the speed
//            falls near that of level flight) to 60 m
//   loop     from level flight at full power high over the field: full up-elevator, the wings kept
//            across the loop, until the flight path has come round
//   roll     from level flight at full power: full right aileron, elevator centred, one turn
//   stall    from level flight: throttle closed, the height held with the elevator until the speed is
//            down to 1.1 x that of level flight, then full up-elevator held 4 s, released for 1 s,
//            then full power and the wings and nose levelled
//   glide    from level flight at full power: throttle closed and the sticks let go for 60 s; the
//            glide measured over the last 20 s, the energy from when the engine has run down
//   land     from level flight at 15 m: a powered approach with the nose 4 degrees down at 1.25 x the
//            level-flight speed, from 2 m the throttle closed (the brakes come on with it) and the
//            flare, the roll-out to a stop
//
// Every manoeuvre but the take-off first climbs to its working height. The pilot knows its model the
// way its owner does: the speed at which the wing carries the weight comes from the aircraft's lift
// curve, the stick rates from its flight values (PilotLoops).

#include <functional>

#include "apps/balsa-flightlab/FlightLab.h"
#include "apps/balsa-flightlab/ManeuverFigures.h"
#include "apps/balsa-flightlab/PilotLoops.h"

namespace balsa::flightlab {

class ManeuverPilot {
 public:
  static constexpr float kRotationPitch = 12;    // degrees held on the runway from the rotation speed
  static constexpr float kRotationSpeed = 1.15f;  // of the level-flight speed
  static constexpr float kWorkingHeight = 150;   // metres over the field for the loop, roll, stall and glide
  static constexpr float kApproachHeight = 15;   // metres: where the landing starts
  static constexpr float kFlareHeight = 2;       // metres
  static constexpr float kApproachSpeed = 1.25f;  // of the level-flight speed
  static constexpr float kApproachSlope = -4;    // degrees: the approach's nose attitude
  static constexpr double kHandsOffSeconds = 30;
  static constexpr float kStallEntrySpeed = 1.1f;  // of the level-flight speed: full up from here
  static constexpr double kStallHoldSeconds = 4;
  static constexpr double kGlideSeconds = 60;        // hands off, throttle closed
  static constexpr double kGlideWindowSeconds = 20;  // the last of them: the steady glide measured

  // The lab must have spawned its aircraft.
  explicit ManeuverPilot(FlightLab& lab);

  // Flies the manoeuvre to its end (or until the aircraft is lost or the pilot gives up).
  ManeuverFigures fly(Maneuver m);

  // Called after every fixed step, e.g. for the telemetry.
  std::function<void(const TelemetryRow&)> onStep;
  // The take-off holds the rotation attitude from the standstill, as a pilot holding the stick back
  // through the whole roll would: the tail must clear the runway.
  bool rotateFromTheStart = false;

  // The lowest speed at which the wing carries the weight, world units per second.
  float levelSpeed() const;

 private:
  FlightState step(const TransmitterSticks& sticks);
  // The lab's climb-out attitude at the present speed: kClimbPitch, less near the level-flight speed.
  float climbPitch() const;

  bool takeOff(ManeuverFigures* figures);
  bool climbTo(float metres);
  bool holdLevel(float metres, float throttle, double seconds);
  void handsOff(ManeuverFigures& f);

  void flyTakeOff(ManeuverFigures& f);
  void flyClimb(ManeuverFigures& f);
  void flyLoop(ManeuverFigures& f);
  void flyRoll(ManeuverFigures& f);
  void flyStall(ManeuverFigures& f);
  void flyGlide(ManeuverFigures& f);
  void flyLand(ManeuverFigures& f);

  FlightLab& lab_;
  PilotLoops loops_;
  FlightState state_;
  float restHeight_ = 0;  // world units: the pivot's height standing on the field
  float restPitch_ = 0;
  float levelSpeed_ = 0;
  bool taildragger_ = false;
};

}  // namespace balsa::flightlab
