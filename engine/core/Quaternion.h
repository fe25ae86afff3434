#pragma once
// Rotation quaternion in the engine's left-handed frame (x right, y up, z forward). Angles are in
// degrees. A positive angle about an axis turns clockwise when looking along the axis: a positive
// yaw (about +y) turns forward into right, a positive pitch (about +x) turns forward into down, a
// positive roll (about +z) turns right into up.

#include <iosfwd>

#include "engine/core/Vector3.h"

namespace eng {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  // The identity rotation.
  constexpr Quaternion() = default;
  constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Rotates about z first, then x, then y, each about the fixed world axes (q = qy * qx * qz).
  static Quaternion euler(float xDeg, float yDeg, float zDeg);
  static Quaternion euler(const Vector3& degrees);
  // The angles of `euler` that give this rotation, each in [0, 360). Pitch (x) comes back in
  // [0, 90] or [270, 360). At a pitch of +-90 degrees yaw and roll are indistinguishable; the
  // whole turn is reported as yaw and roll is 0.
  Vector3 eulerAngles() const;

  // A zero axis gives the identity.
  static Quaternion angleAxis(float degrees, const Vector3& axis);
  // angle in [0, 360] degrees and a unit axis; the identity gives 0 about right().
  void toAngleAxis(float& degrees, Vector3& axis) const;
  // The rotation whose forward is `forward` and whose up lies in the plane of forward and `up`.
  // Zero forward gives the identity; forward parallel to up still gives a rotation with that
  // forward (the shortest turn from world forward).
  static Quaternion lookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
  // The shortest rotation turning direction `from` into direction `to`.
  static Quaternion fromToRotation(const Vector3& from, const Vector3& to);
  // The rotation whose local axes map to the given world directions; they must be orthonormal.
  static Quaternion fromBasis(const Vector3& right, const Vector3& up, const Vector3& forward);

  Quaternion inverse() const;
  // Unit length; a (nearly) zero quaternion gives the identity.
  Quaternion normalized() const;
  void normalize() { *this = normalized(); }

  static constexpr float dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees of the rotation taking a to b, 0..180.
  static float angle(const Quaternion& a, const Quaternion& b);
  // Spherical interpolation along the shorter arc; t is clamped to 0..1.
  static Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion slerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter arc; t is clamped to 0..1.
  static Quaternion lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion lerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns `from` toward `to` by at most maxDegrees, landing on `to` when closer.
  static Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
};

using Quat = Quaternion;

// a * b applies b first, then a.
Quaternion operator*(const Quaternion& a, const Quaternion& b);
// Rotates v.
Vector3 operator*(const Quaternion& q, const Vector3& v);
// Approximate: dot(a, b) > 1 - 1e-6 (q and -q, the same rotation, do not compare equal).
bool operator==(const Quaternion& a, const Quaternion& b);
inline bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, const Quaternion& q);

}  // namespace eng
