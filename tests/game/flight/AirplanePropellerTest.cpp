/*
 * Tests how an engine spins its propeller and swaps between a solid and a blurred model. The
 * fixture links the propeller to the engine, and each CalculateForce call then advances the spin
 * by one time step. Two things add up in the turn: the speed from engine power and an idle spin
 * that builds up and winds down gradually. The choice of model depends on the engine speed and is
 * also tested directly through SwapPropellers.
 */
#include "game/flight/AirplanePropeller.h"

#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "game/flight/AirplaneEngine.h"
#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::FlightTest;
using eng::GameObject;
using eng::Quaternion;
using eng::Vector3;
using Ventrix::AirplaneEngine;
using Ventrix::AirplanePropeller;

class PropellerTest : public FlightTest {
 protected:
  PropellerTest()
      : engine_(GameObject::create("Engine").addComponent<AirplaneEngine>()),
        propeller(engine_.gameObject().addChild("Propeller").addComponent<AirplanePropeller>()),
        solid(propeller.gameObject().addChild("Solid")),
        blurred(propeller.gameObject().addChild("Blurred")) {
    // The null entry checks that gaps in a model list are tolerated.
    propeller.primaryPropeller = {&solid, nullptr};
    propeller.blurredPropeller = {&blurred};
    propeller.rotationAxisBlurred = {0, 1, 0};
    engine_.propeller = &propeller;
    // Lets the components start, so the first model choice is already made when a test begins.
    steps(1);
  }

  // A shown model is active at full scale. The blurred one is checked by its active flag only.
  bool showsSolid() const {
    return solid.activeSelf() && solid.transform().localScale() == Vector3::one() && !blurred.activeSelf();
  }
  // The hidden solid model must be both inactive and scaled to zero, so a swap that changes just
  // one of the two fails here.
  bool showsBlurred() const {
    return !solid.activeSelf() && solid.transform().localScale() == Vector3::zero() && blurred.activeSelf() &&
           blurred.transform().localScale() == Vector3::one();
  }
  // Angle from the unturned pose. It can't exceed 180 degrees, so later checks compare the
  // rotation before and after a single step.
  float solidTurn() const { return Quaternion::angle(solid.transform().localRotation(), Quaternion::identity()); }

  AirplaneEngine& engine_;
  AirplanePropeller& propeller;
  GameObject& solid;
  GameObject& blurred;
};

TEST_F(PropellerTest, StartsWithTheSolidModelShowing) {
  EXPECT_TRUE(solid.activeSelf());
  EXPECT_FALSE(blurred.activeSelf());
  EXPECT_FALSE(propeller.Blurry());
}

TEST_F(PropellerTest, BlurredModelsShowAboveTheThreshold) {
  propeller.SwapPropellers(300);
  EXPECT_TRUE(showsSolid()) << "300 is not above the threshold";
  propeller.SwapPropellers(301);
  EXPECT_TRUE(showsBlurred());
  propeller.SwapPropellers(5000);
  EXPECT_TRUE(showsBlurred());
  propeller.SwapPropellers(0);
  EXPECT_TRUE(showsSolid());
}

TEST_F(PropellerTest, FullPowerSpinsTheBlurredModelAtATenth) {
  engine_.maxRPM = 1000;  // keeps a step's turn below half a turn, where angles read back unambiguously
  engine_.CalculateForce(1);
  EXPECT_TRUE(showsBlurred());
  // The idle spin, 20 after one step, caps the step's angle while it builds up.
  EXPECT_NEAR(solidTurn(), 20, 1e-2f);
  // The idle spin gains 20 per call and needs 55 calls to reach its limit of 1100, so 60 more
  // calls leave it steady.
  for (int i = 0; i < 60; ++i) engine_.CalculateForce(1);
  const Quaternion solidBefore = solid.transform().localRotation();
  const Quaternion blurredBefore = blurred.transform().localRotation();
  engine_.CalculateForce(1);
  // (1000 rpm × 6 + 1100 idle) degrees per second for 0.02 s; the blurred model turns a tenth of it.
  const float angle = (1000 * 6 + 1100) * balsa::test::kDt;
  // The expected turn is 7100 × 0.02 = 142 degrees for the solid model, even while it is hidden,
  // and 14.2 for the blurred one.
  EXPECT_NEAR(Quaternion::angle(solid.transform().localRotation(), solidBefore), angle, 0.05f);
  EXPECT_NEAR(Quaternion::angle(blurred.transform().localRotation(), blurredBefore), 0.1f * angle, 1e-2f);
}

TEST_F(PropellerTest, IdleSpinClimbsWhileRunningAndWindsDownWhenOff) {
  for (int i = 0; i < 10; ++i) engine_.CalculateForce(0);
  EXPECT_FLOAT_EQ(propeller.CurrentIdleRPM(), 200);
  // 70 calls would give 1400 without the limit of 1100.
  for (int i = 0; i < 60; ++i) engine_.CalculateForce(0);
  EXPECT_FLOAT_EQ(propeller.CurrentIdleRPM(), 1100);
  // An idle spin of 1100 is far above the threshold of 300, yet the solid model stays, so idle
  // spin doesn't count toward the swap.
  EXPECT_TRUE(showsSolid());
  const Quaternion before = solid.transform().localRotation();
  engine_.CalculateForce(0);
  EXPECT_NEAR(Quaternion::angle(solid.transform().localRotation(), before), 1100 * balsa::test::kDt, 1e-2f);

  engine_.CheckCutoffSwitch(true);
  // With the engine cut, the spin loses 20 per call: 1100 - 50 × 20 = 100.
  for (int i = 0; i < 50; ++i) engine_.CalculateForce(0);
  EXPECT_FLOAT_EQ(propeller.CurrentIdleRPM(), 100);
  // Five calls are enough to reach 0; the others check that it doesn't go negative.
  for (int i = 0; i < 10; ++i) engine_.CalculateForce(0);
  EXPECT_EQ(propeller.CurrentIdleRPM(), 0);
  const Quaternion still = solid.transform().localRotation();
  engine_.CalculateForce(0);
  EXPECT_EQ(solid.transform().localRotation(), still);
}

}  // namespace
