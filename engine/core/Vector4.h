/*
 * A plain value type whose arithmetic is constexpr and inline, while lengths, clamped
 * interpolation and printing are only declared here. All four components take part equally, so the
 * w of a point adds to its length, distances and dot products. Binary operators return new values;
 * the compound ones change the left side and return it. Equality builds on subtraction and
 * sqrMagnitude, so it is a tolerance test and not transitive.
 */
#pragma once
// 4-D vector of floats: homogeneous points (w = 1) and directions (w = 0), matrix rows and
// columns, shader parameters.

#include <cassert>
#include <iosfwd>

#include "engine/core/Vector3.h"

namespace eng {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  // Three floats give w = 0, a direction; a point needs its 1 passed.
  constexpr Vector4(float xValue, float yValue, float zValue, float wValue = 0.0f)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}
  // Explicit, so a Vector3 can't turn into a direction unnoticed where a point is meant.
  constexpr explicit Vector4(const Vector3& v, float wValue = 0.0f) : x(v.x), y(v.y), z(v.z), w(wValue) {}
  constexpr explicit Vector4(Vector2 v, float zValue = 0.0f, float wValue = 0.0f)
      : x(v.x), y(v.y), z(zValue), w(wValue) {}

  // Drops w (no perspective divide).
  constexpr Vector3 toVector3() const { return {x, y, z}; }
  // Drops z and w.
  constexpr Vector2 toVector2() const { return {x, y}; }

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // 0 is x, 1 is y, 2 is z, 3 is w.
  constexpr float& operator[](int i) {
    // With NDEBUG the assert is gone, and an index out of range then reaches w.
    assert(i >= 0 && i < 4);
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 4);
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }

  float magnitude() const;
  // w counts too: (3, 4, 0, 1) gives 26, not 25.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  // Unit vector in the same direction; zero when the length is 1e-5 or less.
  Vector4 normalized() const;
  // A vector too short to normalize becomes zero rather than keeping its value.
  void normalize() { *this = normalized(); }

  constexpr Vector4& operator+=(const Vector4& o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
  constexpr Vector4& operator-=(const Vector4& o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
  constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
  constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }

  static constexpr float dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float distance(const Vector4& a, const Vector4& b);
  // t is clamped to 0..1.
  static Vector4 lerp(const Vector4& a, const Vector4& b, float t);
  // t outside 0..1 extrapolates: from 2 to 6 with t = 1.5 gives 8.
  static constexpr Vector4 lerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  // Lands exactly on target once it is within maxDistance, so repeated calls end there.
  static Vector4 moveTowards(const Vector4& current, const Vector4& target, float maxDistance);
  // Gives zero when onNormal is nearly zero; it need not be unit length.
  static Vector4 project(const Vector4& v, const Vector4& onNormal);
  static constexpr Vector4 scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  // Chosen per component, so the result may equal neither input: (1, 5, 0, 0) and (3, 2, 0, 0)
  // give (1, 2, 0, 0).
  static constexpr Vector4 min(const Vector4& a, const Vector4& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
  }
  static constexpr Vector4 max(const Vector4& a, const Vector4& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
  }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(const Vector4& v) { return {-v.x, -v.y, -v.z, -v.w}; }
// Component-wise.
constexpr Vector4 operator*(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
constexpr Vector4 operator/(const Vector4& a, const Vector4& b) { return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w}; }
constexpr Vector4 operator*(const Vector4& v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, const Vector4& v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator/(const Vector4& v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
// Approximate: squared distance below 1e-10.
constexpr bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < 1e-10f; }
// True for a vector with a NaN component even against itself, since NaN fails the tolerance test.
constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, const Vector4& v);

}  // namespace eng
