#pragma once
// What a collision callback receives. Seen from the receiving side: `collider` is the other one. The
// pointers are valid during the callback only.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other collider's body; null for a static collider
  GameObject* gameObject = nullptr;  // the other collider's own object
  // Empty on exit.
  std::vector<ContactPoint> contacts;
  // The other body's linear velocity minus this one's, both taken before the step's solver ran
  // (units/s), so an impact reports the speed it happened at rather than what was left after it.
  Vector3 relativeVelocity;
  // Total impulse the solver applied to this side in the step (N·s, world).
  Vector3 impulse;
};

}  // namespace eng
