/*
 * Checks one engine on its own: thrust, fuel use, cutoff, and the volume and pitch of its sounds.
 * The fixture creates the engine, tests set its public fields, and steps(1) lets it start before
 * run calls CalculateForce directly. Each such call counts as one physics step of engine time, so
 * 50 calls are one second even though no frame passes. The pitch window is the exception, since it
 * advances with frames, and that test has to mix steps and run.
 */
#include "game/flight/AirplaneEngine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "game/flight/AirplaneFuelTank.h"
#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::expectVectorNear;
using balsa::test::FlightTest;
using eng::AudioSource;
using eng::Vector3;
using Ventrix::AirplaneEngine;

class EngineTest : public FlightTest {
 protected:
  // The base class is constructed before engine_, so the FlightTest set-up is in place when the
  // engine object is created.
  EngineTest() : engine_(eng::GameObject::create("Engine").addComponent<AirplaneEngine>()) {}

  AudioSource& addSound(const char* name) { return engine_.gameObject().addChild(name).addComponent<AudioSource>(); }
  // One physics step's worth of engine work at this throttle.
  Vector3 run(float throttle, int count = 1) {
    // Returns the force of the last call; with a count of 0 it would be the default vector.
    Vector3 force;
    for (int i = 0; i < count; ++i) force = engine_.CalculateForce(throttle);
    return force;
  }

  AirplaneEngine& engine_;
};

TEST_F(EngineTest, ThrustFollowsThePowerCurveAlongTheEngineNose) {
  engine_.transform().setRotation(eng::Quaternion::euler(0, -90, 0));  // nose to the left
  engine_.powerCurve = eng::AnimationCurve::linear(0, 0, 1, 0.5f);
  steps(1);
  // The curve gives 0.8 * 0.5 = 0.4 of the default maximum force of 200, so 80 along -x. The same
  // 0.4 scales the default 2550 RPM to 1020.
  expectVectorNear(run(0.8f), {-0.4f * 200, 0, 0}, 1e-3f);
  EXPECT_FLOAT_EQ(engine_.forceNormalizedMulti, 0.4f);
  EXPECT_FLOAT_EQ(engine_.RPM(), 0.4f * 2550);
  expectVectorNear(run(3), {-100, 0, 0}, 1e-3f);  // throttle clamped to 1
  expectVectorNear(engine_.LastForce(), {-100, 0, 0}, 1e-3f);
}

TEST_F(EngineTest, SwitchedOffThePowerRunsDownInAboutThreeSeconds) {
  steps(1);
  run(1);
  engine_.CheckCutoffSwitch(false);
  EXPECT_FALSE(engine_.EngineOff());
  // Each call with true toggles the engine, with no release needed in between. Limiting a held
  // button to one toggle is therefore left to the caller.
  engine_.CheckCutoffSwitch(true);
  ASSERT_TRUE(engine_.EngineOff());
  run(1, 100);  // 2 s
  // The power falls by 0.3 per second whatever the throttle says: 2 s take off 0.6 and leave 0.4.
  // After 3.34 s the fall would be 1.002, so the value must stop at exactly 0.
  EXPECT_NEAR(engine_.forceNormalizedMulti, 1 - 2 * 0.3f, 1e-4f);
  EXPECT_NEAR(engine_.RPM(), 0.4f * 2550, 0.5f);
  run(1, 67);  // 3.34 s in all
  EXPECT_EQ(engine_.forceNormalizedMulti, 0);
  expectVectorNear(engine_.LastForce(), {0, 0, 0}, 1e-6f);
  engine_.CheckCutoffSwitch(true);
  run(0.5f);
  EXPECT_FLOAT_EQ(engine_.forceNormalizedMulti, 0.5f);  // on again: at once
}

TEST_F(EngineTest, AnEmptyTankStopsTheEngineForGood) {
  auto& tank = engine_.gameObject().addComponent<Ventrix::AirplaneFuelTank>();
  tank.fuelCapacity = 1;
  tank.fuelBurnRate = 3600;  // one unit per second at power 1
  engine_.fuelTank = &tank;
  steps(1);
  EXPECT_FLOAT_EQ(tank.CurrentFuel(), 1);  // filled at the engine's start
  int stepsRun = 0;
  // The limit of 100 ends the loop with a failed check if the engine never stops. At 0.02 units
  // per step, the one unit lasts 50 steps.
  while (!engine_.EngineOff() && stepsRun < 100) {
    run(1);
    ++stepsRun;
  }
  EXPECT_NEAR(stepsRun, 50, 1);  // one second of fuel
  // 200 steps are 4 s, longer than the 3.3 s the power needs to run down.
  run(1, 200);
  EXPECT_TRUE(engine_.EngineOff());
  EXPECT_EQ(engine_.forceNormalizedMulti, 0);
  engine_.CheckCutoffSwitch(true);  // the toggle turns it on, the dry tank off again
  run(1);
  EXPECT_TRUE(engine_.EngineOff());
}

