#pragma once
// Result of a ray cast or sphere cast. The pointers stay valid until colliders are removed; keep
// Refs, not these, across frames.

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace eng {

class Collider;
class Rigidbody;

struct RaycastHit {
  Vector3 point;          // world; for a sphere cast, the point where the sphere touched
  Vector3 normal;         // world, unit length, facing the caster
  float distance = 0.0f;  // along the cast from its origin (world units)
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, or null
  // Triangle meshes only (non-convex MeshCollider): the hit triangle's index over all sub-meshes, its
  // barycentric weights for its three corners, and the interpolated first UV set. Elsewhere -1 and 0.
  int triangleIndex = -1;
  Vector3 barycentricCoordinate;
  Vector2 textureCoord;
};

}  // namespace eng
