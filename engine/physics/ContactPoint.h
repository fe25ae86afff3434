#pragma once
// One point of contact between two colliders, seen from the collider that receives the callback.

#include "engine/core/Vector3.h"

namespace eng {

class Collider;

struct ContactPoint {
  Vector3 point;            // world units, midway between the two surfaces
  Vector3 normal;           // world, unit length, pointing from the other collider toward this one
  float separation = 0.0f;  // distance between the surfaces; negative while they overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

}  // namespace eng
