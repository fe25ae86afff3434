#pragma once
// One pair of colliders touching after a step, as the backend hands it to the contact tracker.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace eng {

class Collider;

struct ContactReport {
  Collider* a = nullptr;  // the collider with the smaller instance id
  Collider* b = nullptr;
  bool trigger = false;
  std::vector<ContactPoint> points;  // seen from a: normals point toward a
  Vector3 impulseOnA;                // N·s, world
  Vector3 velocityA;                 // linear velocities of their bodies before the solver (0: static)
  Vector3 velocityB;
};

}  // namespace eng
