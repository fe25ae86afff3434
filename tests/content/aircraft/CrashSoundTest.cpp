/*
 * Checks the generated crash sounds by measuring their samples: length, peak, decay, brightness
 * and likeness to one another. The parameterised tests run once per kind and the plain ones
 * compare kinds or seeds. They share one set of clips from clipOf, built on first use and only
 * read afterwards, and judge pitch through centroidOf.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/aircraft/sounds/CrashSound.h"
#include "content/aircraft/sounds/SoundPcm.h"
#include "tests/content/aircraft/EngineSoundFrequencies.h"

namespace content::sounds {
namespace {

using testing::magnitudeSpectrum;
using testing::rms;
using testing::spectralCentroid;

// The first 0.37 s, where nearly all of a crash's energy lies.
constexpr std::size_t kSpectrum = 16384;
constexpr CrashSoundRecipe kSpec{1.5f, 5};

double centroidOf(const std::vector<float>& samples) {
  return spectralCentroid(magnitudeSpectrum(samples, kSpectrum), kSpectrum);
}

// The clips of kSpec, built once for all the tests below.
const std::vector<float>& clipOf(CrashSoundKind kind) {
  // The kind's numeric value is the index, so generateCrashSounds has to return its clips in the
  // order of the enum.
  static const std::vector<std::vector<float>> clips = generateCrashSounds(kSpec);
  return clips[static_cast<std::size_t>(kind)];
}

class CrashSoundKindTest : public ::testing::TestWithParam<CrashSoundKind> {};

TEST_P(CrashSoundKindTest, StartsAtTheImpactAndDecaysToSilence) {
  const std::vector<float>& s = clipOf(GetParam());
  const double seconds = crashSoundSeconds(GetParam());
  EXPECT_GE(seconds, 1.5);
  EXPECT_LE(seconds, 3.0);
  ASSERT_EQ(s.size(), soundSamples(seconds));

  float peak = 0.0f;
  for (const float v : s) {
    ASSERT_TRUE(std::isfinite(v));
    peak = std::max(peak, std::abs(v));
  }
  EXPECT_LE(peak, 1.0f);
  EXPECT_GE(peak, 0.5f);

  // The level must fall from each quarter of the clip to the next, which rules out a late second
  // burst; a clip of 2 s is compared in steps of 0.5 s.
  const std::size_t quarter = s.size() / 4;
  double previous = rms(s, 0, quarter);
  for (std::size_t q = 1; q < 4; ++q) {
    const double level = rms(s, q * quarter, (q + 1) * quarter);
    EXPECT_LT(level, previous) << "quarter " << q;
    previous = level;
  }
  // The last 0.05 s must lie below a thousandth of the opening level, and the final sample at
  // exactly zero, so the clip ends without a click.
  EXPECT_LT(rms(s, s.size() - soundSamples(0.05), s.size()), 1e-3 * rms(s, 0, quarter));
  EXPECT_EQ(s.back(), 0.0f);
}

TEST_P(CrashSoundKindTest, SameSpecGivesSameSamplesAndSizeMovesThePitch) {
  const CrashSoundKind kind = GetParam();
  const std::vector<float>& s = clipOf(kind);
  // The shared clip was built as part of the whole set, so this also checks that a clip generated
  // alone matches it.
  EXPECT_EQ(generateCrashSound(kind, kSpec), s);
  // A small model breaks higher than a big one.
  EXPECT_GT(centroidOf(generateCrashSound(kind, {0.8f, kSpec.seed})), 1.2 * centroidOf(s));
}

INSTANTIATE_TEST_SUITE_P(Kinds, CrashSoundKindTest, ::testing::ValuesIn(kCrashSoundKinds),
                         [](const ::testing::TestParamInfo<CrashSoundKind>& info) {
                           return std::string(crashSoundKindName(info.param));
                         });

TEST(CrashSoundTest, TheSetHoldsOneDistinctClipOfEachKind) {
  std::vector<const std::vector<float>*> clips;
  for (const CrashSoundKind kind : kCrashSoundKinds) {
    // The pointers stay valid because clipOf returns elements of a static vector that doesn't
    // change.
    clips.push_back(&clipOf(kind));
    // In kCrashSoundKinds order: each kind has a length of its own.
    EXPECT_EQ(clips.back()->size(), soundSamples(crashSoundSeconds(kind)));
  }
  for (std::size_t i = 0; i < clips.size(); ++i) {
    for (std::size_t j = i + 1; j < clips.size(); ++j) {
      const std::vector<float>& a = *clips[i];
      const std::vector<float>& b = *clips[j];
      const std::size_t n = std::min(a.size(), b.size());
      double ab = 0.0;
      double aa = 0.0;
      double bb = 0.0;
      for (std::size_t t = 0; t < n; ++t) {
        ab += static_cast<double>(a[t]) * b[t];
        aa += static_cast<double>(a[t]) * a[t];
        bb += static_cast<double>(b[t]) * b[t];
      }
      // Normalised correlation over the shorter length: 1 for the same waveform at whatever
      // volume, near 0 for unrelated ones. The absolute value also catches an inverted copy.
      EXPECT_LT(std::abs(ab) / std::sqrt(aa * bb), 0.2) << i << " and " << j;
    }
  }
  // The thump is a low thud; the crunch and the rattle are bright.
  EXPECT_LT(centroidOf(clipOf(CrashSoundKind::Thump)), 300.0);
  EXPECT_GT(centroidOf(clipOf(CrashSoundKind::Crunch)), 1000.0);
  EXPECT_GT(centroidOf(clipOf(CrashSoundKind::Rattle)), 1000.0);
}

TEST(CrashSoundTest, TheSeedGivesAnotherTakeOfTheSameKind) {
  const std::vector<float> other =
      generateCrashSound(CrashSoundKind::Thump, {kSpec.wingspanM, kSpec.seed + 1});
  EXPECT_NE(other, clipOf(CrashSoundKind::Thump));
  // A clip's length depends on the kind and not on the seed.
  EXPECT_EQ(other.size(), clipOf(CrashSoundKind::Thump).size());
}

}  // namespace
}  // namespace content::sounds
