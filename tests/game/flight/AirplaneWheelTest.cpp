/*
 * Tests one aircraft wheel against a real wheel collider and ground box. The fixture starts the
 * physics, calls InitWheel, and then each step() passes the input record to the wheel before the
 * physics advances. Brake and steering approach their targets by a fixed share per step, so the
 * expected values follow from the number of steps. Contact and the visible wheel's pose come back
 * from the collider, unless the wheel is retracted.
 */
#include "game/flight/AirplaneWheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/WheelCollider.h"
#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::expectVectorNear;
using balsa::test::FlightTest;
using balsa::test::TestInput;
using eng::GameObject;
using eng::Vector3;
using Ventrix::AirplaneWheel;

// A 10 kg body without gravity over a ground box, within reach of the one wheel under its centre.
class WheelTest : public FlightTest {
 protected:
  WheelTest()
      : body(freeBody("Aircraft", 10, {0, 0.5f, 0})),
        record(body.gameObject().addComponent<TestInput>()),
        mount(body.gameObject().addChild("Wheel")),
        collider(mount.addComponent<eng::WheelCollider>()),
        wheel(mount.addComponent<AirplaneWheel>()),
        visual(body.gameObject().addChild("Visual")) {
    GameObject& ground = GameObject::create("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    // The top face lies at height 0. The wheel sits at 0.5 and reaches 0.3 of radius plus 0.3 of
    // suspension, 0.6 in all, so it touches.
    ground.addComponent<eng::BoxCollider>().setSize({20, 1, 20});
    collider.radius = 0.3f;
    collider.suspensionDistance = 0.3f;
    // Must be set before the wheel is initialised, as this is the rest position a retracted wheel
    // returns to.
    visual.transform().setLocalPosition({0, -0.2f, 0});
    wheel.wheelObject = &visual;
    steps(1);
    wheel.InitWheel();
  }

  void step() {
    // The update comes before the physics step, so it works with the contact found by the step
    // before.
    wheel.UpdateWheel(record);
    steps(1);
  }

  eng::Rigidbody& body;
  TestInput& record;
  GameObject& mount;
  eng::WheelCollider& collider;
  AirplaneWheel& wheel;
  GameObject& visual;
};

TEST_F(WheelTest, InitGivesTheColliderItsTinyMotorTorque) {
  EXPECT_FLOAT_EQ(collider.motorTorque, AirplaneWheel::baseMotorToque);
}

TEST_F(WheelTest, BrakeBuildsUpGraduallyAndReleasesAtOnce) {
  record.brake = 1;
  step();
  EXPECT_NEAR(wheel.FinalBrakeForce(), 4, 1e-4f);  // 2 % of 200 per step at 50 steps a second
  for (int i = 0; i < 99; ++i) step();
  // Each step closes 2 % of the remaining gap, so after 100 steps 0.98^100, or about 13 %, is left
  // and the force is near 173.5.
  EXPECT_NEAR(wheel.FinalBrakeForce(), 200 * (1 - std::pow(0.98f, 100.0f)), 1e-2f);
  EXPECT_FLOAT_EQ(collider.brakeTorque, wheel.FinalBrakeForce());
  // A marker value, so the test can see that release puts the small starting torque back.
  collider.motorTorque = 5;
  record.brake = 0.1f;  // not above 0.1: released
  step();
  EXPECT_EQ(wheel.FinalBrakeForce(), 0);
  EXPECT_EQ(collider.brakeTorque, 0);
  EXPECT_FLOAT_EQ(collider.motorTorque, AirplaneWheel::baseMotorToque);
}

TEST_F(WheelTest, AWheelThatCannotBrakeIgnoresTheBrake) {
  wheel.canBrake = false;
  record.brake = 1;
  for (int i = 0; i < 5; ++i) step();
  EXPECT_EQ(collider.brakeTorque, 0);
}

struct SteerCase {
  const char* name;
  float yaw;
  bool invert;
  float target;
};

// GoogleTest prints parameters with this function, so a failure shows the case name and not raw
// bytes.
void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

class WheelSteerTest : public WheelTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(WheelSteerTest, SteersTowardTheYawCommand) {
  wheel.canSteer = true;
  wheel.invertSteering = GetParam().invert;
  record.yaw = GetParam().yaw;
  step();
  // The first step covers 4 % of the way: a target of 20 gives 0.8.
  EXPECT_NEAR(wheel.FinalSteerAngle(), GetParam().target * 0.04f, 1e-4f);  // dt × 2 of the way
  for (int i = 0; i < 300; ++i) step();
  EXPECT_NEAR(wheel.FinalSteerAngle(), GetParam().target, 1e-3f);
  EXPECT_FLOAT_EQ(collider.steerAngle, wheel.FinalSteerAngle());
}

// Full yaw means 20 degrees and half yaw 10. Inverting only flips the sign, so a yaw of -1 steers
// to +20.
INSTANTIATE_TEST_SUITE_P(Table, WheelSteerTest,
                         ::testing::Values(SteerCase{"LeftYawInverted", -1, true, 20},
                                           SteerCase{"RightYawInverted", 1, true, -20},
                                           SteerCase{"RightYaw", 1, false, 20},
                                           SteerCase{"HalfLeft", -0.5f, false, -10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WheelTest, ReportsGroundContactAndCarriesTheVisibleWheel) {
  step();
  step();
  EXPECT_TRUE(wheel.grounded);
  Vector3 position;
  eng::Quaternion rotation;
  collider.getWorldPose(position, rotation);
  // Updated again with no physics step in between, so the visible wheel is compared with the very
  // pose just read.
  wheel.UpdateWheel(record);
  expectVectorNear(visual.transform().position(), position, 1e-5f);
  body.setPosition({0, 5, 0});
  // A plain physics step comes first so that the collider loses the ground before the wheel is
  // updated.
  steps(1);
  step();
  EXPECT_FALSE(wheel.grounded);
}

TEST_F(WheelTest, RetractedTheColliderIsOffAndTheVisibleWheelAtRest) {
  step();
  step();
  // The wheel has to be on the ground first, or the cleared flag below would prove nothing.
  ASSERT_TRUE(wheel.grounded);
  wheel.SetWheelRetracted(true);
  EXPECT_FALSE(collider.enabled());
  EXPECT_FALSE(wheel.grounded);
  // Displaced on purpose: updating a retracted wheel must put it back at its local rest position.
  visual.transform().setLocalPosition({1, 1, 1});
  step();
  expectVectorNear(visual.transform().localPosition(), {0, -0.2f, 0}, 1e-6f);
  EXPECT_FALSE(wheel.grounded);
  wheel.SetWheelRetracted(false);
  EXPECT_TRUE(collider.enabled());
}

}  // namespace
