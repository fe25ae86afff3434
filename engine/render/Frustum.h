#pragma once
// The six planes of a view volume, taken from a world-to-clip matrix (OpenGL clip space, as
// Matrix4x4::perspective and ortho produce), for culling boxes and spheres.

#include <array>

#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector4.h"

namespace eng {

struct Frustum {
  // Each plane (a, b, c, d) keeps the points with a·x + b·y + c·z + d >= 0; normals are unit length.
  std::array<Vector4, 6> planes;

  static Frustum fromMatrix(const Matrix4x4& worldToClip);

  // Boxes and spheres touching the volume count as inside.
  bool intersects(const Bounds& box) const;
  bool intersectsSphere(const Vector3& center, float radius) const;
};

}  // namespace eng
