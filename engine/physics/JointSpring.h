#pragma once
// A spring with a damper, as a wheel's suspension uses it.

namespace eng {

struct JointSpring {
  float spring = 0.0f;          // N per world unit of displacement from the target
  float damper = 0.0f;          // N per world unit/s of compression speed
  float targetPosition = 0.0f;  // rest point along the travel: 1 fully extended, 0 fully compressed
};

}  // namespace eng
