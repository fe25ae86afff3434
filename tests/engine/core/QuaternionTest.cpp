/*
 * Checks how quaternions are built, combined, converted and interpolated, mostly by what they do
 * to direction vectors. Angles are in degrees with x right, y up and z forward: a positive quarter
 * turn takes forward to right in yaw, forward to down in pitch, and right to up in roll. Rotations
 * are compared through expectSameRotation, since a quaternion and its negation turn vectors alike.
 */
#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace eng {
namespace {

// Same rotation, whichever sign the quaternion carries.
void expectSameRotation(const Quaternion& a, const Quaternion& b) {
  // The angle is in degrees, so the tolerance is a twentieth of a degree.
  EXPECT_LT(Quaternion::angle(a, b), 0.05f) << a << " vs " << b;
}

// The single-axis rows fix the sign of each axis and the combined rows fix the order. With yaw
// before roll, the seventh row would end at left instead of forward; with yaw before pitch, the
// last would end at right instead of down.
TEST(QuaternionTest, KnownEulerRotations) {
  struct Case {
    Vector3 euler;
    Vector3 input;
    Vector3 output;
  };
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},   // yaw right
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},    // pitch down
      {{0, 0, 90}, Vector3::right(), Vector3::up()},        // roll
      {{0, -90, 0}, Vector3::forward(), Vector3::left()},
      {{0, 180, 0}, Vector3::forward(), Vector3::back()},
      {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
      // Roll first, then yaw: up rolls to left, left yaws to forward.
      {{0, 90, 90}, Vector3::up(), Vector3::forward()},
      // Pitch before yaw: forward pitches to down, which yaw leaves alone.
      {{90, 90, 0}, Vector3::forward(), Vector3::down()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Quaternion::euler(c.euler) * c.input, c.output) << "euler " << c.euler;
}

TEST(QuaternionTest, EulerComposesZThenXThenYAboutWorldAxes) {
  const Vector3 angles[] = {{30, 40, 50}, {-70, 200, 10}, {10, -20, 300}};
  for (const Vector3& e : angles) {
    // The rightmost factor acts first, so this reads roll, pitch, yaw about fixed axes. The angles
    // include negative ones and ones above 180 to cover wrapping.
    const Quaternion composed = Quaternion::angleAxis(e.y, Vector3::up()) *
                                Quaternion::angleAxis(e.x, Vector3::right()) *
                                Quaternion::angleAxis(e.z, Vector3::forward());
    expectSameRotation(Quaternion::euler(e), composed);
  }
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
  // Every pitch here is within 90 degrees of level, because a steeper one comes back as a
  // different triple for the same rotation: pitch 100 reads as 80 with yaw and roll each turned by
  // 180.
  const Vector3 angles[] = {{0, 0, 0},      {10, 20, 30},   {45, 200, 300}, {300, 10, 359},
                            {80, 170, 5},   {275, 90, 180}, {1, 359, 1},    {60, 0, 270},
                            {89, 45, 45},   {271, 300, 120}};
  for (const Vector3& e : angles) {
    const Vector3 back = Quaternion::euler(e).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
      // The difference is taken round the circle, so 359.99 against 0 counts as 0.01.
      EXPECT_NEAR(math::deltaAngle(back[i], e[i]), 0.0f, 0.05f) << "euler " << e << " axis " << i;
    }
  }
}

// At a pitch of 90 or -90, yaw and roll turn about the same vertical line and only their
// combination can be recovered. For {90, 30, 40} that is 30 - 40 = -10, a yaw of 350 with no roll.
// Yaw is therefore not compared directly; the angles are turned back into a rotation instead.
TEST(QuaternionTest, EulerAnglesAtGimbalLockPutTheTurnInYaw) {
  const Vector3 angles[] = {{90, 30, 40}, {-90, 10, 70}, {90, 0, 0}};
  for (const Vector3& e : angles) {
    const Quaternion q = Quaternion::euler(e);
    const Vector3 back = q.eulerAngles();
    EXPECT_NEAR(math::deltaAngle(back.x, e.x), 0.0f, 0.05f) << e;
    EXPECT_EQ(back.z, 0.0f) << e;
    expectSameRotation(Quaternion::euler(back), q);
  }
}

