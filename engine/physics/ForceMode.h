#pragma once
// How a force or torque handed to a Rigidbody acts on it.

namespace eng {

enum class ForceMode {
  // Newtons (newton-metres for torques), integrated over the next fixed step through the mass (inertia).
  Force,
  // Units/s² (rad/s² for torques), integrated over the next fixed step; mass and inertia are ignored.
  Acceleration,
  // Newton-seconds, changes the velocity at once through the mass (inertia).
  Impulse,
  // Units/s (rad/s for torques), changes the velocity at once; mass and inertia are ignored.
  VelocityChange,
};

}  // namespace eng
