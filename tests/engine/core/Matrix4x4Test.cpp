/*
 * Checks the 4x4 matrix against independent calculations: quaternion rotation, hand-written
 * scale-rotate-translate and known projection corners. A shared table of poses drives the
 * rotation, inverse, TRS and decomposition tests. Vectors are columns multiplied on the right, so
 * the rightmost matrix of a product applies first. Views look along +z, and projections map depth
 * to -1..1.
 */
#include "engine/core/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"

namespace eng {
namespace {

struct Pose {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

// Besides the identity, the poses cover uneven scale, large angles and offsets, very small scale,
// and a negative x scale that mirrors the object.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
    {{-50, 3, 700}, {80, -120, 45}, {2, 0.5f, 3}},
    {{0.1f, -0.2f, 0.3f}, {300, 15, 190}, {0.01f, 0.02f, 0.05f}},
    {{5, 5, 5}, {0, 90, 0}, {-1, 2, 3}},
};

TEST(Matrix4x4Test, StorageIsColumnMajor) {
  const Matrix4x4 t = Matrix4x4::translate(Vector3(7, 8, 9));
  // Element (row, column) sits at m[column * 4 + row], so the translation in column 3 starts at
  // index 12.
  EXPECT_EQ(t.m[12], 7.0f);
  EXPECT_EQ(t.m[13], 8.0f);
  EXPECT_EQ(t.m[14], 9.0f);
  EXPECT_EQ(t(0, 3), 7.0f);
  EXPECT_EQ(t.getColumn(3), Vector4(7, 8, 9, 1));
  EXPECT_EQ(t.getRow(0), Vector4(1, 0, 0, 7));
  // Transposing moves the translation from the last column to the bottom row.
  EXPECT_EQ(t.transpose()(3, 0), 7.0f);
  EXPECT_TRUE(Matrix4x4().isIdentity());
}

TEST(Matrix4x4Test, RotationAgreesWithQuaternion) {
  const Vector3 vectors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, -2, 3.5f}};
  for (const Pose& pose : kPoses) {
    const Quaternion q = Quaternion::euler(pose.euler);
    const Matrix4x4 r = Matrix4x4::rotate(q);
    for (const Vector3& v : vectors) {
      EXPECT_EQ(r.multiplyVector(v), q * v) << pose.euler << " " << v;
      // A pure rotation has no translation, so transforming a point and a direction must agree.
      EXPECT_EQ(r.multiplyPoint(v), q * v) << pose.euler << " " << v;
    }
  }
}

