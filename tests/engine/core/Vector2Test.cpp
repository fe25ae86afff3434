/*
 * Checks 2D vector arithmetic, angles in degrees and smoothing towards a target against values
 * worked out by hand.
 */
#include "engine/core/Vector2.h"

#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace eng {
namespace {

TEST(Vector2Test, BasicsAndNormalize) {
  EXPECT_EQ(Vector2(1, 2) + Vector2(3, 4), Vector2(4, 6));
  EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));
  EXPECT_EQ(-Vector2(1, 2) / 2.0f, Vector2(-0.5f, -1));
  EXPECT_EQ(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f));
  // Too short to give a usable direction, so the result is zero and not up.
  EXPECT_EQ(Vector2(0, 1e-6f).normalized(), Vector2::zero());
  EXPECT_FLOAT_EQ(Vector2::distance(Vector2(1, 1), Vector2(4, 5)), 5.0f);
}

TEST(Vector2Test, AnglesAndPerpendicular) {
  EXPECT_EQ(Vector2::perpendicular(Vector2::right()), Vector2::up());
  // (-1, -1) points 45 degrees short of straight left, hence 180 - 45 = 135.
  EXPECT_FLOAT_EQ(Vector2::angle(Vector2::right(), Vector2(-1, -1)), 135.0f);
  EXPECT_FLOAT_EQ(Vector2::signedAngle(Vector2::right(), Vector2::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::signedAngle(Vector2::right(), Vector2::down()), -90.0f);
  EXPECT_EQ(Vector2::angle(Vector2::zero(), Vector2::up()), 0.0f);
}

TEST(Vector2Test, SmoothDampConvergesWithoutOvershoot) {
  const Vector2 target(10, -5);
  const Vector2 direction = target.normalized();
  Vector2 value;
  Vector2 velocity;
  // 300 steps of 1/60 s make 5 s, which is 20 times the smooth time.
  for (int i = 0; i < 300; ++i) {
    value = Vector2::smoothDamp(value, target, velocity, 0.25f, math::kInfinity, 1.0f / 60.0f);
    // The dot product is the distance past the target along the direction of travel, and it stays
    // negative while the value is still short of it.
    ASSERT_LE(Vector2::dot(value - target, direction), 1e-5f) << "step " << i;
  }
  EXPECT_EQ(value, target);
}

}  // namespace
}  // namespace eng
