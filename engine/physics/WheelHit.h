#pragma once
// A wheel's contact with the ground in the last fixed step.

#include "engine/core/Vector3.h"

namespace eng {

class Collider;

struct WheelHit {
  Vector3 point;                 // world, where the tyre touches
  Vector3 normal;                // world, the ground's normal there
  Vector3 forwardDir;            // world, the rolling direction along the ground (steering included)
  Vector3 sidewaysDir;           // world, to the wheel's right along the ground
  float force = 0.0f;            // suspension force, N
  float forwardSlip = 0.0f;      // (surface speed − ground speed) / max(|ground speed|, 1)
  float sidewaysSlip = 0.0f;     // sideways speed / max(|forward speed|, 1)
  Collider* collider = nullptr;  // the ground
};

}  // namespace eng
