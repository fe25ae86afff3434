/*
 * Checks the scalar math helpers: rounding, angle and range wrapping, interpolation, damping and
 * noise. Most tests run a table of inputs and print the input on failure. Angles are in degrees,
 * and the angle helpers take the shorter way round without wrapping their result into 0..360. The
 * damping tests simulate many frames, feeding each result and the velocity into the next call.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng::math {
namespace {

TEST(MathTest, RoundHalvesToEven) {
  struct Case {
    float in;
    float out;
  };
  // Ties go to the even neighbour, so 2.5 gives 2 where std::round would give 3. For -0.5 a result
  // of negative zero also passes, since it compares equal to 0.
  const Case cases[] = {{0.5f, 0.0f},  {1.5f, 2.0f},   {2.5f, 2.0f},  {-0.5f, 0.0f}, {-1.5f, -2.0f},
                        {-2.5f, -2.0f}, {2.4f, 2.0f},  {2.6f, 3.0f},  {-2.6f, -3.0f}, {7.0f, 7.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(round(c.in), c.out) << c.in;
    EXPECT_EQ(roundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
  EXPECT_EQ(floorToInt(-0.5f), -1);
  EXPECT_EQ(ceilToInt(-0.5f), 0);
}

TEST(MathTest, DeltaAngleIsShortestSignedDifference) {
  struct Case {
    float current;
    float target;
    float delta;
  };
  // 750 is two turns plus 30, so reaching 0 takes -30. From -170 to 170 the raw difference of 340
  // becomes -20. Exactly half a turn stays positive.
  const Case cases[] = {{0, 90, 90},   {0, 270, -90},    {350, 10, 20},  {10, 350, -20},
                        {0, 180, 180}, {750, 0, -30},    {-170, 170, -20}, {45, 45, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(deltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;
}

TEST(MathTest, RepeatAndPingPongWrap) {
  struct Case {
    float t;
    float length;
    float repeated;
    float pingPonged;
  };
  // Repeating is a modulo that stays non-negative: -1 in 3 gives 2. Ping-pong has period 2 *
  // length, so 5 in 3 gives 3 - |5 - 3| = 1. At t = 3 the first has wrapped to 0 while the second
  // is at its peak of 3.
  const Case cases[] = {{5, 3, 2, 1},    {-1, 3, 2, 1},  {3, 3, 0, 3},
                        {0, 3, 0, 0},    {7.5f, 2.5f, 0, 2.5f}, {2.25f, 1, 0.25f, 0.25f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(repeat(c.t, c.length), c.repeated, 1e-5f) << c.t << " in " << c.length;
    EXPECT_NEAR(pingPong(c.t, c.length), c.pingPonged, 1e-5f) << c.t << " in " << c.length;
  }
}

TEST(MathTest, MoveTowardsAngleTakesShortWayAndLands) {
  struct Case {
    float current;
    float target;
    float maxDelta;
    float result;
  };
  // Steps may leave 0..360, as 0 towards -90 gives -45. Once the remaining angle fits in maxDelta
  // the result is the target as passed in: 350 to 10 by 30 gives 10, not 370.
  const Case cases[] = {{350, 10, 5, 355}, {350, 10, 30, 10}, {10, 350, 5, 5},
                        {0, 180, 90, 90},  {0, -90, 45, -45}, {720, 10, 100, 10}};
  for (const Case& c : cases)
    EXPECT_NEAR(moveTowardsAngle(c.current, c.target, c.maxDelta), c.result, 1e-4f)
        << c.current << " -> " << c.target << " by " << c.maxDelta;
  EXPECT_EQ(moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(moveTowards(0.0f, 10.0f, 30.0f), 10.0f);
  EXPECT_EQ(moveTowards(0.0f, -10.0f, 3.0f), -3.0f);
}

TEST(MathTest, LerpFamily) {
  EXPECT_EQ(lerp(2.0f, 4.0f, 0.5f), 3.0f);
  EXPECT_EQ(lerp(2.0f, 4.0f, 2.0f), 4.0f);
  EXPECT_EQ(lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_EQ(lerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
  EXPECT_EQ(inverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_EQ(inverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  // Equal ends would divide by zero, and the defined answer is 0.
  EXPECT_EQ(inverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
  // Halfway from 350 to 10 may be written as 0 or 360, so the comparison goes through deltaAngle.
  EXPECT_NEAR(deltaAngle(lerpAngle(350.0f, 10.0f, 0.5f), 0.0f), 0.0f, 1e-4f);
  EXPECT_EQ(smoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_EQ(smoothStep(0.0f, 10.0f, 3.0f), 10.0f);
  // 3 * 0.0625 - 2 * 0.015625 = 0.15625, times the range of 10.
  EXPECT_NEAR(smoothStep(0.0f, 10.0f, 0.25f), 1.5625f, 1e-5f);
}

TEST(MathTest, ApproximatelyAndSign) {
  // The tolerance must absorb float rounding near 1 and still tell 0 from 1e-6.
  EXPECT_TRUE(approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(approximately(0.0f, kEpsilon));
  EXPECT_FALSE(approximately(0.0f, 1e-6f));
  EXPECT_FALSE(approximately(1000.0f, 1000.01f));
  // Zero counts as positive, so the result is 1 or -1 for these inputs, not 0.
  EXPECT_EQ(sign(0.0f), 1.0f);
  EXPECT_EQ(sign(3.0f), 1.0f);
  EXPECT_EQ(sign(-0.1f), -1.0f);
  EXPECT_EQ(clamp(5, 0, 3), 3);
  EXPECT_EQ(clamp(-5.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(clamp01(1.5f), 1.0f);
}

TEST(MathTest, PowersOfTwo) {
  EXPECT_TRUE(isPowerOfTwo(1));
  EXPECT_TRUE(isPowerOfTwo(1024));
  EXPECT_FALSE(isPowerOfTwo(0));
  EXPECT_FALSE(isPowerOfTwo(-4));
  EXPECT_FALSE(isPowerOfTwo(6));
  struct Case {
    int in;
    int out;
  };
  // Powers of two map to themselves, larger values round up, and zero and negatives give 0.
  const Case cases[] = {{-3, 0}, {0, 0}, {1, 1}, {3, 4}, {4, 4}, {1025, 2048}};
  for (const Case& c : cases) EXPECT_EQ(nextPowerOfTwo(c.in), c.out) << c.in;
}

// Steps a spring from rest at `start` to `target`; checks it never passes the target and ends there.
void expectDampsWithoutOvershoot(float start, float target, float smoothTime, float dt) {
  float value = start;
  // smoothDamp updates this in place, so it must persist across the steps of one run.
  float velocity = 0.0f;
  // Runs for 20 smooth times plus 5 frames: smoothTime 1 with dt 0.1 gives 200 + 5 steps. The
  // extra 5 keep the loop running when smoothTime is 0.
  const int steps = static_cast<int>(std::ceil(20.0f * smoothTime / dt)) + 5;
  for (int i = 0; i < steps; ++i) {
    const float previous = value;
    value = smoothDamp(value, target, velocity, smoothTime, kInfinity, dt);
    ASSERT_FALSE(std::isnan(value));
    // Progress must be monotonic as well as bounded, so both the target and the previous value are
    // limits. A failed ASSERT leaves only this helper, and the caller goes on to its next
    // combination.
    if (target > start) {
      ASSERT_LE(value, target) << "step " << i;
      ASSERT_GE(value, previous) << "step " << i;
    } else {
      ASSERT_GE(value, target) << "step " << i;
      ASSERT_LE(value, previous) << "step " << i;
    }
  }
  EXPECT_NEAR(value, target, 1e-3f);
}

TEST(MathTest, SmoothDampConvergesWithoutOvershoot) {
  const float smoothTimes[] = {0.0f, 0.05f, 0.3f, 1.0f};
  const float frames[] = {1.0f / 120.0f, 1.0f / 60.0f, 0.02f, 0.1f, 0.333f};
  for (float smoothTime : smoothTimes) {
    for (float dt : frames) {
      // Failures are reported from inside the helper, so the trace adds which combination caused
      // them.
      SCOPED_TRACE(testing::Message() << "smoothTime " << smoothTime << " dt " << dt);
      expectDampsWithoutOvershoot(0.0f, 10.0f, smoothTime, dt);
      expectDampsWithoutOvershoot(5.0f, -3.0f, smoothTime, dt);
    }
  }
}

TEST(MathTest, SmoothDampRespectsMaxSpeedAndZeroStep) {
  float velocity = 0.0f;
  float value = 0.0f;
  for (int i = 0; i < 50; ++i) value = smoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, 0.02f);
  // 50 steps of 0.02 s at no more than 2 units per second.
  EXPECT_LE(value, 2.0f + 1e-3f);
  // The lower bound rules out a value that obeys the speed limit by hardly moving.
  EXPECT_GT(value, 1.0f);

  velocity = 0.0f;
  // With dt 0 a velocity computed as distance over time would be 0 / 0, so both outputs are
  // checked.
  EXPECT_EQ(smoothDamp(4.0f, 4.0f, velocity, 0.3f, kInfinity, 0.0f), 4.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(MathTest, SmoothDampAngleCrossesZeroTheShortWay) {
  float angle = 350.0f;
  float velocity = 0.0f;
  for (int i = 0; i < 200; ++i) {
    angle = smoothDampAngle(angle, 10.0f, velocity, 0.2f, kInfinity, 0.02f);
    // The angle keeps counting past 360, so a target of 10 is approached as 370.
    ASSERT_GE(angle, 350.0f);
    ASSERT_LE(angle, 370.0f);
  }
  EXPECT_NEAR(deltaAngle(angle, 10.0f), 0.0f, 1e-2f);
}

TEST(MathTest, PerlinNoiseIsDeterministicBoundedAndSmooth) {
  // Gradient noise is zero at whole-number coordinates, which maps to the middle of the 0..1
  // range.
  EXPECT_FLOAT_EQ(perlinNoise(3.0f, 7.0f), 0.5f);
  float lowest = 1.0f, highest = 0.0f;
  for (int i = 0; i < 400; ++i) {
    // x runs from -20 to about 49, so negative coordinates and the crossing of zero are both
    // sampled.
    const float x = -20.0f + i * 0.173f;
    const float y = 5.0f + i * 0.091f;
    const float n = perlinNoise(x, y);
    ASSERT_GE(n, 0.0f);
    ASSERT_LE(n, 1.0f);
    ASSERT_EQ(n, perlinNoise(x, y));
    ASSERT_NEAR(n, perlinNoise(x + 1e-3f, y), 1e-2f);
    lowest = std::fmin(lowest, n);
    highest = std::fmax(highest, n);
  }
  // A constant function would pass the checks in the loop, so a minimum spread is required.
  EXPECT_GT(highest - lowest, 0.3f);
  EXPECT_FALSE(std::isnan(perlinNoise(-1e9f, 3e8f)));
}

}  // namespace
}  // namespace eng::math
