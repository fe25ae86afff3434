#pragma once
// Surface of a collider. Two touching colliders use the average of their values.

namespace eng {

struct PhysicsMaterial {
  float friction = 0.6f;    // Coulomb coefficient, static and sliding alike
  float bounciness = 0.0f;  // restitution, 0 (no bounce) .. 1 (elastic)
};

}  // namespace eng
