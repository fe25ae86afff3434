/*
 * Checks how an aircraft's sounds follow its movement and its crash. A change of pitch or roll
 * between two frames gives an intensity that raises the full-throttle sound's pitch and then
 * decays; a crash silences both engine sources and plays one crash clip. The fixture starts the
 * two engine sources, so tests can see them stop.
 */
#include "game/aircraft/VXAeromodeloSounds.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"

namespace {

using eng::Quaternion;
using eng::Vector3;

class AeromodeloSoundsTest : public ::testing::Test {
 protected:
  AeromodeloSoundsTest() {
    eng::AudioSystem::Options audio;
    // The null backend lets sources play and report their state without a sound device.
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);
    eng::GameObject& go = eng::GameObject::create("Sounds");
    sounds = &go.addComponent<VXAeromodeloSounds>();
    idle = &source(go, "Idle");
    full = &source(go, "Full");
    crash = &source(go, "Crash");
    sounds->audioSourceEngineIdle = idle;
    sounds->audioSourceEngineFullThrottle = full;
    sounds->audioSourceCrash = crash;
    idle->play();
    full->play();
  }
  eng::AudioSource& source(eng::GameObject& parent, const char* name) {
    auto& s = parent.addChild(name).addComponent<eng::AudioSource>();
    // 4410 samples at 44100 Hz last only 0.1 s, a single test frame, so looping is what keeps the
    // source playing.
    s.setClip(eng::AudioClip::create(name, 4410, 1, 44100));
    s.setLoop(true);
    return s;
  }
  eng::Engine engine;
  VXAeromodeloSounds* sounds = nullptr;
  eng::AudioSource* idle = nullptr;
  eng::AudioSource* full = nullptr;
  eng::AudioSource* crash = nullptr;
};

struct TurnCase {
  const char* name;
  Vector3 from, to;  // world rotation angles, degrees
  float intensity;
};

class AnalizePitchTest : public AeromodeloSoundsTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(AnalizePitchTest, CountsPitchAndRollChangeOfOneFrame) {
  const TurnCase& c = GetParam();
  sounds->transform().setRotation(Quaternion::euler(c.from));
  // No frame has run yet to store the previous angles, so the test sets them by hand.
  sounds->lastEuler = sounds->transform().eulerAngles();
  sounds->transform().setRotation(Quaternion::euler(c.to));
  EXPECT_NEAR(sounds->AnalizePitch(), c.intensity, 1e-3f);
  EXPECT_NEAR(sounds->AnalizePitch(), 0, 1e-4f);  // remembered for the next frame
}

// The intensity is the sum of both changes over 30 degrees, capped at 1: (5 + 10) / 30 = 0.5,
// while 25 + 20 = 45 gives 1. From -1 to 1 the stored angle jumps from 359 to 1, yet only 2
// degrees count.
INSTANTIATE_TEST_SUITE_P(
    Turns, AnalizePitchTest,
    ::testing::Values(TurnCase{"FiveAndTenDegreesGiveHalf", {0, 0, 0}, {5, 0, 10}, 0.5f},
                      TurnCase{"ThirtyOrMoreGiveFull", {0, 0, 0}, {25, 0, 20}, 1},
                      TurnCase{"AWrapCountsTheShortWay", {-1, 0, 0}, {1, 0, 0}, 2.0f / 30},
                      TurnCase{"HeadingDoesNotCount", {0, 10, 0}, {0, 80, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AeromodeloSoundsTest, AHardManoeuvreLiftsTheFullThrottlePitchThenItDecays) {
  engine.frame(0.1);  // start: the present angles are the last ones
  sounds->transform().setRotation(Quaternion::euler(40, 0, 0));
  engine.frame(0.1);
  // The 40 degree turn gives the full 1, and the same frame already takes off 0.05. At 0.95 the
  // sound's pitch is 1.1425.
  EXPECT_NEAR(sounds->pitchValue, 0.95f, 1e-4f);
  EXPECT_NEAR(full->pitch(), 1 + 0.15f * 0.95f, 1e-4f);
  engine.frame(0.1);
  EXPECT_NEAR(sounds->pitchValue, 0.9f, 1e-4f);
  // Thirty more steps of 0.05 would take off 1.5, more than the 0.9 left, so the value must stop
  // at 0.
  for (int i = 0; i < 30; ++i) engine.frame(0.1);
  EXPECT_FLOAT_EQ(sounds->pitchValue, 0);
  EXPECT_FLOAT_EQ(full->pitch(), 1);
}

TEST_F(AeromodeloSoundsTest, TheCrashSilencesTheEngineAndPlaysOneCrashClip) {
  auto thump = eng::AudioClip::create("thump", 4410, 1, 44100);
  auto crunch = eng::AudioClip::create("crunch", 4410, 1, 44100);
  sounds->lstCrashSounds = {thump, crunch};
  // Switched off beforehand, so the checks below show that the crash itself wakes this source.
  crash->gameObject().setActive(false);
  sounds->killAirplane();
  EXPECT_FALSE(idle->gameObject().activeSelf());
  EXPECT_FALSE(full->gameObject().activeSelf());
  EXPECT_FALSE(idle->isPlaying());
  EXPECT_TRUE(crash->gameObject().activeSelf());
  EXPECT_TRUE(crash->isPlaying());
  // Either clip is accepted, since the test does not fix which one is picked.
  EXPECT_TRUE(crash->clip() == thump || crash->clip() == crunch);
}

TEST_F(AeromodeloSoundsTest, WithoutCrashClipsTheCrashOnlyStopsTheEngine) {
  crash->stop();
  sounds->killAirplane();
  EXPECT_FALSE(full->isPlaying());
  EXPECT_FALSE(crash->isPlaying());
}

}  // namespace
