// The map music, made by stepping phasors, is the pad of sines it describes: four chords over bars of
// 3 s, each note with its octave, swelling in and out with its bar.

#include "content/maps/MapSounds.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"

namespace {

using Chords = std::array<std::array<double, 3>, 4>;

double pad(const Chords& chords, double t) {
  const double pi = 3.141592653589793;
  const int bar = static_cast<int>(t / 3);
  const double swell = std::sin(pi * (t - 3 * bar) / 3);
  double v = 0;
  for (double hz : chords[static_cast<std::size_t>(bar % 4)])
    v += std::sin(2 * pi * hz * t) + 0.3 * std::sin(2 * pi * 2 * hz * t);
  return 0.08 * swell * swell * v;
}

TEST(MapSoundsTest, TheMusicIsItsPadOfSinesFromStartToEnd) {
  eng::Resources resources;
  content::registerMapSounds(resources);
  const Chords morning{{{261.6, 329.6, 392.0}, {220.0, 261.6, 329.6}, {174.6, 220.0, 261.6}, {196.0, 246.9, 293.7}}};
  ASSERT_TRUE(resources.prepare<eng::AudioClip>("Music/FieldMorning"));
  const std::shared_ptr<eng::AudioClip> clip = resources.load<eng::AudioClip>("Music/FieldMorning");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(clip->samples(), 24 * 22050);
  std::vector<float> data(static_cast<std::size_t>(clip->samples()));
  ASSERT_TRUE(clip->getData(data, 0));
  // The start, inside a bar, both sides of a bar's end, and the last sample of the clip.
  for (int i : {0, 1, 1234, 66149, 66150, 66151, 300001, 24 * 22050 - 1}) {
    const double t = static_cast<double>(i) / 22050;
    EXPECT_NEAR(data[static_cast<std::size_t>(i)], pad(morning, t), 1e-5) << "sample " << i;
  }
}

}  // namespace
