/*
 * Checks that seeds and saved states replay the same numbers, that exact outputs stay pinned, and
 * that the range, shape and colour helpers keep their bounds. The bounds are tested by sampling
 * from fixed seeds, so the outcome is the same on every run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace eng {
namespace {

// Takes the generator by reference and advances it, so successive calls return successive
// stretches of one sequence.
std::vector<std::uint32_t> draw(Random& random, int count) {
  std::vector<std::uint32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(random.nextUInt());
  return out;
}

TEST(RandomTest, SeedingIsReproducible) {
  Random a(42), b(42), c(43);
  const std::vector<std::uint32_t> first = draw(a, 16);
  EXPECT_EQ(first, draw(b, 16));
  EXPECT_NE(first, draw(c, 16));
  a.setSeed(42);
  EXPECT_EQ(first, draw(a, 16));

  // The state is taken mid-sequence, after 16 draws, so restoring it must resume there and not at
  // the seed.
  const Random::State saved = a.state();
  const std::vector<std::uint32_t> next = draw(a, 8);
  a.setState(saved);
  EXPECT_EQ(next, draw(a, 8));
}

TEST(RandomTest, MatchesReferencePcg32AndPinnedSeeds) {
  // The published PCG32 demo sequence for initial state 42, stream 54.
  Random random;
  // Sets the raw state and so bypasses seeding. PCG uses an odd increment made from the stream
  // number: 54 * 2 + 1 = 109, which is 0x6d.
  random.setState({0x185706b82c2e03f8ULL, 0x6dULL});
  EXPECT_EQ(draw(random, 4), (std::vector<std::uint32_t>{0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u}));
  // Seeded replays depend on these staying put.
  Random seeded(1);
  EXPECT_EQ(draw(seeded, 3), (std::vector<std::uint32_t>{0xf063dc4bu, 0xb1241f91u, 0xf842f2c2u}));
}

TEST(RandomTest, UnitValueCoversClosedInterval) {
  EXPECT_EQ(Random::unitFromBits(0u), 0.0f);
  EXPECT_EQ(Random::unitFromBits(0xFFFFFFFFu), 1.0f);
  // The low eight bits must not count, which leaves 24, as many as a float holds exactly.
  EXPECT_EQ(Random::unitFromBits(0xFFu), 0.0f);
  Random random(7);
  for (int i = 0; i < 1000; ++i) {
    const float v = random.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

TEST(RandomTest, FloatRangeStaysWithinBounds) {
  struct Case {
    float min;
    float max;
  };
  // Covers reversed bounds and an empty span; lo and hi are sorted below because range accepts
  // either order.
  const Case cases[] = {{-2.5f, 7.0f}, {0.1f, 0.3f}, {5.0f, -5.0f}, {3.0f, 3.0f}};
  Random random(11);
  for (const Case& c : cases) {
    const float lo = c.min < c.max ? c.min : c.max;
    const float hi = c.min < c.max ? c.max : c.min;
    for (int i = 0; i < 500; ++i) {
      const float v = random.range(c.min, c.max);
      ASSERT_GE(v, lo) << c.min << ".." << c.max;
      ASSERT_LE(v, hi) << c.min << ".." << c.max;
    }
  }
}

TEST(RandomTest, IntRangeExcludesMax) {
  Random random(3);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    const int v = random.range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));

  seen.clear();
  // With reversed bounds the first argument is still included and the second excluded, so 5 to 2
  // yields 5, 4 and 3.
  for (int i = 0; i < 1000; ++i) seen.insert(random.range(5, 2));
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));

  // Equal bounds return that value even though the maximum is otherwise excluded.
  EXPECT_EQ(random.range(4, 4), 4);
  EXPECT_EQ(random.range(-7, -6), -7);
  for (int i = 0; i < 100; ++i) {
    // The span here is 2^32 - 1, which does not fit in an int.
    const int wide = random.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ASSERT_LT(wide, std::numeric_limits<int>::max());
  }
}

TEST(RandomTest, ShapesAndRotations) {
  Random random(5);
  for (int i = 0; i < 200; ++i) {
    ASSERT_LE(random.insideUnitSphere().sqrMagnitude(), 1.0f);
    ASSERT_NEAR(random.onUnitSphere().magnitude(), 1.0f, 1e-5f);
    ASSERT_LE(random.insideUnitCircle().sqrMagnitude(), 1.0f);
    const Quaternion q = random.rotation();
    ASSERT_NEAR(Quaternion::dot(q, q), 1.0f, 1e-5f);
    // Saturation and value are pinned to 1, so whatever the hue, the largest channel is 1.
    const Color c = random.colorHSV(0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    ASSERT_FLOAT_EQ(c.maxColorComponent(), 1.0f);
    ASSERT_EQ(c.a, 1.0f);
  }
}

TEST(RandomTest, GlobalIsOneReseedableInstance) {
  Random& global = Random::global();
  EXPECT_EQ(&global, &Random::global());
  global.setSeed(99);
  const std::uint32_t first = global.nextUInt();
  // Reseeding through a fresh call must reset the same generator the reference above has advanced.
  Random::global().setSeed(99);
  EXPECT_EQ(Random::global().nextUInt(), first);
}

}  // namespace
}  // namespace eng
