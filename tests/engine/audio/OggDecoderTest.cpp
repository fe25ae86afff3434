/*
 * Decodes small Ogg files from the test data and compares the clips with the tones they hold.
 * Since lossy coding changes single samples, the tests measure a channel's frequency and loudness
 * within a tolerance and compare only the format and length exactly. Damaged input is made from
 * the same mono file by cutting or overwriting its bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggDecoder.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace {

using eng::AudioClip;
using eng::OggDecoder;

std::string fixture(const std::string& name) {
  return balsa::test::readFile(std::filesystem::path(BALSA_TEST_SOURCE_DIR) / "data" / name);
}

// Root mean square of one channel.
double rms(const AudioClip& clip, int channel) {
  double sum = 0;
  for (int i = 0; i < clip.samples(); ++i) {
    // Samples are interleaved: in a stereo clip, channel 1 of frame 3 is at index 3 * 2 + 1 = 7.
    const double v = clip.data()[static_cast<std::size_t>(i * clip.channels() + channel)];
    sum += v * v;
  }
  return std::sqrt(sum / clip.samples());
}

// Upward zero crossings per second of one channel: the frequency of a pure tone.
double crossingsPerSecond(const AudioClip& clip, int channel) {
  int crossings = 0;
  for (int i = 1; i < clip.samples(); ++i) {
    const float a = clip.data()[static_cast<std::size_t>((i - 1) * clip.channels() + channel)];
    const float b = clip.data()[static_cast<std::size_t>(i * clip.channels() + channel)];
    // Counting only the way up gives one crossing per cycle, so half a second of 440 Hz has about
    // 220, and dividing by the length gives 440 again.
    if (a < 0 && b >= 0) ++crossings;
  }
  return crossings / clip.length();
}

TEST(OggDecoderTest, DecodesAMonoTone) {
  const std::string bytes = fixture("tone-mono.ogg");
  ASSERT_FALSE(bytes.empty());
  auto clip = OggDecoder::decode("tone", bytes);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 22050);
  // Half a second at 22050 Hz.
  EXPECT_EQ(clip->samples(), 11025);
  EXPECT_NEAR(crossingsPerSecond(*clip, 0), 440, 10);
  // A sine of amplitude 0.5 has a root mean square of 0.5 / sqrt(2), about 0.354.
  EXPECT_NEAR(rms(*clip, 0), 0.5 / std::sqrt(2.0), 0.03);
}

TEST(OggDecoderTest, DecodesBothChannelsOfAStereoTone) {
  auto clip = OggDecoder::decode("stereo", fixture("tone-stereo.ogg"));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_NEAR(clip->length(), 0.25, 1e-3);
  EXPECT_NEAR(crossingsPerSecond(*clip, 0), 440, 15);
  // The channels hold different tones, so swapped or mixed channels would fail here.
  EXPECT_NEAR(crossingsPerSecond(*clip, 1), 880, 15);
  EXPECT_NEAR(rms(*clip, 1), 0.25 / std::sqrt(2.0), 0.03);
}

TEST(OggDecoderTest, StreamCutShortKeepsWhatWasDecoded) {
  const std::string bytes = fixture("tone-mono.ogg");
  ASSERT_FALSE(bytes.empty());
  eng::log::Capture log;
  // The codebooks fill most of this small file; the cut falls among the audio pages at its end.
  auto clip = OggDecoder::decode("cut", bytes.substr(0, bytes.size() - 150));
  ASSERT_NE(clip, nullptr);
  EXPECT_GT(clip->samples(), 0);
  EXPECT_LT(clip->samples(), 11025);
}

TEST(OggDecoderTest, BadStreamsGiveNullAndAWarning) {
  const std::string bytes = fixture("tone-mono.ogg");
  const std::string cases[] = {
      "",
      "OggS not really",
      bytes.substr(0, 200),  // inside the headers
      std::string(bytes).replace(40, 40, std::string(40, '\x55')),
  };
  for (const std::string& c : cases) {
    // A new capture for each case, so the count below covers one decode only.
    eng::log::Capture log;
    EXPECT_EQ(OggDecoder::decode("bad", c), nullptr) << c.size() << " bytes";
    EXPECT_EQ(log.count(eng::log::Level::Warning), 1);
  }
}

TEST(OggDecoderTest, ClipLoadPicksTheDecoderByContent) {
  balsa::test::TempDir dir;
  balsa::test::writeFile(dir / "engine.wav.ogg", fixture("tone-mono.ogg"));
  auto clip = AudioClip::load(dir / "engine.wav.ogg");
  ASSERT_NE(clip, nullptr);
  // Only the last extension is taken off the file name.
  EXPECT_EQ(clip->name(), "engine.wav");
  EXPECT_EQ(clip->frequency(), 22050);
}

}  // namespace
