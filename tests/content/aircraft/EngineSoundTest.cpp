/*
 * Checks the generated engine loops against the frequency model that describes them. analysed
 * generates a loop, takes its spectrum and pairs both with the model's prediction, and the
 * parameterised tests read these cached results for each aircraft in kKindCases. Further tests
 * compare engine counts and seeds, and exercise the model alone with ordinary and out-of-range
 * recipes. The tone checks depend on whole periods fitting into the loop, since that places a tone
 * on a single bin of the spectrum.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "content/aircraft/sounds/EngineSound.h"
#include "content/aircraft/sounds/EngineSoundModel.h"
#include "tests/content/aircraft/EngineSoundFrequencies.h"

namespace content::sounds {
namespace {

using testing::binHz;
using testing::magnitudeSpectrum;
using testing::prominence;
using testing::rms;
using testing::spectralCentroid;
using testing::strongestBin;

// Serves as both the loop length and the FFT size, so it has to be a power of two, and the
// spectrum then covers the loop exactly once.
constexpr std::size_t kLoop = kEngineLoopSamples;

struct KindCase {
  const char* name;
  EngineSoundRecipe spec;
};

// One aircraft of each kind as the table describes them, some with several engines.
const KindCase kKindCases[] = {
    {"GlowSport", {EngineSoundKind::Glow, 1, 0.28f, 2, 1.5f, 11}},
    {"GasTwinThreeBlades", {EngineSoundKind::Gas, 2, 0.56f, 3, 2.6f, 12}},
    {"ElectricFoamie", {EngineSoundKind::Electric, 1, 0.25f, 2, 1.0f, 13}},
    {"ElectricFourThreeBlades", {EngineSoundKind::Electric, 4, 0.2f, 3, 2.0f, 14}},
    {"TurbineTwin", {EngineSoundKind::Turbine, 2, 0.0f, 0, 2.2f, 15}},
    {"EdfSingle", {EngineSoundKind::Edf, 1, 0.0f, 0, 1.0f, 16}},
    {"Rocket", {EngineSoundKind::Rocket, 1, 0.0f, 0, 1.5f, 17}},
};

// A loop with its spectrum, built once per case and loop for all the tests below.
struct Analysed {
  std::vector<float> samples;
  std::vector<double> magnitude;
  // What the model predicts for the same recipe and loop, to hold against the measured spectrum.
  EngineSoundModel model;
};

const Analysed& analysed(std::size_t caseIndex, EngineSoundLoop loop) {
  // A std::map keeps its elements in place when others are added, so a test can hold the
  // references for idle and full throttle at the same time.
  static std::map<std::pair<std::size_t, EngineSoundLoop>, Analysed> cache;
  const auto key = std::make_pair(caseIndex, loop);
  auto found = cache.find(key);
  if (found == cache.end()) {
    const EngineSoundRecipe& spec = kKindCases[caseIndex].spec;
    Analysed a;
    a.samples = generateEngineSound(spec, loop);
    a.magnitude = magnitudeSpectrum(a.samples, kLoop);
    a.model = engineSoundModel(spec, loop);
    found = cache.emplace(key, std::move(a)).first;
  }
  return found->second;
}

constexpr EngineSoundLoop kLoops[] = {EngineSoundLoop::Idle, EngineSoundLoop::FullThrottle};

const char* loopName(EngineSoundLoop loop) { return loop == EngineSoundLoop::Idle ? "idle" : "full"; }

// The parameter is an index into kKindCases, which also serves as part of the cache key.
class EngineSoundKindTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  const EngineSoundRecipe& spec() const { return kKindCases[GetParam()].spec; }
  const Analysed& clip(EngineSoundLoop loop) const { return analysed(GetParam(), loop); }
};

// Length comes first and is asserted, because the seam check below indexes from kLoop.
TEST_P(EngineSoundKindTest, LoopsHaveTheirLengthSaneLevelsAndNoSeam) {
  for (const EngineSoundLoop loop : kLoops) {
    SCOPED_TRACE(loopName(loop));
    const std::vector<float>& s = clip(loop).samples;
    ASSERT_EQ(s.size(), kLoop);
    float peak = 0.0f;
    for (const float v : s) {
      ASSERT_TRUE(std::isfinite(v));
      peak = std::max(peak, std::abs(v));
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GE(peak, 0.3f);
    const double level = rms(s, 0, s.size());
    EXPECT_GT(level, 0.05);
    EXPECT_LT(level, 0.5);

    // Played in a loop, the step from the last sample to the first must look like any other step.
    double stepSquares = 0.0;
    // The root mean square of all steps inside the loop gives the size of a typical step. For a
    // pure sine the largest step is about 1.4 times this, so the factor of 4 below leaves room for
    // noise.
    for (std::size_t i = 1; i < s.size(); ++i)
      stepSquares += static_cast<double>(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    const double stepRms = std::sqrt(stepSquares / static_cast<double>(s.size() - 1));
    double nearbyLargest = 0.0;
    // Collects the largest of the 511 steps after the start and the 511 before the end, the ones
    // heard right around the seam.
    for (std::size_t i = 1; i < 512; ++i) {
      nearbyLargest = std::max<double>(nearbyLargest, std::abs(s[i] - s[i - 1]));
      nearbyLargest = std::max<double>(nearbyLargest, std::abs(s[kLoop - i] - s[kLoop - i - 1]));
    }
    const double seam = std::abs(s.front() - s.back());
    // Two bounds, because each misses something alone: rough ends would let a large jump pass the
    // first, and a loop with a few big steps elsewhere raises the average used by the second.
    EXPECT_LE(seam, nearbyLargest);
    EXPECT_LE(seam, 4.0 * stepRms);
  }
}

TEST_P(EngineSoundKindTest, TonesSitWhereTheModelPutsThem) {
  for (const EngineSoundLoop loop : kLoops) {
    SCOPED_TRACE(loopName(loop));
    const Analysed& a = clip(loop);
    // A tone of zero means the engine has none, which is accepted for the rocket alone.
    if (a.model.toneHz <= 0.0) {
      EXPECT_EQ(spec().kind, EngineSoundKind::Rocket);
      continue;
    }
    // Whole periods in the loop: each tone falls exactly on one bin.
    const auto toneBin = static_cast<std::size_t>(std::lround(a.model.toneHz / binHz(kLoop)));
    // The tone must be the loudest thing in the band and sit on the very bin, not merely close to
    // it.
    EXPECT_EQ(strongestBin(a.magnitude, kLoop, 15.0, 16000.0), toneBin) << "tone " << a.model.toneHz << " Hz";
    for (const double hz : {a.model.bladePassHz, a.model.whineHz}) {
      // Zero marks a component this engine lacks, and components from 16 kHz up are left out. The
      // rest need not be the loudest, but must rise to ten times the median of the bins within 200
      // Hz.
      if (hz > 0.0 && hz < 16000.0) {
        EXPECT_GT(prominence(a.magnitude, kLoop, hz, 200.0), 10.0) << hz << " Hz";
      }
    }
  }
}

TEST_P(EngineSoundKindTest, FullThrottleSoundsHigherThanIdle) {
  const Analysed& idle = clip(EngineSoundLoop::Idle);
  const Analysed& full = clip(EngineSoundLoop::FullThrottle);
  // The rocket has no tone to compare, so it is held only to the centroid check after this block.
  if (spec().kind != EngineSoundKind::Rocket) {
    EXPECT_GT(full.model.toneHz, 2.0 * idle.model.toneHz);
    EXPECT_GT(strongestBin(full.magnitude, kLoop, 15.0, 16000.0),
              strongestBin(idle.magnitude, kLoop, 15.0, 16000.0));
  }
  EXPECT_GT(spectralCentroid(full.magnitude, kLoop), spectralCentroid(idle.magnitude, kLoop));
}

TEST_P(EngineSoundKindTest, SameSpecGivesSameSamples) {
  // Generates the loop afresh and compares it with the cached one sample by sample, so hidden
  // state carried between calls would show up here.
  EXPECT_EQ(generateEngineSound(spec(), EngineSoundLoop::FullThrottle),
            clip(EngineSoundLoop::FullThrottle).samples);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EngineSoundKindTest, ::testing::Range<std::size_t>(0, std::size(kKindCases)),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them to be unique, which binds the name column of
                           // kKindCases.
                           return std::string(kKindCases[info.param].name);
                         });

// Largest magnitude within `percent` of `hz`, leaving out the few bins at `hz` itself.
double largestNear(const std::vector<double>& magnitude, double hz, double percent) {
  const double bin = binHz(kLoop);
  const auto centre = static_cast<long>(std::lround(hz / bin));
  const auto span = static_cast<long>(hz * percent / 100.0 / bin);
  double largest = 0.0;
  // The ends aren't clamped, so hz and percent have to keep the range inside the spectrum. With a
  // tone on bin 1000 and 3 percent, bins 970 to 1030 are looked at, except 998 to 1002.
  for (long k = centre - span; k <= centre + span; ++k) {
    if (std::abs(k - centre) > 2) largest = std::max(largest, magnitude[static_cast<std::size_t>(k)]);
  }
  return largest;
}

TEST(EngineSoundTest, SeveralEnginesRunSlightlyApartAndOneRunsAlone) {
  struct Case {
    std::size_t kindCase;
    bool beats;
  };
  // Indexes into kKindCases: the single glow engine, the turbine twin and the four electric
  // motors. Reordering that table changes what is tested here.
  const Case cases[] = {{0, false}, {4, true}, {3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(kKindCases[c.kindCase].name);
    const Analysed& a = analysed(c.kindCase, EngineSoundLoop::FullThrottle);
    const double tone = a.magnitude[static_cast<std::size_t>(std::lround(a.model.toneHz / binHz(kLoop)))];
    const double neighbour = largestNear(a.magnitude, a.model.toneHz, 3.0);
    if (c.beats) {
      // Engines running slightly apart put lines of their own beside the tone, within 3 percent of
      // it. A lone engine leaves that neighbourhood nearly empty.
      EXPECT_GT(neighbour, 0.3 * tone);
    } else {
      EXPECT_LT(neighbour, 0.05 * tone);
    }
  }
}

TEST(EngineSoundTest, TheSeedChangesTheNoiseButNotTheTone) {
  const Analysed& original = analysed(0, EngineSoundLoop::FullThrottle);
  EngineSoundRecipe reseeded = kKindCases[0].spec;
  // Everything but the seed stays the same, so a difference in the samples can come only from the
  // seed.
  reseeded.seed += 1000;
  const std::vector<float> other = generateEngineSound(reseeded, EngineSoundLoop::FullThrottle);
  EXPECT_NE(other, original.samples);
  EXPECT_EQ(strongestBin(magnitudeSpectrum(other, kLoop), kLoop, 15.0, 16000.0),
            strongestBin(original.magnitude, kLoop, 15.0, 16000.0));
}

TEST(EngineSoundModelTest, FrequenciesFollowTheEngineItsPropellerAndTheAircraft) {
  struct Case {
    EngineSoundRecipe small;
    EngineSoundRecipe large;  // a larger propeller or aircraft: a slower shaft
  };
  // Each pair differs in one value: the propeller size for the first three kinds, and the aircraft
  // size for the turbine and the fan, which are given no propeller.
  const Case cases[] = {
      {{EngineSoundKind::Glow, 1, 0.25f, 2, 1.4f}, {EngineSoundKind::Glow, 1, 0.36f, 2, 1.4f}},
      {{EngineSoundKind::Gas, 1, 0.45f, 2, 2.0f}, {EngineSoundKind::Gas, 1, 0.65f, 2, 2.0f}},
      {{EngineSoundKind::Electric, 1, 0.15f, 3, 1.0f}, {EngineSoundKind::Electric, 1, 0.3f, 3, 1.0f}},
      {{EngineSoundKind::Turbine, 1, 0.0f, 0, 1.0f}, {EngineSoundKind::Turbine, 1, 0.0f, 0, 3.0f}},
      {{EngineSoundKind::Edf, 1, 0.0f, 0, 0.9f}, {EngineSoundKind::Edf, 1, 0.0f, 0, 1.6f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engineSoundKindName(c.small.kind)));
    for (const EngineSoundLoop loop : kLoops) {
      const EngineSoundModel small = engineSoundModel(c.small, loop);
      const EngineSoundModel large = engineSoundModel(c.large, loop);
      EXPECT_GT(small.shaftHz, large.shaftHz);
      // The shaft speed is moved onto a whole multiple of the loop's frequency step, so it may
      // miss rpm / 60 by up to one step; 6000 rpm would be 100 Hz before that.
      EXPECT_NEAR(small.shaftHz, small.rpm / 60.0, kEngineLoopFrequencyStep);
      // Every tone repeats a whole number of times in the loop.
      for (const double hz : {small.shaftHz, small.toneHz, small.bladePassHz, small.whineHz}) {
        const double periods = hz / kEngineLoopFrequencyStep;
        EXPECT_DOUBLE_EQ(periods, std::round(periods)) << hz;
      }
    }
  }
  const EngineSoundModel glow =
      engineSoundModel({EngineSoundKind::Glow, 1, 0.3f, 3, 1.5f}, EngineSoundLoop::Idle);
  EXPECT_DOUBLE_EQ(glow.toneHz, glow.shaftHz);  // a two-stroke fires once per revolution
  EXPECT_DOUBLE_EQ(glow.bladePassHz, 3 * glow.shaftHz);
  const EngineSoundModel electric =
      engineSoundModel({EngineSoundKind::Electric, 1, 0.25f, 3, 1.2f}, EngineSoundLoop::FullThrottle);
  // The electric motor's main tone is the blade-pass frequency, unlike the glow engine's, which
  // follows the shaft. Three blades pass three times per turn.
  EXPECT_DOUBLE_EQ(electric.toneHz, electric.bladePassHz);
  EXPECT_DOUBLE_EQ(electric.bladePassHz, 3 * electric.shaftHz);
  EXPECT_DOUBLE_EQ(electric.whineHz, kMotorWhineOrder * electric.shaftHz);
  const EngineSoundModel fan =
      engineSoundModel({EngineSoundKind::Edf, 1, 0.0f, 0, 1.0f}, EngineSoundLoop::Idle);
  // The recipe says 0 blades, so the count comes from the model's own constant.
  EXPECT_EQ(fan.blades, kFanBlades);
  EXPECT_DOUBLE_EQ(fan.toneHz, kFanBlades * fan.shaftHz);
  const EngineSoundModel rocket =
      engineSoundModel({EngineSoundKind::Rocket, 1, 0.0f, 0, 1.5f}, EngineSoundLoop::Idle);
  EXPECT_EQ(rocket.toneHz, 0.0);
  EXPECT_EQ(rocket.shaftHz, 0.0);
}

TEST(EngineSoundModelTest, OutOfRangeSpecValuesAreReadAsTheNearestSensibleOnes) {
  struct Case {
    EngineSoundRecipe spec;
    int engines;
    int blades;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Engine counts end up between 1 and 8 (0 and -3 become 1, 99 becomes 8). Propeller blades end
  // up between 2 and 5 (0 becomes 2, 9 becomes 5), while the turbine reports 0 although its recipe
  // asks for 3.
  const Case cases[] = {
      {{EngineSoundKind::Glow, 0, 0.0f, 0, 0.0f}, 1, 2},
      {{EngineSoundKind::Electric, 99, nan, 9, -1.0f}, 8, 5},
      {{EngineSoundKind::Gas, -3, -0.5f, 3, nan}, 1, 3},
      {{EngineSoundKind::Turbine, 4, 0.3f, 3, 0.0f}, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engineSoundKindName(c.spec.kind)));
    const EngineSoundModel model = engineSoundModel(c.spec, EngineSoundLoop::FullThrottle);
    EXPECT_EQ(model.engines, c.engines);
    EXPECT_EQ(model.blades, c.blades);
    // Zero, negative or NaN sizes must not reach the frequency, where they would turn into a zero,
    // infinite or NaN tone.
    EXPECT_TRUE(std::isfinite(model.toneHz));
    EXPECT_GT(model.toneHz, 0.0);
  }
}

TEST(EngineSoundTest, DegenerateSpecsStillGiveFiniteLoops) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const EngineSoundRecipe specs[] = {
      {EngineSoundKind::Glow, 0, 0.0f, 0, 0.0f, 0},
      {EngineSoundKind::Rocket, 8, nan, 0, nan, 1},
  };
  for (const EngineSoundRecipe& spec : specs) {
    SCOPED_TRACE(std::string(engineSoundKindName(spec.kind)));
    const std::vector<float> s = generateEngineSound(spec, EngineSoundLoop::Idle);
    ASSERT_EQ(s.size(), kLoop);
    EXPECT_TRUE(
        std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v) && std::abs(v) <= 1.0f; }));
    // Guards against meeting the limits above with plain silence.
    EXPECT_GT(rms(s, 0, s.size()), 0.01);
  }
}

TEST(EngineSoundKindNameTest, TableNamesMapToKindsAndBack) {
  for (const EngineSoundKind kind : kEngineSoundKinds) {
    // The round trip covers all listed kinds, so two kinds sharing a name would fail here.
    EXPECT_EQ(engineSoundKindFromName(engineSoundKindName(kind)), kind);
  }
  EXPECT_EQ(engineSoundKindFromName("edf"), EngineSoundKind::Edf);
  EXPECT_FALSE(engineSoundKindFromName("none").has_value());
  // Names are matched by exact case: the table spells them in lower case.
  EXPECT_FALSE(engineSoundKindFromName("Glow").has_value());
  EXPECT_FALSE(engineSoundKindFromName("").has_value());
  EXPECT_TRUE(engineSoundKindHasPropeller(EngineSoundKind::Electric));
  EXPECT_FALSE(engineSoundKindHasPropeller(EngineSoundKind::Edf));
}

}  // namespace
}  // namespace content::sounds
