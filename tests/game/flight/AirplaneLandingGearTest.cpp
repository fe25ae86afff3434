/*
 * Checks how a retracting leg and its wheel move together. The retract command sets a goal angle
 * at once, and the leg then turns toward it over the following frames. The wheel is switched off
 * as soon as retraction begins, but comes back only when the leg is almost extended again.
 */
#include "game/flight/AirplaneLandingGear.h"

#include <gtest/gtest.h>

#include "engine/physics/WheelCollider.h"
#include "game/flight/AirplaneWheel.h"
#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::FlightTest;
using balsa::test::TestInput;
using eng::GameObject;
using eng::Quaternion;
using Ventrix::AirplaneLandingGear;
using Ventrix::AirplaneWheel;

class LandingGearTest : public FlightTest {
 protected:
  LandingGearTest()
      : aircraft(GameObject::create("Aircraft")),
        record(aircraft.addComponent<TestInput>()),
        gear(aircraft.addComponent<AirplaneLandingGear>()),
        leg(aircraft.addChild("Leg")),
        collider(leg.addChild("Wheel").addComponent<eng::WheelCollider>()),
        wheel(collider.gameObject().addComponent<AirplaneWheel>()) {
    // Set before the first step, so that the extended pose is this tilted one and not the
    // identity. The tests measure angles from it.
    leg.transform().setLocalRotation(Quaternion::euler(5, 0, 0));
    gear.surfaceObject = &leg;
    gear.wheel = &wheel;
    gear.rotationAxis = {0, 1, 1};
    steps(1);
  }

  // The physics step's command, then one rendered frame.
  void frame(bool retract) {
    record.landingGearToggle = retract;
    gear.UpdateLandingAngle(record);
    steps(1);
  }
  float angleFromExtended() const {
    return Quaternion::angle(leg.transform().localRotation(), Quaternion::euler(5, 0, 0));
  }

  GameObject& aircraft;
  TestInput& record;
  AirplaneLandingGear& gear;
  GameObject& leg;
  eng::WheelCollider& collider;
  AirplaneWheel& wheel;
};

TEST_F(LandingGearTest, RetractingSwitchesTheWheelOffAtOnce) {
  // Set by hand so that the test can see retraction clear it.
  wheel.grounded = true;
  frame(true);
  EXPECT_FLOAT_EQ(gear.GoalAngle(), 90);
  EXPECT_TRUE(wheel.GetWheelRetracted());
  EXPECT_FALSE(collider.enabled());
  EXPECT_FALSE(wheel.grounded);
  for (int i = 0; i < 300; ++i) frame(true);
  // The axis (0, 1, 1) times the goal of 90 gives euler(0, 90, 90), applied on top of the extended
  // pose.
  const Quaternion up = Quaternion::euler(5, 0, 0) * Quaternion::euler(0, 90, 90);
  EXPECT_NEAR(Quaternion::angle(leg.transform().localRotation(), up), 0, 0.01f);
}

TEST_F(LandingGearTest, ExtendingRestoresTheWheelOnlyNearTheExtendedPose) {
  for (int i = 0; i < 300; ++i) frame(true);
  int framesDown = 0;
  // The limit of 500 frames keeps a wheel that is never released from hanging the test.
  while (wheel.GetWheelRetracted() && framesDown < 500) {
    EXPECT_FALSE(collider.enabled());
    frame(false);
    ++framesDown;
  }
  // Guards against a wheel that is restored as soon as the command changes.
  EXPECT_GT(framesDown, 50);
  EXPECT_TRUE(collider.enabled());
  EXPECT_LT(angleFromExtended(), 2);
  EXPECT_GT(angleFromExtended(), 1.8f);  // released on the first frame within 2°
}

TEST_F(LandingGearTest, ALegWithoutObjectsIsLeftAlone) {
  // Both references are optional: the goal angle still changes, but the unlinked wheel keeps its
  // state.
  gear.surfaceObject = nullptr;
  gear.wheel = nullptr;
  frame(true);
  EXPECT_FLOAT_EQ(gear.GoalAngle(), 90);
  EXPECT_FALSE(wheel.GetWheelRetracted());
}

}  // namespace
