/*
 * Implements the box operations by converting between the stored centre and half-sizes and the two
 * corners. Growing to hold something takes the componentwise extremes and stores them back through
 * setMinMax, while the queries compare corners axis by axis. sqrDistance builds on closestPoint,
 * so it is zero for points inside.
 */
#include "engine/core/Bounds.h"

#include <cmath>
#include <ostream>
#include <utility>

#include "engine/core/Math.h"

namespace eng {

Bounds Bounds::fromMinMax(const Vector3& min, const Vector3& max) {
  Bounds b;
  b.setMinMax(min, max);
  return b;
}

void Bounds::setMinMax(const Vector3& min, const Vector3& max) {
  extents = (max - min) * 0.5f;
  // Uses the extents just computed: min 2 and max 6 give extents 2 and center 4.
  center = min + extents;
}

void Bounds::encapsulate(const Vector3& point) {
  setMinMax(Vector3::min(min(), point), Vector3::max(max(), point));
}

void Bounds::encapsulate(const Bounds& other) {
  setMinMax(Vector3::min(min(), other.min()), Vector3::max(max(), other.max()));
}

// The amount is split between two opposite faces: 2 added to a size of 4 gives 6, each face moving
// out by 1.
void Bounds::expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }

void Bounds::expand(const Vector3& amount) { extents += amount * 0.5f; }

bool Bounds::contains(const Vector3& point) const {
  const Vector3 lo = min(), hi = max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
         point.z <= hi.z;
}

bool Bounds::intersects(const Bounds& other) const {
  const Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
  return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
         lo.z <= otherHi.z && hi.z >= otherLo.z;
}

bool Bounds::intersectRay(const Vector3& origin, const Vector3& direction, float& distance) const {
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero()) return false;
  const Vector3 lo = min(), hi = max();
  float entry = -math::kInfinity;
  float exit = math::kInfinity;
  // Slab test: intersect the parameter ranges in which the ray lies between each pair of faces.
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them, and dividing would be by zero. It either
    // lies between them throughout or misses.
    if (dir[axis] == 0.0f) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - origin[axis]) / dir[axis];
    float t1 = (hi[axis] - origin[axis]) / dir[axis];
    // With a negative direction the high face is reached first.
    if (t0 > t1) std::swap(t0, t1);
    entry = math::max(entry, t0);
    exit = math::min(exit, t1);
    // Ranges 2..4 on one axis and 5..7 on another leave entry 5 and exit 4: no common stretch, so
    // a miss.
    if (entry > exit) return false;
  }
  if (exit < 0.0f) return false;
  // entry is negative when the origin is inside. `distance` is written only on a hit.
  distance = math::max(entry, 0.0f);
  return true;
}

Vector3 Bounds::closestPoint(const Vector3& point) const {
  const Vector3 lo = min(), hi = max();
  return {math::clamp(point.x, lo.x, hi.x), math::clamp(point.y, lo.y, hi.y), math::clamp(point.z, lo.z, hi.z)};
}

float Bounds::sqrDistance(const Vector3& point) const { return (closestPoint(point) - point).sqrMagnitude(); }

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
  return out << "Center: " << b.center << ", Extents: " << b.extents;
}

}  // namespace eng
