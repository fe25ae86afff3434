#pragma once
// 4x4 float matrix acting on column vectors (p' = M * p), stored column-major: element (row, col)
// is m[col * 4 + row], the layout glUniformMatrix4fv takes with transpose = GL_FALSE. World and
// view matrices live in the engine's left-handed frame (x right, y up, z forward); only the
// projections below leave it.

#include <iosfwd>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace eng {

struct Matrix4x4 {
  // Identity unless filled.
  float m[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

  constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
  constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

  static Matrix4x4 identity();
  static Matrix4x4 zero();
  static Matrix4x4 translate(const Vector3& v);
  static Matrix4x4 rotate(const Quaternion& q);
  static Matrix4x4 scale(const Vector3& v);
  // Translation * rotation * scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  // The world-from-local matrix of an object at `from` whose forward points at `to` (a model
  // matrix, not a view matrix: invert it to look through it).
  static Matrix4x4 lookAt(const Vector3& from, const Vector3& to, const Vector3& up = Vector3::up());

  // Projections from our view space (camera at the origin looking down +z, x right, y up,
  // left-handed) to OpenGL clip space (x, y, z in -w..w, z = -w at the near plane and +w at the far
  // plane). OpenGL's usual view space is right-handed and looks down -z; taking w = +z_view here
  // instead of -z_view is the single place where our handedness meets OpenGL's, so view matrices
  // are plain inverses of camera world matrices and no axis is mirrored anywhere else.
  // fovYDeg is the full vertical field of view in degrees; zNear and zFar are distances (> 0).
  static Matrix4x4 perspective(float fovYDeg, float aspect, float zNear, float zFar);
  // Box left..right, bottom..top, zNear..zFar (view-space units) to the clip cube, w = 1.
  static Matrix4x4 ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  // General inverse; a singular matrix gives zero().
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;
  bool isIdentity() const;

  Vector4 getColumn(int index) const;
  void setColumn(int index, const Vector4& column);
  Vector4 getRow(int index) const;
  void setRow(int index, const Vector4& row);

  // Transforms a point including the projective divide by w (skipped when w is 0).
  Vector3 multiplyPoint(const Vector3& p) const;
  // Transforms a point by the upper 3x4 part (affine matrices: faster, no divide).
  Vector3 multiplyPoint3x4(const Vector3& p) const;
  // Transforms a direction by the upper-left 3x3 part (no translation).
  Vector3 multiplyVector(const Vector3& v) const;

  // Decomposition of an affine TRS matrix. position: the translation column.
  Vector3 position() const;
  // The rotation of the normalised basis columns; a mirrored basis has its x column flipped
  // (matching the negative x of lossyScale).
  Quaternion rotation() const;
  // Lengths of the basis columns; x is negative when the basis is mirrored. Lossy: skew and
  // non-uniform scale under rotation cannot be represented.
  Vector3 lossyScale() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
// Approximate, column by column as Vector4.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

}  // namespace eng
