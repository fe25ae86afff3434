/*
 * Checks 3D vector maths against hand-worked values: axis handedness, normalising, angles,
 * projection, interpolation and damping. Many checks compare vectors with EXPECT_EQ, which uses
 * the tolerant == that EqualityIsApproximate pins, so a match does not prove that the bits are
 * equal. Where the right answer is not unique, the tests check only length and perpendicularity.
 */
#include "engine/core/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"

namespace eng {
namespace {

TEST(Vector3Test, CrossFollowsLeftHandedAxes) {
  // Right cross up gives forward, and the other two lines go round the same cycle. Swapping the
  // operands would flip the sign.
  EXPECT_EQ(Vector3::cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::cross(Vector3::forward(), Vector3::right()), Vector3::up());
  EXPECT_EQ(Vector3::cross(Vector3(1, 0, 0), Vector3(0, 1, 0)), Vector3(0, 0, 1));
}

TEST(Vector3Test, NormalizingTinyVectorsGivesZero) {
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
  // A length of about 1e-5 still counts as zero, while twice that normalises to a full unit
  // vector.
  EXPECT_EQ(Vector3(1e-5f, 0, 0).normalized(), Vector3::zero());
  EXPECT_EQ(Vector3(2e-5f, 0, 0).normalized(), Vector3::right());
  Vector3 v(0, 3, 4);
  v.normalize();
  EXPECT_EQ(v, Vector3(0, 0.6f, 0.8f));
  EXPECT_FLOAT_EQ(Vector3(0, 3, 4).magnitude(), 5.0f);
}

TEST(Vector3Test, EqualityIsApproximate) {
  // A difference of about 1e-6 is equal and one of 1e-4 is not, so the tolerance lies somewhere
  // between them.
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
}

TEST(Vector3Test, AnglesInDegrees) {
  EXPECT_FLOAT_EQ(Vector3::angle(Vector3::forward(), Vector3::right()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::angle(Vector3::forward(), Vector3::back()), 180.0f);
  EXPECT_FLOAT_EQ(Vector3::angle(Vector3(2, 0, 2), Vector3::forward()), 45.0f);
  EXPECT_EQ(Vector3::angle(Vector3::zero(), Vector3::forward()), 0.0f);
  // The two are perpendicular, but the product of their squared lengths is only about 1e-32, so
  // the angle is reported as 0 and not 90.
  EXPECT_EQ(Vector3::angle(Vector3(1e-8f, 0, 0), Vector3(0, 1e-8f, 0)), 0.0f);
  // The sign is taken about the axis: turning from forward to right about up is positive, and
  // turning to left is negative.
  EXPECT_FLOAT_EQ(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::signedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
}

TEST(Vector3Test, ProjectionsAndReflection) {
  const Vector3 v(3, 4, 5);
  // The target need not be a unit vector: dot 8 over squared length 4 gives 2, and 2 * (0, 2, 0)
  // is (0, 4, 0).
  EXPECT_EQ(Vector3::project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0));
  EXPECT_EQ(Vector3::project(v, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::projectOnPlane(v, Vector3::up()), Vector3(3, 0, 5));
  // v - 2 * dot * normal with a dot of -1 adds twice up, so only the y part flips.
  EXPECT_EQ(Vector3::reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector3::clampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2));
  EXPECT_EQ(Vector3::clampMagnitude(Vector3(0, 1, 0), 2), Vector3(0, 1, 0));
}

TEST(Vector3Test, InterpolationAndMoveTowards) {
  EXPECT_EQ(Vector3::lerp(Vector3::zero(), Vector3(2, 4, 6), 0.5f), Vector3(1, 2, 3));
  // lerp clamps t to 1, while lerpUnclamped goes on past the end.
  EXPECT_EQ(Vector3::lerp(Vector3::zero(), Vector3(2, 4, 6), 3.0f), Vector3(2, 4, 6));
  EXPECT_EQ(Vector3::lerpUnclamped(Vector3::zero(), Vector3(2, 4, 6), 2.0f), Vector3(4, 8, 12));
  EXPECT_EQ(Vector3::moveTowards(Vector3::zero(), Vector3(0, 0, 10), 3), Vector3(0, 0, 3));
  // A step longer than the remaining distance stops at the target.
  EXPECT_EQ(Vector3::moveTowards(Vector3::zero(), Vector3(0, 0, 10), 30), Vector3(0, 0, 10));

  // The length is interpolated along with the direction: halfway between 1 and 3 is 2.
  const Vector3 half = Vector3::slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f);
  EXPECT_EQ(half, Vector3(1, 0, 1).normalized() * 2.0f);
  // Opposite vectors do not define a plane to turn in, so any perpendicular direction is accepted
  // at the halfway point.
  const Vector3 opposite = Vector3::slerp(Vector3::forward(), Vector3::back(), 0.5f);
  EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::dot(opposite, Vector3::forward()), 0.0f, 1e-5f);
}

TEST(Vector3Test, SmoothDampConvergesWithoutOvershoot) {
  const Vector3 start(1, 2, 3);
  const Vector3 target(-4, 6, 10);
  const Vector3 direction = (target - start).normalized();
  // A smooth time of zero is included because the formula would otherwise divide by it.
  const float smoothTimes[] = {0.0f, 0.05f, 0.3f, 1.0f};
  // The steps range from smooth 120 Hz to a long hitch, since a large step against a short smooth
  // time is where overshoot is likeliest.
  const float frames[] = {1.0f / 120.0f, 0.02f, 0.1f, 0.333f};
  for (float smoothTime : smoothTimes) {
    for (float dt : frames) {
      SCOPED_TRACE(testing::Message() << "smoothTime " << smoothTime << " dt " << dt);
      Vector3 value = start;
      Vector3 velocity;
      // Simulates about 20 smooth times plus 5 steps, so a smooth time of 0 still runs 5 steps.
      // With 1.0 and 0.1 that is about 205.
      const int steps = static_cast<int>(std::ceil(20.0f * smoothTime / dt)) + 5;
      for (int i = 0; i < steps; ++i) {
        value = Vector3::smoothDamp(value, target, velocity, smoothTime, math::kInfinity, dt);
        // Positive means past the target as seen from the start; the small allowance covers float
        // rounding.
        ASSERT_LE(Vector3::dot(value - target, direction), 1e-5f) << "step " << i;
      }
      EXPECT_LT(Vector3::distance(value, target), 1e-3f);
    }
  }
}

TEST(Vector3Test, ConversionsWithVector2) {
  const Vector3 v(Vector2(1, 2));
  EXPECT_EQ(v, Vector3(1, 2, 0));
  EXPECT_EQ(Vector3(4, 5, 6).toVector2(), Vector2(4, 5));
  Vector3 w(7, 8, 9);
  w[1] = 1;
  EXPECT_EQ(w[0], 7.0f);
  EXPECT_EQ(w[1], 1.0f);
  EXPECT_EQ(w[2], 9.0f);
}

TEST(Vector3Test, OrthoNormalizeMakesPerpendicularUnitPair) {
  Vector3 normal(0, 5, 0);
  Vector3 tangent(1, 1, 0);
  // The normal is scaled to length 1 first. The tangent then loses its part along it, so (1, 1, 0)
  // becomes (1, 0, 0).
  Vector3::orthoNormalize(normal, tangent);
  EXPECT_EQ(normal, Vector3::up());
  EXPECT_EQ(tangent, Vector3::right());

  Vector3 parallel(0, 2, 0);
  // Nothing is left of a tangent parallel to the normal, so some other perpendicular has to be
  // picked; which one is left open.
  Vector3::orthoNormalize(normal, parallel);
  EXPECT_NEAR(parallel.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::dot(parallel, normal), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace eng
