#pragma once
// A readout of an aircraft's speed and attitude, kept by its aerodynamics each physics step.
// Velocities in world units per second are taken as metres per second.

#include "engine/scene/Behaviour.h"

namespace Ventrix {

class AirplaneAerodynamicsInterface : public eng::Behaviour {
 public:
  static constexpr float metersToMiles = 2.23694f;  // m/s to mph
  static constexpr float milesToKnots = 0.868976f;
  static constexpr float kmToMiles = 0.6213712f;
  static constexpr float milesToKm = 1.609344f;

  // Forward-and-sideways speed, 0..maxMPH.
  float mph = 0;
  // The body's damping as configured, captured at the first init with a body.
  float startDrag = 0;
  float startAngularDrag = 0;
  float maxMetersPerSecond = 0;
  // mph / maxMPH, 0..1.
  float normalizedMPH = 0;
  // Squared cosine between the direction of motion and the nose, 0..1.
  float angleOfAttack = 0;
  // Unsigned angle of the nose above or below the horizon, degrees.
  float pitchAngle = 0;
  // Signed bank, degrees: negative with the right wing up.
  float rollAngle = 0;

  float MPH() const { return mph; }
  float KPH() const { return mph * milesToKm; }
  float Knots() const { return mph * milesToKnots; }
  float RollAngle() const { return rollAngle; }
  float PitchAngle() const { return pitchAngle; }
};

}  // namespace Ventrix
