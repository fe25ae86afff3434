#pragma once
// The hands of the flight lab's pilot: control loops that turn a wanted attitude (nose above the
// horizon, bank) or a wanted height into the four transmitter controls, as an RC pilot flies by eye.
// The pilot knows his model: the full-stick pitch and roll rates come from the aircraft's own flight
// values at the present speed, and the stick travel for a wanted command from the stick curve in use,
// so one set of loop gains flies every aircraft. The loops integrate what the model does not give,
// so a steady attitude is held without a standing error.
//
// Angles in degrees (pitch: nose above the horizon; roll: right wing down), rates in radians per
// second of game time, heights in world units above the field.

#include "apps/balsa-flightlab/TransmitterSticks.h"
#include "engine/core/Vector3.h"

class VXAeromodelo;

namespace balsa::flightlab {

// The aircraft as the pilot sees it in one fixed step.
struct FlightState {
  eng::Vector3 position;  // the pivot, world
  eng::Vector3 velocity;  // world units per second
  eng::Vector3 forward, up, right;
  float pitch = 0;      // degrees, nose above the horizon
  float roll = 0;       // degrees, right wing down
  float pitchRate = 0;  // radians per second, nose rising
  float rollRate = 0;   // radians per second, right wing going down
  float speed = 0;      // the aerodynamics' speed readout, world units per second
  float height = 0;     // world units above the field
  bool onGround = false;  // a wheel or skid touches the ground
  bool alive = true;

  static FlightState of(const VXAeromodelo& plane);
  // The angle between the nose and the direction of flight, degrees (0 when not moving).
  float noseToPath() const;
};

class PilotLoops {
 public:
  static constexpr float kAttitudeGain = 2.0f;  // wanted rate per radian of attitude error, 1/s
  static constexpr float kMaxPitchRate = 0.6f;  // radians per second the attitude loop asks for
  static constexpr float kMaxRollRate = 1.5f;
  static constexpr float kRateGain = 1.5f;      // integrated command per (rad/s of rate error) per second

  explicit PilotLoops(const VXAeromodelo& plane) : plane_(plane) {}

  // Controls that bring the nose to `pitch` and the wings to `roll` at `throttle` (-1 closed .. 1 full).
  TransmitterSticks attitude(const FlightState& s, float pitch, float roll, float throttle);
  // The nose attitude that holds `height`, within ±maxPitch degrees.
  static float pitchForHeight(const FlightState& s, float height, float maxPitch);
  // The nose attitude that holds the speed (world units per second) with the throttle as it is:
  // nose down to speed up, up to slow down; within minPitch..maxPitch degrees.
  float pitchForSpeed(const FlightState& s, float speed, float minPitch, float maxPitch);
  // Controls that turn the nose at `rate` (radians per second, nose rising), wings at `roll`.
  TransmitterSticks pitchRate(const FlightState& s, float rate, float roll, float throttle);
  // The aileron that keeps the wings across the plane of a loop (the right wing level).
  static float wingsAcross(const FlightState& s);

  // Forget the integrated commands (between manoeuvres).
  void reset();

  // Stick travel (-1..1) that gives `command` through the stick curve of that axis.
  static float stickFor(float command, float expo);
  // Full-stick rates at the present speed (radians per second); never below a small floor.
  float fullPitchRate() const;
  float fullRollRate() const;

 private:
  float elevatorFor(const FlightState& s, float rate);
  float aileronFor(const FlightState& s, float rate);

  const VXAeromodelo& plane_;
  float pitchTrim_ = 0;  // integrated pitch command, nose up positive
  float rollTrim_ = 0;   // integrated roll command, right wing down positive
  float speedTrim_ = 0;  // integrated attitude of the speed hold, degrees
  float lastSpeed_ = -1;  // the speed hold's previous speed; negative: none yet
};

}  // namespace balsa::flightlab
