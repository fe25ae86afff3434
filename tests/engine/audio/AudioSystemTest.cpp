/*
 * Runs the audio system frame by frame and checks what it hands to its backend: listener gain,
 * voice positions, velocities and gains. A test sets up listeners and sources through the fixture,
 * calls frames() so that the system passes their state on, then reads the backend. Each frame
 * lasts 0.25 s, which the expected times and velocities rely on.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioRolloffMode.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Transform.h"
#include "tests/engine/audio/AudioFixture.h"

namespace {

using balsa::test::AudioFixture;
using eng::AudioListener;
using eng::AudioSource;
using eng::AudioSystem;
using eng::Vector3;

class AudioSystemTest : public AudioFixture {};

TEST_F(AudioSystemTest, NothingIsHeardWithoutAnEnabledListener) {
  AudioSource& s = source(clip(1.0));
  s.play();
  frames(1);
  EXPECT_FLOAT_EQ(backend().listenerGain(), 0);
  EXPECT_FLOAT_EQ(s.time(), 0.25f);  // the sound plays on, unheard

  AudioListener& ears = listener();
  frames(1);
  EXPECT_FLOAT_EQ(backend().listenerGain(), 1);
  ears.setEnabled(false);
  frames(1);
  EXPECT_FLOAT_EQ(backend().listenerGain(), 0);
}

TEST_F(AudioSystemTest, GlobalVolumeReadsBackAsSetAndIsHeardUpToOne) {
  listener();
  AudioListener::setVolume(0.4f);
  frames(1);
  EXPECT_FLOAT_EQ(backend().listenerGain(), 0.4f);
  // The setter keeps values above 1, and the limit of 1 is applied to the gain sent to the
  // backend. Negative values are already raised to 0 when set.
  AudioListener::setVolume(1.25f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.25f);
  frames(1);
  EXPECT_FLOAT_EQ(backend().listenerGain(), 1);
  AudioListener::setVolume(-2);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0);
}

TEST_F(AudioSystemTest, TheLastListenerEnabledIsHeardThrough) {
  AudioListener& first = listener("First");
  AudioListener& second = listener("Second");
  EXPECT_EQ(audio.activeListener(), &second);
  second.gameObject().setActive(false);
  EXPECT_EQ(audio.activeListener(), &first);
  // Enabling again moves the first listener to the newest place, but the second is activated after
  // it and so takes over once more.
  first.setEnabled(false);
  first.setEnabled(true);
  second.gameObject().setActive(true);
  EXPECT_EQ(audio.activeListener(), &second);
  eng::destroy(&second.gameObject());
  frames(1);
  EXPECT_EQ(audio.activeListener(), &first);
}

TEST_F(AudioSystemTest, VoicesArePlacedRelativeToTheListener) {
  AudioListener& ears = listener();
  ears.transform().setPosition({0, 0, 10});
  ears.transform().setRotation(eng::Quaternion::euler(0, 180, 0));  // facing -z
  AudioSource& s = source(clip(1.0));
  s.setSpatialBlend(1);
  s.setVolume(0.5f);
  s.setMinDistance(2);
  s.setRolloffMode(eng::AudioRolloffMode::Linear);
  s.setMaxDistance(12);
  // The source is 10 - 3 = 7 units away, so the linear fade is (12 - 7) / (12 - 2) = 0.5.
  s.transform().setPosition({0, 0, 3});
  s.play();
  frames(1);
  const auto v = voicesOf(s);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].position, Vector3(0, 0, 7));  // 7 units ahead of the listener
  EXPECT_FLOAT_EQ(v[0].gain, 0.5f * 0.5f);     // volume × linear fade halfway from 2 to 12
}

TEST_F(AudioSystemTest, VelocitiesAreEstimatedFromMovementPerFrame) {
  AudioListener& ears = listener();
  AudioSource& s = source(clip(1.0));
  s.setSpatialBlend(1);
  s.setDopplerLevel(0.5f);
  s.setLoop(true);
  s.transform().setPosition({0, 0, 100});
  s.play();
  frames(1);
  // An estimate needs two positions. Measured from the origin instead, this first frame would
  // report 100 / 0.25 = 400 units/s.
  EXPECT_EQ(s.velocity(), Vector3::zero());  // seen once: no estimate yet
  // Steps of 10 and 2 units per 0.25 s frame give the 40 and 8 units/s expected below.
  for (int i = 1; i <= 2; ++i) {
    s.transform().setPosition({0, 0, 100.0f - 10.0f * static_cast<float>(i)});  // 40 units/s toward the listener
    ears.transform().setPosition({2.0f * static_cast<float>(i), 0, 0});         // 8 units/s sideways
    frames(1);
  }
  EXPECT_EQ(s.velocity(), Vector3(0, 0, -40));
  EXPECT_EQ(ears.velocity(), Vector3(8, 0, 0));
  // Relative velocity (−8, 0, −40) at doppler level 0.5.
  EXPECT_EQ(voicesOf(s)[0].velocity, Vector3(-4, 0, -20));
}

TEST_F(AudioSystemTest, OpenAlWithoutADeviceWarnsOnceAndPlaysOnSilently) {
  AudioSource& s = source(clip(1.0));
  s.play();
  frames(1);
  eng::log::Capture log;
  // Installing again on the same engine keeps the AudioSystem object and swaps its backend, so
  // references to it stay valid. The unknown device makes it fall back to the null backend.
  AudioSystem& same = AudioSystem::install(engine, {AudioSystem::Backend::OpenAl, "no such device"});
  EXPECT_EQ(&same, &audio);
  EXPECT_EQ(audio.activeBackend(), AudioSystem::Backend::Null);
  EXPECT_EQ(log.count(eng::log::Level::Warning), 1);
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "without sound"));
  frames(2);
  EXPECT_EQ(log.count(eng::log::Level::Warning), 1);
  // One frame before the switch and two after it make 3 × 0.25 s.
  EXPECT_FLOAT_EQ(s.time(), 0.75f);  // the source's state carried over to the new backend
  EXPECT_EQ(voicesOf(s).size(), 1u);
}

TEST_F(AudioSystemTest, NoUpdatesAfterShutdown) {
  frames(1);
  const long updates = backend().updateCount();
  audio.shutdown();
  // The engine keeps running frames after the shutdown, but they no longer reach the backend.
  frames(2);
  EXPECT_EQ(backend().updateCount(), updates);
}

}  // namespace
