/*
 * Checks that switching the smoke on copies its configured rate into the particle system's
 * emission by distance, and that switching it off sets that rate to zero.
 */
#include "game/aircraft/VXSmokeManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

namespace {

TEST(VXSmokeManagerTest, ActivateSwitchesTheTrailByDistance) {
  eng::Engine engine;
  eng::GameObject& go = eng::GameObject::create("Smoke");
  auto& ps = go.addComponent<eng::ParticleSystem>();
  auto& smoke = go.addComponent<VXSmokeManager>();
  smoke.particle = ps;
  smoke.rateOverDistance = 14;
  smoke.activate(true);
  EXPECT_TRUE(smoke.isActive);
  EXPECT_FLOAT_EQ(ps.emission.rateOverDistance.constant(), 14);
  smoke.activate(false);
  EXPECT_FALSE(smoke.isActive);
  EXPECT_FLOAT_EQ(ps.emission.rateOverDistance.constant(), 0);
}

TEST(VXSmokeManagerTest, WithoutAParticleSystemItOnlyKeepsItsFlag) {
  eng::Engine engine;
  // With no particle system assigned, activate has no emission to write to and must still record
  // the flag.
  auto& smoke = eng::GameObject::create("Smoke").addComponent<VXSmokeManager>();
  EXPECT_EQ(smoke.particleEmission(), nullptr);
  smoke.activate(true);
  EXPECT_TRUE(smoke.isActive);
}

}  // namespace
