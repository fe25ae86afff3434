/*
 * Implements the 3-D vector operations, including projection, spherical interpolation and building
 * a perpendicular pair of axes. Several build on others: projectOnPlane subtracts project, slerp
 * and orthoNormalize fall back on anyPerpendicular when the input gives no direction. Degenerate
 * inputs such as zero vectors are caught before divisions. State lives with the caller, as
 * smoothDamp's velocity and orthoNormalize's two arguments are changed in place.
 */
#include "engine/core/Vector3.h"

#include <cmath>
#include <ostream>

#include "engine/core/Math.h"

namespace eng {

Vector3 Vector3::positiveInfinity() { return {math::kInfinity, math::kInfinity, math::kInfinity}; }
Vector3 Vector3::negativeInfinity() { return {-math::kInfinity, -math::kInfinity, -math::kInfinity}; }

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
  const float length = magnitude();
  return length > 1e-5f ? *this / length : zero();
}

float Vector3::distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::lerp(const Vector3& a, const Vector3& b, float t) {
  return lerpUnclamped(a, b, math::clamp01(t));
}

Vector3 Vector3::moveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  const Vector3 toTarget = target - current;
  const float sqrDistance = toTarget.sqrMagnitude();
  // Already at the target or within reach. The zero test holds even for a negative maxDistance,
  // which otherwise moves away, and keeps the division below defined.
  if (sqrDistance == 0.0f || (maxDistance >= 0.0f && sqrDistance <= maxDistance * maxDistance))
    return target;
  return current + toTarget / std::sqrt(sqrDistance) * maxDistance;
}

float Vector3::angle(const Vector3& from, const Vector3& to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  const float cosine = math::clamp(dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * math::kRad2Deg;
}

float Vector3::signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  // The unsigned angle takes its sign from the side of the axis on which the cross product lies,
  // so reversing the axis flips the sign.
  return angle(from, to) * math::sign(dot(axis, cross(from, to)));
}

Vector3 Vector3::project(const Vector3& v, const Vector3& onNormal) {
  const float sqrLength = onNormal.sqrMagnitude();
  if (sqrLength < math::kEpsilon) return zero();
  // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2, 0,
  // 0) gives the factor 6 / 4 = 1.5 and the result (3, 0, 0).
  return onNormal * (dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::projectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  return v - project(v, planeNormal);
}

Vector3 Vector3::reflect(const Vector3& direction, const Vector3& normal) {
  return direction - 2.0f * dot(normal, direction) * normal;
}

Vector3 Vector3::clampMagnitude(const Vector3& v, float maxLength) {
  const float sqrLength = v.sqrMagnitude();
  // Also returns a zero vector unchanged, so the division below never sees length zero.
  if (sqrLength <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrLength) * maxLength;
}

Vector3 Vector3::smoothDamp(const Vector3& current, const Vector3& targetIn, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = math::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // The clamp caps how far the spring can pull, and so its speed; a distant target is replaced by
  // a point maxSpeed * smoothTime away.
  const Vector3 change = clampMagnitude(current - targetIn, maxSpeed * smoothTime);
  const Vector3 target = current - change;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  // Must follow temp, which needs the old velocity. The new value is the input for the caller's
  // next step.
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;
  // Landing exactly on the target stops the spring instead of letting it swing past.
  if (dot(targetIn - current, output - targetIn) > 0.0f) {
    output = targetIn;
    velocity = zero();
  }
  return output;
}

Vector3 Vector3::anyPerpendicular(const Vector3& v) {
  // Crossing with the world axis least aligned with v keeps the result well conditioned.
  const float ax = std::fabs(v.x), ay = std::fabs(v.y), az = std::fabs(v.z);
  if (ax == 0.0f && ay == 0.0f && az == 0.0f) return right();
  // Ties go to the earlier axis. For (3, 1, 2) the y part is smallest, so up() is chosen.
  const Vector3 axis = (ax <= ay && ax <= az) ? right() : (ay <= az ? up() : forward());
  return cross(v, axis).normalized();
}

// Turns the direction at an even rate and interpolates the length separately: lengths 2 and 4 give
// 3 at t = 0.5.
Vector3 Vector3::slerp(const Vector3& a, const Vector3& b, float t) {
  t = math::clamp01(t);
  const float lengthA = a.magnitude();
  const float lengthB = b.magnitude();
  // A vector this short has no dependable direction, so the plain linear blend is used.
  if (lengthA <= 1e-5f || lengthB <= 1e-5f) return lerpUnclamped(a, b, t);
  const Vector3 dirA = a / lengthA;
  const Vector3 dirB = b / lengthB;
  const float cosine = math::clamp(dot(dirA, dirB), -1.0f, 1.0f);
  const float length = math::lerpUnclamped(lengthA, lengthB, t);
  Vector3 direction;
  // Nearly parallel: the sine of the angle is close to zero and would spoil the division in the
  // general case, while a normalized linear blend is almost the same.
  if (cosine > 0.9995f) {
    direction = lerpUnclamped(dirA, dirB, t).normalized();
  } else if (cosine < -0.9995f) {
    // Nearly opposite: the sine is again close to zero and the two directions no longer fix a
    // plane, so any perpendicular serves as the side to turn through, over half a circle.
    const Vector3 side = anyPerpendicular(dirA);
    const float turn = t * math::kPi;
    direction = dirA * std::cos(turn) + side * std::sin(turn);
  } else {
    const float omega = std::acos(cosine);
    const float sine = std::sin(omega);
    // These weights keep the result at unit length. At 90 degrees and t = 0.5 both are about
    // 0.707.
    direction = dirA * (std::sin((1.0f - t) * omega) / sine) + dirB * (std::sin(t * omega) / sine);
  }
  return direction * length;
}

void Vector3::orthoNormalize(Vector3& normal, Vector3& tangent) {
  // The normal is settled first because the projection of the tangent depends on it. The normal
  // keeps its direction and the tangent gives way.
  normal.normalize();
  if (normal == zero()) normal = up();
  tangent = projectOnPlane(tangent, normal).normalized();
  // Reached when the tangent was zero or parallel to the normal, which leaves nothing after the
  // projection.
  if (tangent == zero()) tangent = anyPerpendicular(normal);
}

std::ostream& operator<<(std::ostream& out, const Vector3& v) {
  return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace eng
