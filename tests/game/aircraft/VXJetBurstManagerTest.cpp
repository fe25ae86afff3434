/*
 * Checks that the z force on a jet burst's particles follows the raw throttle, from nothing with
 * the stick at -1 to the range -60..-80 at 1.
 */
#include "game/aircraft/VXJetBurstManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

namespace {

TEST(VXJetBurstManagerTest, ThePushFollowsTheRawThrottle) {
  eng::Engine engine;
  eng::GameObject& go = eng::GameObject::create("JetBurst");
  auto& jet = go.addComponent<Ventrix::AirplaneEngine>();
  auto& ps = go.addComponent<eng::ParticleSystem>();
  auto& burst = go.addComponent<VXJetBurstManager>();
  burst.engine = jet;
  burst.particle = ps;
  EXPECT_EQ(burst.minMaxForce.mode, eng::MinMaxCurve::Mode::TwoConstants);
  for (const float stick : {-1.0f, 0.0f, 1.0f}) {
    jet.setRawInput(stick);
    engine.frame(0.02);
    // Maps the stick's -1..1 to 0..1: a centred stick gives 0.5, so -30 and -40.
    const float raw = (stick + 1) / 2;
    EXPECT_FLOAT_EQ(ps.forceOverLifetime.z.constantMin, raw * -60);
    EXPECT_FLOAT_EQ(ps.forceOverLifetime.z.constantMax, raw * -80);
  }
}

}  // namespace
