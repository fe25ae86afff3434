/*
 * Checks the arithmetic that turns a source and a listener into what the device receives.
 * SpatialMix::rolloff gives the gain for a distance, and SpatialMix::compute returns position,
 * velocity and attenuation in the listener's frame, mixed by the spatial blend. Tables cover
 * rolloff and doppler; separate tests cover turned listeners and the 2D and half-blended
 * placements.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/audio/SpatialMix.h"

namespace {

using eng::AudioRolloffMode;
using eng::Quaternion;
using eng::SpatialMix;
using eng::Vector3;

struct RolloffCase {
  const char* name;
  AudioRolloffMode mode;
  float minDistance;
  float maxDistance;
  float distance;
  float expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes, so it must stay in the namespace of the type.
void PrintTo(const RolloffCase& c, std::ostream* os) { *os << c.name; }

class RolloffTest : public ::testing::TestWithParam<RolloffCase> {};

TEST_P(RolloffTest, Attenuation) {
  const RolloffCase& c = GetParam();
  EXPECT_NEAR(SpatialMix::rolloff(c.mode, c.minDistance, c.maxDistance, c.distance), c.expected, 1e-6f);
}

// Logarithmic gain is min / distance, with the distance held at max: 2 / 8 = 0.25, and at 400
// units 2 / 100 = 0.02. Linear gain is (max - distance) / (max - min): (110 - 60) / 100 = 0.5.
// With max equal to min there is no range to divide by, and the gain drops straight to 0 beyond
// it.
const RolloffCase kRolloffCases[] = {
    {"LogInsideMin", AudioRolloffMode::Logarithmic, 2, 100, 1, 1},
    {"LogAtMin", AudioRolloffMode::Logarithmic, 2, 100, 2, 1},
    {"LogInverseDistance", AudioRolloffMode::Logarithmic, 2, 100, 8, 0.25f},
    {"LogHoldsBeyondMax", AudioRolloffMode::Logarithmic, 2, 100, 400, 0.02f},
    {"LogMaxBelowMin", AudioRolloffMode::Logarithmic, 5, 1, 50, 1},
    {"LogZeroMinIsSilentAway", AudioRolloffMode::Logarithmic, 0, 100, 1, 0},
    {"LinearInsideMin", AudioRolloffMode::Linear, 10, 110, 5, 1},
    {"LinearHalfway", AudioRolloffMode::Linear, 10, 110, 60, 0.5f},
    {"LinearSilentAtMax", AudioRolloffMode::Linear, 10, 110, 110, 0},
    {"LinearSilentBeyondMax", AudioRolloffMode::Linear, 10, 110, 500, 0},
    {"LinearMaxEqualsMin", AudioRolloffMode::Linear, 10, 10, 11, 0},
};

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, RolloffTest, ::testing::ValuesIn(kRolloffCases),
                         [](const auto& info) { return std::string(info.param.name); });

SpatialMix::Settings settings(float blend, float doppler = 1) {
  SpatialMix::Settings s;
  s.spatialBlend = blend;
  s.minDistance = 1;
  s.maxDistance = 500;
  s.dopplerLevel = doppler;
  return s;
}

TEST(SpatialMixTest, ThreeDimensionalSourceSitsAtItsOffsetInTheListenersFrame) {
  SpatialMix::Listener ears;
  ears.position = {10, 0, 0};
  ears.rotation = Quaternion::euler(0, 90, 0);  // facing +x
  const SpatialMix mix = SpatialMix::compute(settings(1), {10, 0, 4}, Vector3::zero(), ears);
  // 4 units along world +z is to the listener's left.
  EXPECT_EQ(mix.position, Vector3(-4, 0, 0));
  EXPECT_FLOAT_EQ(mix.attenuation, 0.25f);
}

TEST(SpatialMixTest, TwoDimensionalSourceIsAheadAndUnattenuated) {
  const SpatialMix mix = SpatialMix::compute(settings(0), {0, 0, -8}, {0, 0, 30}, {});
  // The 2D placement keeps the distance of 8 but not the direction: a source behind the listener
  // is put in front.
  EXPECT_EQ(mix.position, Vector3(0, 0, 8));
  EXPECT_FLOAT_EQ(mix.attenuation, 1);
  EXPECT_EQ(mix.velocity, Vector3::zero());  // no doppler in 2D
}

TEST(SpatialMixTest, BlendMixesBothPlacements) {
  const SpatialMix mix = SpatialMix::compute(settings(0.5f), {4, 0, 0}, Vector3::zero(), {});
  // The 3D share has a gain of 1 / 4 and the 2D share a gain of 1, which gives 0.625. The position
  // is likewise midway between (4, 0, 0) and (0, 0, 4).
  EXPECT_FLOAT_EQ(mix.attenuation, 0.5f * 1 + 0.5f * 0.25f);
  EXPECT_EQ(mix.position, Vector3(2, 0, 2));
}

struct DopplerCase {
  const char* name;
  float level;
  float blend;
  Vector3 sourceVelocity;
  Vector3 listenerVelocity;
  Vector3 expected;  // in the frame of a listener facing world +z
};

void PrintTo(const DopplerCase& c, std::ostream* os) { *os << c.name; }

class DopplerTest : public ::testing::TestWithParam<DopplerCase> {};

TEST_P(DopplerTest, VelocityHandedToTheDevice) {
  const DopplerCase& c = GetParam();
  SpatialMix::Listener ears;
  ears.velocity = c.listenerVelocity;
  const SpatialMix mix = SpatialMix::compute(settings(c.blend, c.level), {0, 0, 50}, c.sourceVelocity, ears);
  EXPECT_EQ(mix.velocity, c.expected);
}

// The expected velocity is (source - listener) × level × blend, for example (-20 - 10) × 1 × 1 =
// -30.
const DopplerCase kDopplerCases[] = {
    {"FullLevel", 1, 1, {0, 0, -20}, {}, {0, 0, -20}},
    {"HalfLevelHalvesTheApparentSpeed", 0.5f, 1, {0, 0, -20}, {}, {0, 0, -10}},
    {"LevelZeroRemovesTheShift", 0, 1, {0, 0, -20}, {0, 0, 5}, {}},
    {"ListenerMotionCountsAgainstTheSource", 1, 1, {0, 0, -20}, {0, 0, 10}, {0, 0, -30}},
    {"LevelAboveOneExaggerates", 5, 1, {2, 0, 0}, {}, {10, 0, 0}},
    {"HalfBlendHalvesTheShift", 1, 0.5f, {0, 0, -20}, {}, {0, 0, -10}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DopplerTest, ::testing::ValuesIn(kDopplerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpatialMixTest, VelocityTurnsWithTheListener) {
  SpatialMix::Listener ears;
  ears.rotation = Quaternion::euler(0, 90, 0);  // facing +x
  // The velocity has to be turned into the listener's frame like the position; world -x becomes -z
  // for a listener facing +x.
  const SpatialMix mix = SpatialMix::compute(settings(1), {10, 0, 0}, {-20, 0, 0}, ears);
  EXPECT_EQ(mix.velocity, Vector3(0, 0, -20));  // straight toward the listener's face
}

}  // namespace
