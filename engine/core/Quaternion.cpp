/*
 * Builds, converts, blends and applies rotations held as float quaternions. Angles enter through
 * half-angle sines and cosines, while directions go through lookRotation, which uses fromBasis or,
 * when up gives no side axis, fromToRotation. The clamped blends forward to the unclamped ones,
 * and rotateTowards turns a limit in degrees into a blend factor. The product operator does not
 * renormalise, so long chains of products need normalized() to stop rounding drift.
 */
#include "engine/core/Quaternion.h"

#include <cmath>
#include <ostream>

#include "engine/core/Math.h"

namespace eng {
namespace {

float wrapDegrees360(float degrees) {
  // fmod keeps the sign of its input, so -450 gives -90 and the next step lifts it to 270.
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // A tiny negative angle wraps to exactly 360 in float; report it as 0.
  if (wrapped >= 360.0f) wrapped = 0.0f;
  return wrapped;
}

}  // namespace

Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
  const float hx = xDeg * math::kDeg2Rad * 0.5f;
  const float hy = yDeg * math::kDeg2Rad * 0.5f;
  const float hz = zDeg * math::kDeg2Rad * 0.5f;
  const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
  const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
  const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
  // The rightmost factor acts first, so changing this order also invalidates the matrix terms used
  // in eulerAngles.
  return qy * qx * qz;
}

Quaternion Quaternion::euler(const Vector3& degrees) { return euler(degrees.x, degrees.y, degrees.z); }

Vector3 Quaternion::eulerAngles() const {
  // The matrix formulas below hold only for unit length.
  const Quaternion q = normalized();
  // The rotation matrix of qy * qx * qz has m12 = -sin(x), (m02, m22) = cos(x) * (sin y, cos y) and
  // (m10, m11) = cos(x) * (sin z, cos z).
  const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
  const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
  const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  // The root is never negative, which selects the solution with pitch between -90 and 90 degrees
  // before wrapping.
  const float cosX = std::sqrt(m02 * m02 + m22 * m22);
  const float pitch = std::atan2(-m12, cosX);
  float yaw = 0.0f;
  float roll = 0.0f;
  // Below this cos(x) the yaw and roll terms drown in rounding noise of a float quaternion.
  constexpr float kGimbalLock = 1e-3f;
  if (cosX > kGimbalLock) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    // With roll 0 the first column is (cos y, 0, -sin y).
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    // Near the pole only a combination of yaw and roll survives. At pitch 90, yaw 30 with roll 10
    // comes back as yaw 20 with roll 0.
    yaw = std::atan2(-m20, m00);
  }
  return {wrapDegrees360(pitch * math::kRad2Deg), wrapDegrees360(yaw * math::kRad2Deg),
          wrapDegrees360(roll * math::kRad2Deg)};
}

Quaternion Quaternion::angleAxis(float degrees, const Vector3& axis) {
  const Vector3 unit = axis.normalized();
  if (unit == Vector3::zero()) return identity();
  const float half = degrees * math::kDeg2Rad * 0.5f;
  const float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::toAngleAxis(float& degrees, Vector3& axis) const {
  const Quaternion q = normalized();
  // Rounding can push w just past 1, where acos would return NaN.
  const float w = math::clamp(q.w, -1.0f, 1.0f);
  degrees = 2.0f * std::acos(w) * math::kRad2Deg;
  const float s = std::sqrt(1.0f - w * w);
  // With almost no sine left, the axis would come from dividing noise by nearly zero, so a fixed
  // one is reported.
  if (s < 1e-6f) {
    axis = Vector3::right();
  } else {
    axis = Vector3(q.x / s, q.y / s, q.z / s).normalized();
  }
}

Quaternion Quaternion::fromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
  // Columns r, u, f of the rotation matrix; Shepperd's method picks the largest diagonal term to
  // keep the square root away from zero.
  const float m00 = r.x, m10 = r.y, m20 = r.z;
  const float m01 = u.x, m11 = u.y, m21 = u.z;
  const float m02 = f.x, m12 = f.y, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // In each branch s is four times the component stored as 0.25 * s, and the others follow from
  // sums or differences of off-diagonal terms. The identity has trace 3, so s = 4 and w = 1; a
  // half turn about y has trace -1 and takes the m11 branch, giving y = 1.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion Quaternion::lookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  const Vector3 r = Vector3::cross(up, f).normalized();
  // Up parallel to forward leaves no side axis, so the turn from world forward decides the roll.
  if (r == Vector3::zero()) return fromToRotation(Vector3::forward(), f);
  // Up is rebuilt from f and r because the caller's up need not be perpendicular to forward, and
  // fromBasis needs orthonormal axes.
  return fromBasis(r, Vector3::cross(f, r), f);
}

