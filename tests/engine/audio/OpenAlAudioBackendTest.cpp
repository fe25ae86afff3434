#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/backends/OpenAlAudioBackend.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioFixture.h"

namespace {

using balsa::test::AudioFixture;
using eng::AudioSource;
using eng::AudioSystem;
using eng::OpenAlAudioBackend;

// OpenAL Soft picks its output driver once, on first use: every test in this program that opens a
// device gets the null driver, which mixes without any sound hardware.
const bool kNullDriver = (setenv("ALSOFT_DRIVERS", "null", 1), true);

class OpenAlAudioBackendTest : public AudioFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kNullDriver);
    eng::log::Capture log;
    AudioSystem::install(engine, {AudioSystem::Backend::OpenAl, ""});
    if (audio.activeBackend() != AudioSystem::Backend::OpenAl)
      GTEST_SKIP() << "no OpenAL device, even with the null driver";
  }

  OpenAlAudioBackend& device() { return dynamic_cast<OpenAlAudioBackend&>(audio.backend()); }

  static std::shared_ptr<eng::AudioClip> tone(double seconds, int channels = 1) {
    std::vector<float> values(static_cast<std::size_t>(seconds * 8000) * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < values.size(); ++i)
      values[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / 8000));
    return eng::AudioClip::create("tone", static_cast<int>(seconds * 8000), channels, 8000, values);
  }
};

TEST_F(OpenAlAudioBackendTest, PlaysPausesAndReleasesVoicesSharingOneBuffer) {
  listener();
  auto music = tone(2.0, 2);
  AudioSource& a = source(music, "A");
  AudioSource& b = source(music, "B");
  a.setLoop(true);
  a.setSpatialBlend(1);
  a.transform().setPosition({3, 0, 4});
  a.play();
  b.play();
  b.playOneShot(tone(1.5));
  eng::log::Capture log;
  frames(1);
  EXPECT_EQ(log.count(eng::log::Level::Warning), 0);
  EXPECT_EQ(device().sourceCount(), 3u);
  EXPECT_EQ(device().bufferCount(), 2u);  // the shared clip once, the one-shot's clip once
  EXPECT_EQ(device().playingCount(), 3u);

  eng::AudioListener::setPause(true);
  frames(1);
  EXPECT_EQ(device().playingCount(), 0u);
  eng::AudioListener::setPause(false);
  frames(1);
  EXPECT_EQ(device().playingCount(), 3u);

  b.stop();
  frames(1);
  EXPECT_EQ(device().sourceCount(), 1u);
  EXPECT_EQ(device().bufferCount(), 1u);  // the one-shot's clip is gone, and so is its buffer

  a.setPitch(-1);  // backwards: a reversed copy of the clip
  frames(1);
  EXPECT_EQ(device().bufferCount(), 2u);
  EXPECT_EQ(device().playingCount(), 1u);
  EXPECT_EQ(log.count(eng::log::Level::Warning), 0);
}

TEST_F(OpenAlAudioBackendTest, ChangedClipDataIsUploadedAgain) {
  listener();
  auto clip = tone(1.0);
  AudioSource& s = source(clip);
  s.setLoop(true);
  s.play();
  frames(1);
  std::vector<float> quiet(100, 0.0f);
  clip->setData(quiet, 0);
  frames(1);
  EXPECT_EQ(device().bufferCount(), 1u);  // the old copy is freed once nothing plays it
  EXPECT_EQ(device().playingCount(), 1u);
}

}  // namespace
