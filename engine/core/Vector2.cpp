/*
 * Implements the vector operations that need square roots, trigonometry or the math helpers. Most
 * functions return new values; smoothDamp also updates the velocity passed by reference, which the
 * caller keeps from one call to the next. Lengths are compared squared where possible, and roots
 * are taken only when a division needs them.
 */
#include "engine/core/Vector2.h"

#include <cmath>
#include <ostream>

#include "engine/core/Math.h"

namespace eng {

Vector2 Vector2::positiveInfinity() { return {math::kInfinity, math::kInfinity}; }
Vector2 Vector2::negativeInfinity() { return {-math::kInfinity, -math::kInfinity}; }

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
  const float length = magnitude();
  return length > 1e-5f ? *this / length : zero();
}

float Vector2::distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::lerp(Vector2 a, Vector2 b, float t) { return lerpUnclamped(a, b, math::clamp01(t)); }

Vector2 Vector2::moveTowards(Vector2 current, Vector2 target, float maxDistance) {
  const Vector2 toTarget = target - current;
  const float sqrDistance = toTarget.sqrMagnitude();
  // The zero test prevents a division by zero below. A negative maxDistance skips the landing test
  // and moves away from the target. From (0, 0) to (3, 4) with 2, 25 > 4, so the result is (1.2,
  // 1.6).
  if (sqrDistance == 0.0f || (maxDistance >= 0.0f && sqrDistance <= maxDistance * maxDistance))
    return target;
  return current + toTarget / std::sqrt(sqrDistance) * maxDistance;
}

float Vector2::angle(Vector2 from, Vector2 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1, where acos would return NaN.
  const float cosine = math::clamp(dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * math::kRad2Deg;
}

float Vector2::signedAngle(Vector2 from, Vector2 to) {
  return angle(from, to) * math::sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::clampMagnitude(Vector2 v, float maxLength) {
  const float sqrLength = v.sqrMagnitude();
  if (sqrLength <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrLength) * maxLength;
}

Vector2 Vector2::reflect(Vector2 direction, Vector2 normal) {
  // With direction (1, -1) and normal (0, 1) the dot product is -1, so (0, 2) is added and the
  // result is (1, 1).
  return direction - 2.0f * dot(normal, direction) * normal;
}

Vector2 Vector2::smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  smoothTime = math::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Polynomial approximation of exp(-x), which stays between 0 and 1 for any non-negative x.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector2 originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  const Vector2 change = clampMagnitude(current - target, maxChange);
  // Limiting the distance to maxSpeed * smoothTime limits the speed; the spring then aims at this
  // nearer point.
  target = current - change;
  const Vector2 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector2 output = target + (change + temp) * decay;
  // Positive once the output lies beyond the real target as seen from the start.
  if (dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = zero();
  }
  return output;
}

std::ostream& operator<<(std::ostream& out, Vector2 v) {
  return out << '(' << v.x << ", " << v.y << ')';
}

}  // namespace eng