Quaternion Quaternion::fromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  const float cosine = Vector3::dot(a, b);
  if (cosine >= 1.0f - 1e-6f) return identity();
  // Opposite directions have a vanishing cross product, so a half turn about some perpendicular
  // axis is used instead.
  if (cosine <= -1.0f + 1e-6f) return angleAxis(180.0f, Vector3::anyPerpendicular(a));
  // For unit vectors, (a x b, 1 + a.b) is the half-angle rotation up to its length.
  const Vector3 axis = Vector3::cross(a, b);
  // For a 90 degree turn the axis part has length 1 and w is 1; normalising gives 0.707 for both,
  // the sine and cosine of 45 degrees.
  return Quaternion(axis.x, axis.y, axis.z, 1.0f + cosine).normalized();
}

Quaternion Quaternion::inverse() const {
  // Dividing the conjugate by the squared length also inverts non-unit quaternions: (0, 0, 0, 2)
  // gives w = 2 / 4 = 0.5.
  const float n = dot(*this, *this);
  if (n < math::kEpsilon) return identity();
  return {-x / n, -y / n, -z / n, w / n};
}

Quaternion Quaternion::normalized() const {
  const float length = std::sqrt(dot(*this, *this));
  if (length < 1e-20f) return identity();
  return {x / length, y / length, z / length, w / length};
}

float Quaternion::angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value makes q and -q count as the same rotation, and the minimum keeps acos in
  // its domain.
  const float d = math::min(std::fabs(dot(a, b)), 1.0f);
  // Angles below roughly 0.16 degrees become exactly 0, the value rotateTowards tests before
  // dividing.
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * math::kRad2Deg;
}

Quaternion Quaternion::slerp(const Quaternion& a, const Quaternion& b, float t) {
  return slerpUnclamped(a, b, math::clamp01(t));
}

Quaternion Quaternion::slerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
  Quaternion b = bIn;
  float cosine = dot(a, b);
  if (cosine < 0.0f) {
    // Negating all four components keeps the rotation but moves b to the nearer side, so the blend
    // takes the shorter arc.
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  // Close inputs make sine approach 0 in the divisions below, and over so small an arc the linear
  // blend is nearly identical.
  if (cosine > 0.9995f) return lerpUnclamped(a, b, t);
  const float theta = std::acos(math::min(cosine, 1.0f));
  const float sine = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sine;
  const float wb = std::sin(t * theta) / sine;
  return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
      .normalized();
}

Quaternion Quaternion::lerp(const Quaternion& a, const Quaternion& b, float t) {
  return lerpUnclamped(a, b, math::clamp01(t));
}

Quaternion Quaternion::lerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
  // The sign does the same job as the negation in slerpUnclamped, choosing the shorter arc.
  const float s = dot(a, bIn) < 0.0f ? -1.0f : 1.0f;
  const float u = 1.0f - t;
  return Quaternion(a.x * u + bIn.x * s * t, a.y * u + bIn.y * s * t, a.z * u + bIn.z * s * t,
                    a.w * u + bIn.w * s * t)
      .normalized();
}

Quaternion Quaternion::rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float total = angle(from, to);
  if (total == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 prevents overshoot, while a
  // negative limit gives a negative t and turns away from the target.
  return slerpUnclamped(from, to, math::min(1.0f, maxDegrees / total));
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Expands q * v * inverse(q) into two cross products, which is valid only for unit q. A 90 degree
// yaw on (0, 0, 1) has t = (1.414, 0, 0); adding q.w * t = (1, 0, 0) and cross(u, t) = (0, 0, -1)
// gives (1, 0, 0).
Vector3 operator*(const Quaternion& q, const Vector3& v) {
  const Vector3 u(q.x, q.y, q.z);
  const Vector3 t = 2.0f * Vector3::cross(u, v);
  return v + q.w * t + Vector3::cross(u, t);
}

// The dot product grows with length, so this measures closeness of rotation only for unit
// quaternions.
bool operator==(const Quaternion& a, const Quaternion& b) {
  return Quaternion::dot(a, b) > 1.0f - 1e-6f;
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
  return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace eng
