/*
 * Checks how audio clips are made, changed and loaded. Samples are interleaved floats, and offsets
 * and lengths count frames, that is, one value per channel. Refusals follow one pattern: a null
 * pointer or false comes back, a warning is logged and an existing clip stays unchanged. A log
 * capture has to exist before the refused call for its warning to be counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "tests/support/TempDir.h"

namespace {

using eng::AudioClip;

// Two frames of two channels make four values; three are given, so the last becomes 0. Length is
// frames over rate, 2 / 8000 s, whatever the channel count. The second clip has room for one value
// and drops the other two.
TEST(AudioClipTest, CreateCopiesWhatFitsAndLeavesTheRestSilent) {
  const std::vector<float> values = {0.1f, 0.2f, 0.3f};
  auto clip = AudioClip::create("c", 2, 2, 8000, values);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->data(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0}));
  EXPECT_DOUBLE_EQ(clip->length(), 2.0 / 8000);

  auto cut = AudioClip::create("cut", 1, 1, 8000, values);
  EXPECT_EQ(cut->data(), (std::vector<float>{0.1f}));
}

struct BadShape {
  const char* name;
  int samples;
  int channels;
  int frequency;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of raw
// bytes.
void PrintTo(const BadShape& c, std::ostream* os) { *os << c.name; }

class AudioClipShapeTest : public ::testing::TestWithParam<BadShape> {};

TEST_P(AudioClipShapeTest, IsRefusedWithAWarning) {
  const BadShape& c = GetParam();
  eng::log::Capture log;
  EXPECT_EQ(AudioClip::create("bad", c.samples, c.channels, c.frequency), nullptr);
  EXPECT_EQ(log.count(eng::log::Level::Warning), 1);
  EXPECT_TRUE(log.contains("\"bad\""));
}

// Each row breaks a single rule and keeps its other values acceptable, so a refusal points at that
// rule. The last row has kMaxValues / 2 + 1 frames, which fit the cap in mono but exceed it with
// two channels.
const BadShape kBadShapes[] = {
    {"NoChannels", 10, 0, 8000},
    {"ThreeChannels", 10, 3, 8000},
    {"ZeroLength", 0, 1, 8000},
    {"NegativeLength", -5, 1, 8000},
    {"FrequencyTooLow", 10, 1, 999},
    {"FrequencyTooHigh", 10, 1, 192001},
    {"OverTheSizeCap", static_cast<int>(AudioClip::kMaxValues / 2 + 1), 2, 48000},
};

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, AudioClipShapeTest, ::testing::ValuesIn(kBadShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// 0.004 s at 1000 Hz gives four frames at 0, 1, 2 and 3 ms. The function yields -1.5, clamped to
// -1, then -0.5 and 0.5; the last time is past 0.0025, so it yields NaN, which is stored as
// silence.
TEST(AudioClipTest, FromFunctionSamplesAtFrameTimesAndClamps) {
  auto clip = AudioClip::fromFunction("f", 0.004, 1000, [](double t) {
    if (t > 0.0025) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(t * 1000 - 1.5);  // -1.5, -0.5, 0.5, ...
  });
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->data(), (std::vector<float>{-1, -0.5f, 0.5f, 0}));

  // A length of zero still gives one sample, so the clip is never empty.
  auto tiny = AudioClip::fromFunction("tiny", 0, 1000, [](double) { return 0.25f; });
  ASSERT_NE(tiny, nullptr);
  EXPECT_EQ(tiny->samples(), 1);
}

TEST(AudioClipTest, SetDataWritesFramesAndRaisesTheVersion) {
  auto clip = AudioClip::create("c", 3, 2, 8000);
  const auto before = clip->version();
  const std::vector<float> frame = {0.5f, -0.5f};
  // The offset 2 is a frame, so the pair fills values 4 and 5 of six. Reading four values from
  // frame 1 then returns one silent frame and this one.
  EXPECT_TRUE(clip->setData(frame, 2));
  EXPECT_GT(clip->version(), before);
  std::vector<float> out(4);
  EXPECT_TRUE(clip->getData(out, 1));
  EXPECT_EQ(out, (std::vector<float>{0, 0, 0.5f, -0.5f}));
}

// Three values are one and a half stereo frames. Two frames starting at frame 2 would need frames
// 2 and 3, but the clip ends with frame 2; reading has the same limit.
TEST(AudioClipTest, DataThatDoesNotFitIsRefused) {
  auto clip = AudioClip::create("c", 3, 2, 8000);
  const auto version = clip->version();
  const std::vector<float> odd = {0.1f, 0.2f, 0.3f};
  const std::vector<float> two = {0.1f, 0.2f, 0.3f, 0.4f};
  std::vector<float> out(4);
  eng::log::Capture log;
  EXPECT_FALSE(clip->setData(odd, 0));  // not whole frames
  EXPECT_FALSE(clip->setData(two, 2));  // past the end
  EXPECT_FALSE(clip->setData(two, -1));
  EXPECT_FALSE(clip->getData(out, 2));
  EXPECT_EQ(log.count(eng::log::Level::Warning), 4);
  // An unchanged version matters as much as unchanged data, because a raised one would announce
  // new content.
  EXPECT_EQ(clip->version(), version);
  EXPECT_EQ(clip->data(), std::vector<float>(6, 0.0f));
}

// Name and shape are equal here, so the id cannot be derived from either.
TEST(AudioClipTest, EveryClipHasItsOwnId) {
  auto a = AudioClip::create("a", 1, 1, 8000);
  auto b = AudioClip::create("a", 1, 1, 8000);
  EXPECT_NE(a->id(), b->id());
}

TEST(AudioClipTest, DecodeRefusesUnknownContent) {
  eng::log::Capture log;
  EXPECT_EQ(AudioClip::decode("x", "ID3\x03 not a wave"), nullptr);
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "neither a WAV nor an Ogg Vorbis file"));
}

// Asset paths are relative to the engine's streaming assets folder, so an engine with that folder
// configured must exist first. The WAV text is built with an explicit length because it contains
// zero bytes.
TEST(AudioClipTest, LoadAssetReadsFromTheStreamingAssetsFolder) {
  balsa::test::TempDir dir;
  eng::EngineConfig config;
  config.streamingAssetsDir = dir.path();
  eng::Engine engine(config);
  // A 16-bit mono WAV of two frames.
  std::string wav(
      "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data\x04\0\0\0\0\x40\0\xc0", 48);
  std::filesystem::create_directories(dir / "sounds");
  balsa::test::writeFile(dir / "sounds" / "click.wav", wav);

  auto clip = AudioClip::loadAsset("sounds/click.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "click");
  EXPECT_EQ(clip->data(), (std::vector<float>{0.5f, -0.5f}));

  eng::log::Capture log;
  // A parent step, an absolute path and an empty segment are refused from the path alone, with one
  // warning each. The missing file has a proper path and fails later, on reading, so it is tried
  // after the count.
  EXPECT_EQ(AudioClip::loadAsset("../outside.wav"), nullptr);
  EXPECT_EQ(AudioClip::loadAsset("/etc/passwd"), nullptr);
  EXPECT_EQ(AudioClip::loadAsset("sounds//click.wav"), nullptr);
  EXPECT_EQ(log.count(eng::log::Level::Warning), 3);
  EXPECT_EQ(AudioClip::loadAsset("sounds/missing.wav"), nullptr);
  EXPECT_TRUE(log.contains("cannot read"));
}

}  // namespace
