/*
 * Checks how a curve evaluates between, at and beyond its keys, and how its key list behaves when
 * it is built and edited. Evaluation relies on keys that are sorted by time, with finite and
 * distinct times, so the editing tests check that order together with the returned index, where -1
 * means that the edit was refused. The presets are compared with values worked out by hand.
 */
#include "engine/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Math.h"

namespace eng {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(AnimationCurveTest, EmptyAndSingleKey) {
  EXPECT_EQ(AnimationCurve().evaluate(3.0f), 0.0f);
  // The fields are time, value, incoming and outgoing tangent. The tangents of 5 must have no
  // effect, as a lone key holds its value everywhere.
  const AnimationCurve single({Keyframe{2.0f, 7.0f, 5.0f, 5.0f}});
  EXPECT_EQ(single.evaluate(-10.0f), 7.0f);
  EXPECT_EQ(single.evaluate(2.0f), 7.0f);
  EXPECT_EQ(single.evaluate(10.0f), 7.0f);
}

TEST(AnimationCurveTest, LinearPresetAndClamping) {
  const AnimationCurve curve = AnimationCurve::linear(1.0f, 10.0f, 3.0f, 20.0f);
  struct Case {
    float time;
    float value;
  };
  // The slope is (20 - 10) / (3 - 1) = 5, so time 1.5 gives 10 + 0.5 * 5 = 12.5. Times outside 1
  // to 3 read as the nearer end.
  const Case cases[] = {{-5, 10}, {1, 10}, {1.5f, 12.5f}, {2, 15}, {2.9f, 19.5f}, {3, 20}, {9, 20}};
  for (const Case& c : cases) EXPECT_NEAR(curve.evaluate(c.time), c.value, 1e-4f) << c.time;
  // Two keys cannot share a time, so a preset of zero length ends up with one key.
  EXPECT_EQ(AnimationCurve::linear(1.0f, 4.0f, 1.0f, 9.0f).length(), 1);
}

TEST(AnimationCurveTest, EaseInOutAndConstantPresets) {
  const AnimationCurve ease = AnimationCurve::easeInOut(0.0f, 0.0f, 2.0f, 1.0f);
  EXPECT_NEAR(ease.evaluate(1.0f), 0.5f, 1e-6f);
  // Flat tangents make the ease the smoothstep polynomial 3s^2 - 2s^3.
  EXPECT_NEAR(ease.evaluate(0.5f), math::smoothStep(0.0f, 1.0f, 0.25f), 1e-6f);
  const AnimationCurve flat = AnimationCurve::constant(0.0f, 1.0f, 4.0f);
  EXPECT_EQ(flat.evaluate(0.3f), 4.0f);
  EXPECT_EQ(flat.evaluate(5.0f), 4.0f);
}

TEST(AnimationCurveTest, HermiteUsesTangentsScaledByInterval) {
  // Over a segment of length 2, tangents 1 and -1 become Hermite slopes 2 and -2; at s = 0.5:
  // 0.5 * 0 + 0.125 * 2 + 0.5 * 1 - 0.125 * (-2) = 1.0.
  const AnimationCurve curve({Keyframe{0.0f, 0.0f, 0.0f, 1.0f}, Keyframe{2.0f, 1.0f, -1.0f, 0.0f}});
  EXPECT_NEAR(curve.evaluate(1.0f), 1.0f, 1e-6f);
  // At s = 0.25: h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875.
  EXPECT_NEAR(curve.evaluate(0.5f), 0.140625f * 2.0f + 0.15625f + 0.046875f * 2.0f, 1e-6f);
}

TEST(AnimationCurveTest, InfiniteTangentMakesStep) {
  // An infinite tangent on either side of a segment holds the left key's value until the right
  // key's time is reached, where the value jumps.
  const AnimationCurve curve({Keyframe{0.0f, 1.0f, 0.0f, math::kInfinity}, Keyframe{1.0f, 5.0f}});
  EXPECT_EQ(curve.evaluate(0.0f), 1.0f);
  EXPECT_EQ(curve.evaluate(0.99f), 1.0f);
  EXPECT_EQ(curve.evaluate(1.0f), 5.0f);
  const AnimationCurve incoming({Keyframe{0.0f, 1.0f}, Keyframe{1.0f, 5.0f, math::kInfinity, 0.0f}});
  EXPECT_EQ(incoming.evaluate(0.5f), 1.0f);
}

TEST(AnimationCurveTest, KeysStaySortedThroughEdits) {
  AnimationCurve curve;
  EXPECT_EQ(curve.addKey(2.0f, 20.0f), 0);
  // The result is the index at which the key landed: time 0 goes in front of time 2, and time 1
  // then goes between them.
  EXPECT_EQ(curve.addKey(0.0f, 0.0f), 0);
  EXPECT_EQ(curve.addKey(1.0f, 10.0f), 1);
  // A time that is already taken is refused, and the old value of 10 stays.
  EXPECT_EQ(curve.addKey(1.0f, 99.0f), -1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve[1].value, 10.0f);

  // Moving the key from time 0 to time 3 sorts it again, so the times are now 1, 2 and 3 and its
  // new index is 2.
  EXPECT_EQ(curve.moveKey(0, Keyframe{3.0f, 30.0f}), 2);
  EXPECT_EQ(curve.keys().front().time, 1.0f);
  EXPECT_EQ(curve.keys().back().time, 3.0f);
  // Time 2 belongs to another key and index 7 does not exist. Both moves must leave the curve as
  // it was, so key 0 keeps its value of 10.
  EXPECT_EQ(curve.moveKey(0, Keyframe{2.0f, 0.0f}), -1);
  EXPECT_EQ(curve.moveKey(7, Keyframe{9.0f, 0.0f}), -1);
  EXPECT_EQ(curve[0].value, 10.0f);

  curve.removeKey(1);
  // An index past the end is ignored. Only the key at time 2 is gone, leaving (1, 10) and (3, 30).
  curve.removeKey(5);
  ASSERT_EQ(curve.length(), 2);
  EXPECT_NEAR(curve.evaluate(2.0f), 20.0f, 1e-5f);  // the flat-tangent midpoint of 10 and 30

  // The constructor sorts its keys, and of two keys with the same time the one given first stays.
  const AnimationCurve unsorted({Keyframe{5.0f, 1.0f}, Keyframe{1.0f, 2.0f}, Keyframe{5.0f, 3.0f}});
  ASSERT_EQ(unsorted.length(), 2);
  EXPECT_EQ(unsorted[0].time, 1.0f);
  EXPECT_EQ(unsorted[1].value, 1.0f);
}

// A NaN time compares false with every key; the search for its segment used to run off the end of
// the keys (a NaN airspeed reached the lift curve this way).
TEST(AnimationCurveTest, NonFiniteTimesReadAsTheCurvesEnds) {
  const AnimationCurve curve({Keyframe{0.0f, 1.0f}, Keyframe{0.5f, 4.0f}, Keyframe{1.0f, 2.0f}});
  struct Case {
    float time;
    float value;
  };
  // NaN, with either sign, reads as the first key; the infinities read as the end they point to.
  const Case cases[] = {{kNaN, 1.0f}, {-kNaN, 1.0f}, {-math::kInfinity, 1.0f}, {math::kInfinity, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_EQ(curve.evaluate(c.time), c.value);
  }
  EXPECT_EQ(AnimationCurve().evaluate(kNaN), 0.0f);
  EXPECT_EQ(AnimationCurve({Keyframe{3.0f, 7.0f}}).evaluate(kNaN), 7.0f);
}

TEST(AnimationCurveTest, KeysWithNonFiniteTimesAreNeverStored) {
  const AnimationCurve built({Keyframe{kNaN, 9.0f}, Keyframe{1.0f, 2.0f}, Keyframe{math::kInfinity, 9.0f},
                              Keyframe{0.0f, 1.0f}, Keyframe{-math::kInfinity, 9.0f}});
  ASSERT_EQ(built.length(), 2);
  EXPECT_EQ(built[0].time, 0.0f);
  EXPECT_EQ(built[1].time, 1.0f);
  EXPECT_NEAR(built.evaluate(0.5f), 1.5f, 1e-6f);

  AnimationCurve edited = built;
  EXPECT_EQ(edited.addKey(kNaN, 5.0f), -1);
  EXPECT_EQ(edited.addKey(math::kInfinity, 5.0f), -1);
  // A refused move must not take the key out of the list first, which the length and the time of
  // key 0 confirm.
  EXPECT_EQ(edited.moveKey(0, Keyframe{kNaN, 5.0f}), -1);
  ASSERT_EQ(edited.length(), 2);
  EXPECT_EQ(edited[0].time, 0.0f);
}

}  // namespace
}  // namespace eng
