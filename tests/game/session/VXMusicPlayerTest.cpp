// Background music: a random clip from a random point in its first half, the game's sounds fading in
// over 3 s after each start, silent play with the music switched off.

#include "game/session/VXMusicPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/shell/VX_STATICS.h"

namespace {

// Gives the player two generated clips, 4 s and 6 s long, registered under the names it is told to
// pick from. The fixed seed makes its random choices repeatable. VX_STATICS is shared by the whole
// process, so it is reset both before and after each test.
class VXMusicPlayerTest : public ::testing::Test {
 protected:
  VXMusicPlayerTest() {
    VX_STATICS::resetToDefaults();
    eng::Random::global().setSeed(3);
    // The clip builder outlives this loop, so it keeps its own copies of the name and the length.
    for (const auto& [name, seconds] : {std::pair{"MusicA", 4.0}, std::pair{"MusicB", 6.0}})
      engine.resources().add<eng::AudioClip>(name, [name = std::string(name), seconds = seconds] {
        return eng::AudioClip::fromFunction(name, seconds, 8000, [](double) { return 0.1f; });
      });
    eng::GameObject& go = eng::GameObject::create("Music");
    player = &go.addComponent<VXMusicPlayer>();
    player->audioSource = &go.addComponent<eng::AudioSource>();
    player->clips = {"MusicA", "MusicB"};
  }
  ~VXMusicPlayerTest() override { VX_STATICS::resetToDefaults(); }

  eng::Engine engine;
  VXMusicPlayer* player = nullptr;
};

TEST_F(VXMusicPlayerTest, EveryClipStartsInItsFirstHalfAndTheSoundsFadeIn) {
  engine.frame(0.02);
  ASSERT_TRUE(player->audioSource->isPlaying());
  int starts = 0;
  for (int i = 0; i < 1500; ++i) {
    engine.frame(0.02);
    const auto& clip = player->audioSource->clip();
    ASSERT_TRUE(clip);
    // A timer of exactly 0 marks a frame in which a clip has just started, the one moment when the
    // play position still shows the random starting point.
    if (player->timerBeginVolume == 0) {
      ++starts;
      EXPECT_LE(player->audioSource->time(), clip->length() / 2 + 1e-3) << clip->name();
    }
  }
  // The first clip began before the loop. Even if each one ran a full 6 s, new ones would start by
  // about 6, 12, 18 and 24 s, which makes four.
  EXPECT_GE(starts, 4) << "30 s of clips of at most 6 s";
}

TEST_F(VXMusicPlayerTest, VolumeClimbsOverThreeSecondsOfGameTime) {
  engine.frame(0.02);
  // Restarts the ramp here, so the expected volume is elapsed / 3, capped at 1: 0.5 s gives 0.167
  // and 3.5 s still gives 1.
  player->timerBeginVolume = 0;
  struct Case {
    float seconds;  // since the start
    float volume;
  };
  float elapsed = 0;
  for (const Case& c : {Case{0.5f, 0.5f / 3}, Case{1.5f, 0.5f}, Case{3.0f, 1}, Case{3.5f, 1}}) {
    // The small margin keeps rounding in the summed 0.02 steps from adding one frame too many.
    while (elapsed < c.seconds - 1e-4f) {
      player->audioSource->setTime(0);  // keeps the clip from ending meanwhile
      engine.frame(0.02);
      elapsed += 0.02f;
    }
    EXPECT_NEAR(player->audioSource->volume(), c.volume, 0.01f) << c.seconds;
    EXPECT_NEAR(eng::AudioListener::volume(), c.volume, 0.01f) << c.seconds;
  }
}

TEST_F(VXMusicPlayerTest, SwitchedOffMusicPlaysSilentlyButTheGameSoundsStillFadeIn) {
  VX_STATICS::BACKGROUND_SFX = false;
  // 4 s of play. A clip may have ended and restarted the ramp by then, so the listener's volume is
  // only required to be above 0.
  for (int i = 0; i < 200; ++i) engine.frame(0.02);
  EXPECT_TRUE(player->audioSource->isPlaying());
  EXPECT_FLOAT_EQ(player->audioSource->volume(), 0);
  EXPECT_GT(eng::AudioListener::volume(), 0);
}

// Silence is reported once, not once per frame that the source stands idle; a clip that is missing
// leaves the others playing.
struct MissingMusicCase {
  const char* name;
  std::vector<std::string> clips;
  int errors;          // over 200 frames, the loader's and the player's together
  bool plays;          // a real clip is still found
};

class VXMusicPlayerMissingTest : public VXMusicPlayerTest, public ::testing::WithParamInterface<MissingMusicCase> {};

TEST_P(VXMusicPlayerMissingTest, ReportsOnceAndPlaysWhatExists) {
  const MissingMusicCase& c = GetParam();
  player->clips = c.clips;
  eng::log::Capture log;
  for (int i = 0; i < 200; ++i) engine.frame(0.02);
  EXPECT_EQ(log.count(eng::log::Level::Error), c.errors);
  EXPECT_EQ(player->audioSource->isPlaying(), c.plays);
  EXPECT_GT(eng::AudioListener::volume(), 0) << "the game's sounds still fade in";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VXMusicPlayerMissingTest,
    ::testing::Values(MissingMusicCase{"NoClips", {}, 1, false},
                      MissingMusicCase{"OneNameOfNoClip", {"Music/Nowhere"}, 2, false},
                      MissingMusicCase{"AMissingNameBesideARealOne", {"Music/Nowhere", "MusicA"}, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