TEST(QuaternionTest, LookRotationPointsForwardAlongDirection) {
  // None of these needs to be unit length. Straight up and straight down are included because an
  // upright hint is then parallel to forward and gives no sideways direction.
  const Vector3 directions[] = {{1, 2, 3}, {-1, 0, 0}, {0, 0, -5}, {0, 1, 0}, {0, -3, 0}, {0.3f, -0.2f, 0.1f}};
  for (const Vector3& d : directions) {
    const Quaternion q = Quaternion::lookRotation(d);
    EXPECT_EQ(q * Vector3::forward(), d.normalized()) << d;
    EXPECT_NEAR(Quaternion::dot(q, q), 1.0f, 1e-5f);
  }
  // Up stays in the plane of forward and the hint, on the hint's side.
  const Quaternion q = Quaternion::lookRotation(Vector3(1, 0, 1), Vector3::up());
  // The direction is level, so the hint is already perpendicular to it and up stays exactly up.
  // Right is up cross forward: (0, 1, 0) x (1, 0, 1) = (1, 0, -1).
  EXPECT_EQ(q * Vector3::up(), Vector3::up());
  EXPECT_EQ(q * Vector3::right(), Vector3(1, 0, -1).normalized());
  // A zero vector has no direction, and the expected answer is no rotation.
  EXPECT_EQ(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionIntoAnother) {
  struct Case {
    Vector3 from;
    Vector3 to;
  };
  // The third pair points in opposite directions, where the cross product vanishes and many axes
  // would do, so the loop checks only where the vector lands. The last pair is parallel and
  // differs in length alone.
  const Case cases[] = {{{0, 0, 1}, {1, 0, 0}}, {{1, 2, 3}, {-3, 0.5f, 2}}, {{0, 2, 0}, {0, -1, 0}},
                        {{1, 1, 0}, {2, 2, 0}}};
  for (const Case& c : cases)
    EXPECT_EQ(Quaternion::fromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized())
        << c.from << " -> " << c.to;
  // Landing on the target still allows extra twist about it; comparing the whole rotation rules
  // that out.
  expectSameRotation(Quaternion::fromToRotation(Vector3::forward(), Vector3::right()),
                     Quaternion::euler(0, 90, 0));
}

TEST(QuaternionTest, AngleAxisRoundTrip) {
  // The axis has length 2 on purpose: it must be normalised on the way in and come back as a unit
  // vector.
  const Quaternion q = Quaternion::angleAxis(70.0f, Vector3(0, 2, 0));
  float degrees = 0.0f;
  Vector3 axis;
  q.toAngleAxis(degrees, axis);
  EXPECT_NEAR(degrees, 70.0f, 1e-3f);
  EXPECT_EQ(axis, Vector3::up());
  // Without rotation there is no particular axis, so only the angle is checked.
  Quaternion::identity().toAngleAxis(degrees, axis);
  EXPECT_EQ(degrees, 0.0f);
  EXPECT_EQ(Quaternion::angleAxis(30.0f, Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, ProductAppliesRightOperandFirst) {
  const Quaternion yaw = Quaternion::euler(0, 90, 0);
  const Quaternion pitch = Quaternion::euler(90, 0, 0);
  // Pitch first: forward -> down, yaw leaves down alone.
  EXPECT_EQ((yaw * pitch) * Vector3::forward(), Vector3::down());
  // Yaw first: forward -> right, pitch about x leaves right alone.
  EXPECT_EQ((pitch * yaw) * Vector3::forward(), Vector3::right());
  const Vector3 v(1, 2, 3);
  EXPECT_EQ((yaw * pitch) * v, yaw * (pitch * v));
}

TEST(QuaternionTest, InverseUndoesRotation) {
  const Quaternion q = Quaternion::euler(20, 130, -40);
  EXPECT_EQ(q * q.inverse(), Quaternion::identity());
  EXPECT_EQ(q.inverse() * (q * Vector3(4, 5, 6)), Vector3(4, 5, 6));
}

TEST(QuaternionTest, InterpolationAndAngles) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::angle(a, b), 90.0f, 1e-3f);
  expectSameRotation(Quaternion::slerp(a, b, 0.5f), Quaternion::euler(0, 45, 0));
  // slerp clamps the fraction to 1 and stops at b, while the unclamped form carries on to twice
  // the angle.
  expectSameRotation(Quaternion::slerp(a, b, 2.0f), b);
  expectSameRotation(Quaternion::slerpUnclamped(a, b, 2.0f), Quaternion::euler(0, 180, 0));
  // Halfway, lerp bisects the arc by symmetry and can share slerp's expected value; at other
  // fractions the two generally differ.
  expectSameRotation(Quaternion::lerp(a, b, 0.5f), Quaternion::euler(0, 45, 0));
  // The short way round, even when b is given with the opposite sign.
  const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
  expectSameRotation(Quaternion::slerp(a, negB, 0.5f), Quaternion::euler(0, 45, 0));

  expectSameRotation(Quaternion::rotateTowards(a, b, 30.0f), Quaternion::euler(0, 30, 0));
  // The step is a maximum in degrees: 200 is more than the 90 left to turn, so the result stops at
  // b without overshooting.
  expectSameRotation(Quaternion::rotateTowards(a, b, 200.0f), b);
}

}  // namespace
}  // namespace eng
