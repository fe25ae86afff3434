/*
 * Exercises the AudioSynth helpers that make clips loop without a click and set their level. The
 * tests build small clips from a function or from interleaved values, run one helper and inspect
 * the frames it leaves. The seam between last and first frame is judged by largestLoopStep, which
 * treats a mono clip as a ring.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioSynth.h"
#include "engine/core/Log.h"

namespace {

using eng::AudioClip;
using eng::AudioSynth;

constexpr int kRate = 8000;

// The largest step between neighbouring frames, wrapping from the last frame to the first.
float largestLoopStep(const AudioClip& clip) {
  float largest = 0;
  const auto& d = clip.data();
  for (std::size_t i = 0; i < d.size(); ++i) largest = std::max(largest, std::fabs(d[(i + 1) % d.size()] - d[i]));
  return largest;
}

TEST(AudioSynthTest, LoopToneFitsWholeCyclesIntoTheLoop) {
  const int samples = 8000 * 3 / 10;  // 0.3 s
  // 441 Hz over 2400 frames is 132.3 cycles; rounded to 132 that gives 132 / 0.3 = 440 Hz. At 1 Hz
  // the 0.3 cycles would round to none, so one whole cycle is used.
  const double tone = AudioSynth::loopTone(441, samples, kRate);
  EXPECT_NEAR(tone, 440.0, 1e-9);                                       // 132 cycles in 0.3 s
  EXPECT_NEAR(AudioSynth::loopTone(1, samples, kRate), 1 / 0.3, 1e-9);  // never fewer than one

  auto clip = AudioClip::fromFunction("tone", 0.3, kRate, [&](double t) {
    return static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * tone * t));
  });
  const float step = largestLoopStep(*clip);
  const float wrap = std::fabs(clip->data().front() - clip->data().back());
  EXPECT_LE(wrap, step + 1e-4f);  // the seam is no rougher than the tone itself
}

TEST(AudioSynthTest, CrossfadeLoopRemovesTheSeamOfNoise) {
  // A ramp jumps from +1 back to -1 at its seam; folded, the seam disappears.
  auto ramp = AudioClip::fromFunction("ramp", 1.0, kRate, [](double t) { return static_cast<float>(2 * t - 1); });
  ASSERT_GT(std::fabs(ramp->data().back() - ramp->data().front()), 1.9f);
  auto loop = AudioSynth::crossfadeLoop(*ramp, 0.25);
  ASSERT_NE(loop, nullptr);
  // The fold of 0.25 s uses up 2000 of the 8000 frames, so 6000 remain.
  EXPECT_EQ(loop->samples(), kRate - kRate / 4);
  EXPECT_LT(largestLoopStep(*loop), 0.01f);
}

TEST(AudioSynthTest, CrossfadeLoopKeepsChannelsApart) {
  std::vector<float> values;
  for (int i = 0; i < 100; ++i) {
    values.push_back(0.5f);
    values.push_back(-0.5f);
  }
  auto stereo = AudioClip::create("s", 100, 2, kRate, values);
  auto loop = AudioSynth::crossfadeLoop(*stereo, 20.0 / kRate);
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->channels(), 2);
  for (int i = 0; i < loop->samples(); ++i) {
    // Mixing the channels would pull these values toward zero; the bound of 0.35 leaves the blend
    // some room around 0.5.
    EXPECT_GT(loop->data()[static_cast<std::size_t>(2 * i)], 0.35f);
    EXPECT_LT(loop->data()[static_cast<std::size_t>(2 * i + 1)], -0.35f);
  }
}

TEST(AudioSynthTest, CrossfadeLoopNeedsSomethingToFold) {
  auto one = AudioClip::create("one", 1, 1, kRate);
  eng::log::Capture log;
  EXPECT_EQ(AudioSynth::crossfadeLoop(*one, 1.0), nullptr);
  EXPECT_EQ(log.count(eng::log::Level::Warning), 1);
}

TEST(AudioSynthTest, NormalizeScalesToThePeak) {
  const std::vector<float> values = {0.1f, -0.25f, 0.2f};
  auto clip = AudioClip::create("n", 3, 1, kRate, values);
  // The peak is the largest magnitude, here 0.25 from the negative value, so the whole clip is
  // scaled by 0.5 / 0.25 = 2.
  AudioSynth::normalize(*clip, 0.5f);
  EXPECT_FLOAT_EQ(clip->data()[0], 0.2f);
  EXPECT_FLOAT_EQ(clip->data()[1], -0.5f);

  auto silent = AudioClip::create("z", 3, 1, kRate);
  // Silence has no peak to divide by; an unchanged version shows that normalize left the data
  // alone.
  const auto version = silent->version();
  AudioSynth::normalize(*silent);
  EXPECT_EQ(silent->version(), version);
}

}  // namespace
