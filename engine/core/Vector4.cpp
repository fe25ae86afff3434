/*
 * The part of the 4-D vector that needs a square root, a helper from math or a stream, with w
 * counted like the other components.
 */
#include "engine/core/Vector4.h"

#include <cmath>
#include <ostream>

#include "engine/core/Math.h"

namespace eng {

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
  const float length = magnitude();
  return length > 1e-5f ? *this / length : zero();
}

float Vector4::distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::lerp(const Vector4& a, const Vector4& b, float t) {
  return lerpUnclamped(a, b, math::clamp01(t));
}

Vector4 Vector4::moveTowards(const Vector4& current, const Vector4& target, float maxDistance) {
  const Vector4 toTarget = target - current;
  const float sqrDistance = toTarget.sqrMagnitude();
  // The exact zero test prevents 0/0 below when maxDistance is negative, which moves away from
  // target.
  if (sqrDistance == 0.0f || (maxDistance >= 0.0f && sqrDistance <= maxDistance * maxDistance))
    return target;
  return current + toTarget / std::sqrt(sqrDistance) * maxDistance;
}

Vector4 Vector4::project(const Vector4& v, const Vector4& onNormal) {
  const float sqrLength = onNormal.sqrMagnitude();
  if (sqrLength < math::kEpsilon) return zero();
  // Dividing by the squared length cancels the length of onNormal: v (3, 4, 0, 0) on (2, 0, 0, 0)
  // gives 6 / 4 = 1.5, so (3, 0, 0, 0).
  return onNormal * (dot(v, onNormal) / sqrLength);
}

std::ostream& operator<<(std::ostream& out, const Vector4& v) {
  return out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace eng