TEST(Matrix4x4Test, InverseOfTRSGivesIdentity) {
  for (const Pose& pose : kPoses) {
    const Matrix4x4 m = Matrix4x4::TRS(pose.position, Quaternion::euler(pose.euler), pose.scale);
    const Matrix4x4 product = m.inverse() * m;
    for (int i = 0; i < 16; ++i)
      EXPECT_NEAR(product.m[i], Matrix4x4::identity().m[i], 1e-4f) << "element " << i << " of " << product;
    EXPECT_NEAR((m * m.inverse()).determinant(), 1.0f, 1e-4f);
  }
  // A zero scale axis makes the determinant 0, and such a matrix returns all zeros in place of an
  // inverse.
  EXPECT_EQ(Matrix4x4::scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Test, TRSTransformsScaleThenRotationThenTranslation) {
  for (const Pose& pose : kPoses) {
    const Quaternion q = Quaternion::euler(pose.euler);
    const Matrix4x4 m = Matrix4x4::TRS(pose.position, q, pose.scale);
    // Read from the right: scale, then rotate, then translate. Another order would change the
    // result for poses with uneven scale or an offset.
    const Matrix4x4 chained = Matrix4x4::translate(pose.position) * Matrix4x4::rotate(q) *
                              Matrix4x4::scale(pose.scale);
    const Vector3 p(0.5f, -1, 2);
    const Vector3 expected = pose.position + q * Vector3::scale(pose.scale, p);
    EXPECT_LT(Vector3::distance(m.multiplyPoint3x4(p), expected), 1e-3f);
    EXPECT_LT(Vector3::distance(chained.multiplyPoint(p), expected), 1e-3f);
    // Rotation and translation leave the determinant alone, so it is the product of the scales, 2
    // * 0.5 * 3 = 3 for the third pose. The tolerance grows with that product and has a small
    // floor for tiny scales.
    EXPECT_NEAR(m.determinant(), pose.scale.x * pose.scale.y * pose.scale.z,
                1e-4f * std::fabs(pose.scale.x * pose.scale.y * pose.scale.z) + 1e-6f);
  }
}

TEST(Matrix4x4Test, DecomposesTRS) {
  for (const Pose& pose : kPoses) {
    const Quaternion q = Quaternion::euler(pose.euler);
    const Matrix4x4 m = Matrix4x4::TRS(pose.position, q, pose.scale);
    EXPECT_EQ(m.position(), pose.position);
    // Column lengths alone would give 1 for the mirrored pose's x scale of -1. The sign has to be
    // recovered too, or the rotation below would not match.
    EXPECT_LT(Vector3::distance(m.lossyScale(), pose.scale), 1e-4f) << m.lossyScale();
    EXPECT_LT(Quaternion::angle(m.rotation(), q), 0.05f) << pose.euler;
  }
}

TEST(Matrix4x4Test, LookAtPlacesForwardTowardTarget) {
  // The matrix places an object in the world and is not a view matrix: local (0, 0, 2) lands 2
  // units from the eye towards the target, at (1, 1, 3).
  const Matrix4x4 m = Matrix4x4::lookAt(Vector3(1, 1, 1), Vector3(1, 1, 5));
  EXPECT_EQ(m.multiplyPoint3x4(Vector3(0, 0, 2)), Vector3(1, 1, 3));
  EXPECT_EQ(m.multiplyVector(Vector3::up()), Vector3::up());
}

TEST(Matrix4x4Test, PerspectiveMapsLeftHandedViewToGLClip) {
  const float fov = 60.0f, aspect = 2.0f, zNear = 0.5f, zFar = 100.0f;
  const Matrix4x4 p = Matrix4x4::perspective(fov, aspect, zNear, zFar);
  // Half the visible height at distance 1. It grows linearly, so at depth 10 the top edge is at
  // halfHeight * 10 and the right edge at aspect times that.
  const float halfHeight = std::tan(fov * 0.5f * math::kDeg2Rad);
  struct Case {
    Vector3 view;
    Vector3 ndc;
  };
  // The near plane maps to -1 and the far plane to 1. The edge cases are about x and y, so their
  // expected depth is taken from the matrix itself.
  const Case cases[] = {
      {{0, 0, zNear}, {0, 0, -1}},
      {{0, 0, zFar}, {0, 0, 1}},
      {{aspect * halfHeight * 10, 0, 10}, {1, 0, p.multiplyPoint({0, 0, 10}).z}},
      {{0, halfHeight * 10, 10}, {0, 1, p.multiplyPoint({0, 0, 10}).z}},
      {{-aspect * halfHeight * 4, -halfHeight * 4, 4}, {-1, -1, p.multiplyPoint({0, 0, 4}).z}},
  };
  for (const Case& c : cases) {
    const Vector3 ndc = p.multiplyPoint(c.view);
    EXPECT_LT(Vector3::distance(ndc, c.ndc), 1e-4f) << c.view << " -> " << ndc;
  }
  // Points in front of the camera need a positive w, or clipping would discard them.
  EXPECT_GT((p * Vector4(0, 0, 10, 1)).w, 0.0f);
  // Depth grows with distance, so the usual less-than depth test keeps nearer surfaces.
  EXPECT_LT(p.multiplyPoint({0, 0, 5}).z, p.multiplyPoint({0, 0, 6}).z);
}

TEST(Matrix4x4Test, OrthoMapsBoxToClipCube) {
  // Depth keeps its direction here: z = -1 maps to -1 and z = 1 to 1.
  const Matrix4x4 o = Matrix4x4::ortho(0, 1920, 0, 1080, -1, 1);
  EXPECT_EQ(o.multiplyPoint({0, 0, -1}), Vector3(-1, -1, -1));
  EXPECT_EQ(o.multiplyPoint({1920, 1080, 1}), Vector3(1, 1, 1));
  EXPECT_EQ(o.multiplyPoint({960, 540, 0}), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace eng