TEST_F(EngineTest, ZeroMaximumForceGivesNoThrustAndAFiniteRatio) {
  engine_.maxForce = 0;
  steps(1);
  const Vector3 force = run(0.6f);
  expectVectorNear(force, {0, 0, 0}, 0);
  // Dividing the force by the maximum would be 0 / 0, which is NaN. The ratio has to show the
  // power itself, 0.6.
  EXPECT_FALSE(std::isnan(engine_.forceNormalizedMulti));
  EXPECT_FLOAT_EQ(engine_.forceNormalizedMulti, 0.6f);
}

// The suppressed idle volume builds on the full throttle volume after suppression: 0.3 becomes
// 0.03, and (1 - 0.03) * 0.1 = 0.097. At throttle 0.8 the idle sound is silent in both cases.
struct SoundCase {
  const char* name;
  float throttle;
  bool suppressed;
  float full, idle;
};

class EngineSoundTest : public EngineTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(EngineSoundTest, VolumesFollowThePowerAndTheSuppression) {
  const SoundCase& c = GetParam();
  AudioSource& idle = addSound("Idle");
  AudioSource& full = addSound("Full");
  engine_.idleSound = &idle;
  engine_.fullThrottleSound = &full;
  VX_STATICS::SUPRESS_AIRCRAFT_AUDIO = c.suppressed;
  steps(1);
  // Looping is switched on during the start, before any force has been calculated.
  EXPECT_TRUE(full.loop());
  run(c.throttle);
  EXPECT_NEAR(full.volume(), c.full, 1e-5f);
  EXPECT_NEAR(idle.volume(), c.idle, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, EngineSoundTest,
                         ::testing::Values(SoundCase{"Low", 0.3f, false, 0.3f, 0.7f},
                                           SoundCase{"LowSuppressed", 0.3f, true, 0.03f, 0.097f},
                                           SoundCase{"High", 0.8f, false, 0.8f, 0},
                                           SoundCase{"HighSuppressed", 0.8f, true, 0.08f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pitch leads the power: a rise of the whole range within the 0.2 s window aims 0.2 higher.
TEST_F(EngineTest, FullThrottlePitchAimsAtPowerPlusItsRecentChange) {
  AudioSource& full = addSound("Full");
  engine_.fullThrottleSound = &full;
  steps(1);
  // The pitch moves by (target - pitch) * kDt per call. Solving that for the target lets one small
  // step reveal where the pitch is heading.
  auto targetOfOneStep = [&](float throttle) {
    const float before = full.pitch();
    run(throttle);
    return before + (full.pitch() - before) / balsa::test::kDt;
  };
  EXPECT_NEAR(targetOfOneStep(0), 0.9f, 1e-3f);
  EXPECT_NEAR(targetOfOneStep(1), 1.1f, 1e-3f);  // the window has not closed yet
  // Eleven frames of 0.02 s are 0.22 s, just past the 0.2 s window. The target is 0.9 + 0.2 *
  // power, so 1.1 at full power, and the recorded rise of 1 adds the last 0.2.
  for (int i = 0; i < 11; ++i) {
    steps(1);  // frames advance the window
    run(1);
  }
  EXPECT_NEAR(targetOfOneStep(1), 1.3f, 1e-3f);
}

TEST_F(EngineTest, AnIdleSoundAloneFadesInAndOutWithTheEngine) {
  AudioSource& idle = addSound("Idle");
  idle.setVolume(0);
  engine_.idleSound = &idle;
  steps(1);
  run(0.5f, 10);
  // Without a full throttle sound the idle volume moves by 1 per second, 0.02 per call,
  // independent of the throttle. Ten calls give 0.2, and 60 more would pass 1 and are clamped. On
  // the way down 30 calls leave 0.4.
  EXPECT_NEAR(idle.volume(), 0.2f, 1e-5f);
  run(0.5f, 60);
  EXPECT_FLOAT_EQ(idle.volume(), 1);
  engine_.CheckCutoffSwitch(true);
  run(0.5f, 30);
  EXPECT_NEAR(idle.volume(), 0.4f, 1e-4f);
  run(0.5f, 30);
  EXPECT_EQ(idle.volume(), 0);
}

TEST_F(EngineTest, DopplerLevelReachesTheSoundsThatExist) {
  steps(1);
  engine_.setAudioDopplerLevel(0.5f);  // no sounds at all
  AudioSource& idle = addSound("Idle");
  engine_.idleSound = &idle;
  engine_.setAudioDopplerLevel(0.5f);
  EXPECT_FLOAT_EQ(idle.dopplerLevel(), 0.5f);
}

TEST_F(EngineTest, RawThrottleMapsTheStickToZeroToOne) {
  engine_.setRawInput(-1);
  EXPECT_FLOAT_EQ(engine_.getRawThrottle(), 0);
  engine_.setRawInput(0.5f);
  // The mapping is (stick + 1) / 2, so 0.5 gives 0.75.
  EXPECT_FLOAT_EQ(engine_.getRawThrottle(), 0.75f);
}

}  // namespace
