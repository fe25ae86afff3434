/*
 * Tests boxes and spheres against six planes and rejects a shape once it lies wholly behind one of
 * them, so a shape near a corner can pass while still outside the volume.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace eng {

Frustum Frustum::fromMatrix(const Matrix4x4& m) {
  const Vector4 r0 = m.getRow(0), r1 = m.getRow(1), r2 = m.getRow(2), r3 = m.getRow(3);
  Frustum f;
  // Clip space keeps -w <= x <= w, and likewise y and z, so each bound is row 3 plus or minus
  // another row.
  f.planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (Vector4& p : f.planes) {
    const float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    if (len > 0) p = p / len;
  }
  return f;
}

bool Frustum::intersects(const Bounds& box) const {
  for (const Vector4& p : planes) {
    // The box's reach along the plane normal: extents (1, 2, 3) against normal (0, 1, 0) give 2.
    const float r = box.extents.x * std::abs(p.x) + box.extents.y * std::abs(p.y) + box.extents.z * std::abs(p.z);
    const float d = p.x * box.center.x + p.y * box.center.y + p.z * box.center.z + p.w;
    if (d < -r) return false;
  }
  return true;
}

bool Frustum::intersectsSphere(const Vector3& c, float radius) const {
  for (const Vector4& p : planes)
    if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius) return false;
  return true;
}

}  // namespace eng
