/*
 * Builds, combines and takes apart 4x4 transforms that act on column vectors, with the translation
 * in column 3 and rotation and scale in the upper-left 3x3. Elements are reached by (row, column),
 * and a default-constructed matrix is the identity, which the simple builders rely on when they
 * set only a few elements. TRS composes position, rotation and scale; position, rotation and
 * lossyScale read them back from the columns. The two elimination routines work in double on a
 * local copy, so the matrix itself is not changed.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>
#include <ostream>
#include <utility>

#include "engine/core/Math.h"

namespace eng {
namespace {

Matrix4x4 fromRows(const Vector4& r0, const Vector4& r1, const Vector4& r2, const Vector4& r3) {
  Matrix4x4 out;
  out.setRow(0, r0);
  out.setRow(1, r1);
  out.setRow(2, r2);
  out.setRow(3, r3);
  return out;
}

// Determinant of the upper-left 3x3 only. Its sign tells whether the axes are mirrored, whatever
// the translation.
float det3(const Matrix4x4& a) {
  return a(0, 0) * (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) -
         a(0, 1) * (a(1, 0) * a(2, 2) - a(1, 2) * a(2, 0)) +
         a(0, 2) * (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0));
}

}  // namespace

Matrix4x4 Matrix4x4::identity() { return Matrix4x4{}; }

Matrix4x4 Matrix4x4::zero() {
  Matrix4x4 out;
  // The fresh matrix starts as the identity, so its diagonal has to be cleared.
  for (float& e : out.m) e = 0.0f;
  return out;
}

Matrix4x4 Matrix4x4::translate(const Vector3& v) {
  Matrix4x4 out;
  out(0, 3) = v.x;
  out(1, 3) = v.y;
  out(2, 3) = v.z;
  return out;
}

Matrix4x4 Matrix4x4::rotate(const Quaternion& rotation) {
  // The formula below holds for unit quaternions; other lengths would mix scaling or skew into the
  // result.
  const Quaternion q = rotation.normalized();
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  // A quarter turn about z has z = w = 0.7071, so zz = wz = 0.5; the first row becomes (0, -1, 0)
  // and the second (1, 0, 0), which takes the x axis to y.
  return fromRows({1.0f - 2.0f * (yy + zz), 2.0f * (xy - wz), 2.0f * (xz + wy), 0.0f},
                  {2.0f * (xy + wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz - wx), 0.0f},
                  {2.0f * (xz - wy), 2.0f * (yz + wx), 1.0f - 2.0f * (xx + yy), 0.0f},
                  {0.0f, 0.0f, 0.0f, 1.0f});
}

Matrix4x4 Matrix4x4::scale(const Vector3& v) {
  Matrix4x4 out;
  out(0, 0) = v.x;
  out(1, 1) = v.y;
  out(2, 2) = v.z;
  return out;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scaling) {
  Matrix4x4 out = rotate(rotation);
  // Scaling the columns equals rotate * scale without a full product, so a point is scaled first,
  // then rotated, then moved.
  for (int row = 0; row < 3; ++row) {
    out(row, 0) *= scaling.x;
    out(row, 1) *= scaling.y;
    out(row, 2) *= scaling.z;
  }
  out(0, 3) = position.x;
  out(1, 3) = position.y;
  out(2, 3) = position.z;
  return out;
}

Matrix4x4 Matrix4x4::lookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  // This is the pose of an object standing at from, mapping local to outer space; a view matrix
  // would be its inverse.
  return TRS(from, Quaternion::lookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::perspective(float fovYDeg, float aspect, float zNear, float zFar) {
  const float focal = 1.0f / std::tan(fovYDeg * math::kDeg2Rad * 0.5f);
  const float depth = zFar - zNear;
  // The last row copies z into w, so the later divide shrinks distant points and visible points
  // have positive z. Depth runs from -1 at zNear to 1 at zFar: with 1 and 3 the third row is 2z -
  // 3, giving -1 / 1 and 3 / 3. The planes must differ and aspect must not be zero.
  return fromRows({focal / aspect, 0.0f, 0.0f, 0.0f},
                  {0.0f, focal, 0.0f, 0.0f},
                  {0.0f, 0.0f, (zFar + zNear) / depth, -2.0f * zFar * zNear / depth},
                  {0.0f, 0.0f, 1.0f, 0.0f});
}

Matrix4x4 Matrix4x4::ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  const float width = right - left;
  const float height = top - bottom;
  const float depth = zFar - zNear;
  // Each axis maps its range to -1..1: left 0 and right 10 give 0.2x - 1. Opposite bounds must
  // differ, or the division is by zero.
  return fromRows({2.0f / width, 0.0f, 0.0f, -(right + left) / width},
                  {0.0f, 2.0f / height, 0.0f, -(top + bottom) / height},
                  {0.0f, 0.0f, 2.0f / depth, -(zFar + zNear) / depth},
                  {0.0f, 0.0f, 0.0f, 1.0f});
}

Matrix4x4 Matrix4x4::inverse() const {
  // Gauss-Jordan elimination with partial pivoting, in double so that near-singular TRS chains
  // keep their precision.
  double a[4][8];
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      a[r][c] = (*this)(r, c);
      // The right half starts as the identity and receives the same row operations as the left, so
      // it ends as the inverse.
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  }
  for (int col = 0; col < 4; ++col) {
    // Taking the largest remaining entry in the column as pivot keeps the factors small and limits
    // rounding error.
    int pivot = col;
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    // No usable pivot means the matrix is singular, and the caller gets the zero matrix instead of
    // infinities.
    if (std::fabs(a[pivot][col]) < 1e-30) return zero();
    if (pivot != col)
      for (int c = 0; c < 8; ++c) std::swap(a[col][c], a[pivot][c]);
    const double scaleRow = 1.0 / a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] *= scaleRow;
    for (int r = 0; r < 4; ++r) {
      // The pivot row must be skipped, or it would subtract itself to zero. Unlike determinant,
      // this clears the rows above as well as below.
      if (r == col || a[r][col] == 0.0) continue;
      const double factor = a[r][col];
      for (int c = 0; c < 8; ++c) a[r][c] -= factor * a[col][c];
    }
  }
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out(r, c) = static_cast<float>(a[r][c + 4]);
  return out;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out(r, c) = (*this)(c, r);
  return out;
}

float Matrix4x4::determinant() const {
  double a[4][4];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) a[r][c] = (*this)(r, c);
  // Elimination leaves a triangular matrix whose determinant is the product of its pivots.
  // Subtracting a multiple of one row from another does not change it, but each row swap flips the
  // sign.
  double det = 1.0;
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    // A column with no nonzero pivot makes the determinant zero, and leaving here also avoids
    // dividing by that pivot.
    if (a[pivot][col] == 0.0) return 0.0f;
    if (pivot != col) {
      for (int c = 0; c < 4; ++c) std::swap(a[col][c], a[pivot][c]);
      det = -det;
    }
    det *= a[col][col];
    for (int r = col + 1; r < 4; ++r) {
      const double factor = a[r][col] / a[col][col];
      for (int c = col; c < 4; ++c) a[r][c] -= factor * a[col][c];
    }
  }
  return static_cast<float>(det);
}

bool Matrix4x4::isIdentity() const { return *this == identity(); }

Vector4 Matrix4x4::getColumn(int index) const {
  return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

void Matrix4x4::setColumn(int index, const Vector4& column) {
  for (int r = 0; r < 4; ++r) (*this)(r, index) = column[r];
}

Vector4 Matrix4x4::getRow(int index) const {
  return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::setRow(int index, const Vector4& row) {
  for (int c = 0; c < 4; ++c) (*this)(index, c) = row[c];
}

Vector3 Matrix4x4::multiplyPoint(const Vector3& p) const {
  const Vector4 h = *this * Vector4(p, 1.0f);
  // A zero w has no finite point to divide down to, so the undivided coordinates are returned.
  if (h.w == 0.0f) return h.toVector3();
  return h.toVector3() / h.w;
}

// Leaves out the last row and the divide, so it matches multiplyPoint only when that row is 0, 0,
// 0, 1; use multiplyPoint for projections.
Vector3 Matrix4x4::multiplyPoint3x4(const Vector3& p) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
          a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
          a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaves out column 3, so translation has no effect on a direction; rotation and scale still
// apply, and the length may change.
Vector3 Matrix4x4::multiplyVector(const Vector3& v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Vector3 Matrix4x4::position() const { return {(*this)(0, 3), (*this)(1, 3), (*this)(2, 3)}; }

Quaternion Matrix4x4::rotation() const {
  Vector3 right = getColumn(0).toVector3().normalized();
  const Vector3 up = getColumn(1).toVector3().normalized();
  const Vector3 forward = getColumn(2).toVector3().normalized();
  // A mirrored basis cannot be expressed as a rotation, so one axis is flipped first. lossyScale
  // puts its minus sign on the same axis, so the two must change together.
  if (det3(*this) < 0.0f) right = -right;
  return Quaternion::fromBasis(right, up, forward);
}

Vector3 Matrix4x4::lossyScale() const {
  Vector3 s(getColumn(0).toVector3().magnitude(), getColumn(1).toVector3().magnitude(),
            getColumn(2).toVector3().magnitude());
  // Column lengths lose their signs, and the determinant only shows that an odd number of axes is
  // mirrored. A scale of (1, -2, 1) therefore reads back as (-1, 2, 1), which together with
  // rotation() still rebuilds the same matrix.
  if (det3(*this) < 0.0f) s.x = -s.x;
  return s;
}

// In a * b the right-hand matrix acts first on a vector, so a parent transform belongs on the
// left.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a(r, k) * b(k, c);
      out(r, c) = sum;
    }
  }
  return out;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
          a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  // Columns are compared through Vector4's own operator, so that operator decides what counts as
  // equal here and in isIdentity.
  for (int c = 0; c < 4; ++c)
    if (a.getColumn(c) != b.getColumn(c)) return false;
  return true;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& a) {
  // Prints row by row with semicolons between rows, so the translation shows as the last number of
  // the first three.
  out << '[';
  for (int r = 0; r < 4; ++r) {
    if (r > 0) out << "; ";
    out << a(r, 0) << ' ' << a(r, 1) << ' ' << a(r, 2) << ' ' << a(r, 3);
  }
  return out << ']';
}

}  // namespace eng
