/*
 * Checks how a rise in throttle becomes a puff of exhaust particles that fades while the throttle
 * is held. Engine, particle system and smoke manager sit on one object; a test sets the throttle,
 * runs frames of 0.1 s and reads the values the manager left in the particle system.
 */
#include "game/aircraft/VXAcelerationSmokeManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "game/shell/VX_STATICS.h"

namespace {

constexpr float kDt = 0.1f;

class AcelerationSmokeTest : public ::testing::Test {
 protected:
  AcelerationSmokeTest() {
    VX_STATICS::resetToDefaults();
    eng::GameObject& go = eng::GameObject::create("Exhaust");
    engineComponent = &go.addComponent<Ventrix::AirplaneEngine>();
    ps = &go.addComponent<eng::ParticleSystem>();
    smoke = &go.addComponent<VXAcelerationSmokeManager>();
    smoke->engine = engineComponent;
    smoke->particle = *ps;
  }
  // The settings are static, so the capture flag set by one test would otherwise carry over into
  // the next.
  ~AcelerationSmokeTest() override { VX_STATICS::resetToDefaults(); }

  // The stick's raw throttle, 0..1 (the engine keeps (stick + 1) / 2).
  void throttle(float raw) { engineComponent->setRawInput(2 * raw - 1); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kDt);
  }
  float rate() const { return ps->emission.rateOverTime.constant(); }

  eng::Engine engine;
  Ventrix::AirplaneEngine* engineComponent = nullptr;
  eng::ParticleSystem* ps = nullptr;
  VXAcelerationSmokeManager* smoke = nullptr;
};

TEST_F(AcelerationSmokeTest, OpeningTheThrottlePuffsAndASteadyThrottleDoesNot) {
  throttle(0);
  frames(2);
  EXPECT_FLOAT_EQ(rate(), 0);
  throttle(1);
  frames(1);
  // The gap between throttle and follower after one frame: the throttle jumps by 1 and the
  // follower makes up 0.5 × 0.1 = 0.05, leaving 0.95. The rate is then 1900 and the largest start
  // size (4.75 + 3) × 0.25 = 1.9375.
  const float b = 1 - 0.5f * kDt;
  EXPECT_NEAR(rate(), 2000 * b, 0.01f);
  EXPECT_NEAR(ps->forceOverLifetime.z.constantMin, -25 * b, 1e-4f);
  EXPECT_NEAR(ps->forceOverLifetime.z.constantMax, -150 * b, 1e-4f);
  EXPECT_NEAR(ps->main.startSize.constantMin, (2 * b + 1.5f) * 0.25f, 1e-5f);
  EXPECT_NEAR(ps->main.startSize.constantMax, (5 * b + 3) * 0.25f, 1e-5f);
  EXPECT_NEAR(ps->main.startSpeed.constantMax, 6 * b + 0.1f, 1e-5f);
  EXPECT_NEAR(ps->main.startLifetime.constantMax, (4 * b + 1) * 0.25f, 1e-5f);
  EXPECT_EQ(ps->main.startLifetime.mode, eng::MinMaxCurve::Mode::TwoConstants);
  EXPECT_FLOAT_EQ(ps->emission.rateOverDistance.constant(), 10);
  frames(1);
  EXPECT_LT(rate(), 2000 * b);
  frames(20);  // the follower has caught up
  EXPECT_FLOAT_EQ(rate(), 0);
}

TEST_F(AcelerationSmokeTest, CaptureModePuffsHalfInEveryFrame) {
  // A steady throttle would normally have stopped puffing within these 30 frames; capture mode
  // holds the rate at half of 2000.
  VX_STATICS::SCREENSHOT_ENABLE = true;
  throttle(0.3f);
  frames(30);
  EXPECT_FLOAT_EQ(rate(), 1000);
}

TEST_F(AcelerationSmokeTest, SmallParticlesLeaveNoTrailByDistance) {
  smoke->particleSizeMultiplier = 0.5f;
  throttle(1);
  frames(1);
  EXPECT_FLOAT_EQ(ps->emission.rateOverDistance.constant(), 0);
  // With the gap at 0.95 this is 7.75 × 0.5 × 0.25, about 0.969.
  EXPECT_NEAR(ps->main.startSize.constantMax, (5 * (1 - 0.5f * kDt) + 3) * 0.5f * 0.25f, 1e-5f);
}

}  // namespace
