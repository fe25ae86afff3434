/*
 * Checks the flight readings derived from the aircraft: altitude, engine speed, fuel, airspeed,
 * roll and the drawn guides. The fixture places a body 10 m above a ground box and adds the
 * controller, the information component and a full throttle input record. Tests then add engines
 * or aerodynamics, step, and read the values. Parts must be added before the step whose readings
 * are checked.
 */
#include "game/flight/AirplaneInformation.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/flight/AirplaneAerodynamics.h"
#include "game/flight/AirplaneController.h"
#include "game/flight/AirplaneEngine.h"
#include "game/flight/AirplaneFuelTank.h"
#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::FlightTest;
using balsa::test::TestInput;
using eng::GameObject;
using Ventrix::AirplaneController;
using Ventrix::AirplaneEngine;
using Ventrix::AirplaneInformation;

class InformationTest : public FlightTest {
 protected:
  // The references are initialised in the order they are declared, so body must stay first: the
  // other two are added to its object.
  InformationTest()
      : body(freeBody("Aircraft", 1, {0, 10, 0})),
        controller(body.gameObject().addComponent<AirplaneController>()),
        info(body.gameObject().addComponent<AirplaneInformation>()) {
    body.gameObject().addComponent<TestInput>().startingThrottle = 1;
    GameObject& ground = GameObject::create("Ground");
    // A box 1 m high centred at -0.5 has its top at y = 0, so height above ground equals the
    // body's y. The box reaches 50 m to each side.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<eng::BoxCollider>().setSize({100, 1, 100});
  }

  AirplaneEngine& addEngine(float fuelCapacity = 0) {
    GameObject& go = body.gameObject().addChild("Engine");
    auto& engine = go.addComponent<AirplaneEngine>();
    // A capacity of 0 leaves the engine without a tank, which the fuel average has to skip.
    if (fuelCapacity > 0) {
      auto& tank = go.addComponent<Ventrix::AirplaneFuelTank>();
      tank.fuelCapacity = fuelCapacity;
      engine.fuelTank = &tank;
    }
    controller.engines.push_back(&engine);
    return engine;
  }

  eng::Rigidbody& body;
  AirplaneController& controller;
  AirplaneInformation& info;
};

TEST_F(InformationTest, AltitudesAreInFeet) {
  steps(1);
  // 10 m * 3.28084 = 32.8084 ft.
  EXPECT_NEAR(info.MSL(), 32.8084f, 1e-3f);
  EXPECT_NEAR(info.AGL(), 32.8084f, 1e-3f);
  body.transform().setPosition({500, 20, 0});  // beyond the ground: the last height above it stays
  steps(1);
  EXPECT_NEAR(info.MSL(), 65.6168f, 1e-3f);
  EXPECT_NEAR(info.AGL(), 32.8084f, 1e-3f);
}

TEST_F(InformationTest, WithoutEnginesRpmAndFuelReadZero) {
  steps(1);
  EXPECT_EQ(info.RPM(), 0);
  EXPECT_EQ(info.Fuel(), 0);
  EXPECT_EQ(info.FuelNormalized(), 0);
}

TEST_F(InformationTest, FuelIsAveragedOverTheEnginesWithATank) {
  addEngine().maxRPM = 1000;
  addEngine(10);
  steps(1);
  EXPECT_FLOAT_EQ(info.RPM(), (1000 + 2550) / 2.0f);  // both at full power
  // Counting both engines would give 5. One step at the default burn rate takes about 0.00003
  // units, within the tolerance.
  EXPECT_NEAR(info.Fuel(), 10, 1e-4f);  // the one tank, less one step's burn
  EXPECT_NEAR(info.FuelNormalized(), 1, 1e-5f);
}

TEST_F(InformationTest, SpeedsAndAnglesComeFromTheAerodynamics) {
  body.gameObject().addComponent<Ventrix::AirplaneAerodynamics>();
  body.setRotation(eng::Quaternion::euler(0, 0, 30));
  body.setVelocity({0, 0, 10});
  steps(2);
  EXPECT_NEAR(info.MPH(), controller.Aero()->mph, 1e-4f);
  // 10 m/s is about 22.4 mph. This lower bound rules out that the comparisons around it pass with
  // zeros on both sides.
  EXPECT_GT(info.MPH(), 20);
  EXPECT_NEAR(info.KPH(), info.MPH() * 1.609344f, 1e-3f);
  EXPECT_NEAR(info.Knots(), info.MPH() * 0.868976f, 1e-3f);
  // The reading has the opposite sign to the body's rotation about z.
  EXPECT_NEAR(info.RollAngle(), -30, 0.5f);
}

TEST_F(InformationTest, GuidesMarkTheCentreOfGravityAndTheThrustLines) {
  controller.centerOfGravity = &body.gameObject().addChild("CenterOfGravity");
  addEngine();
  steps(1);
  Ventrix::FlightGizmos gizmos;
  info.onDrawGizmos(gizmos);
  // With a single engine its thrust line is the last guide, so index 4 is valid only after this
  // size check.
  ASSERT_EQ(gizmos.size(), 5u);
  EXPECT_EQ(gizmos[0].shape, Ventrix::FlightGizmo::Shape::WireSphere);
  EXPECT_FLOAT_EQ(gizmos[0].radius, 0.1f);
  EXPECT_NEAR(eng::Vector3::distance(gizmos[4].from, gizmos[4].to), 5, 1e-4f);
}

}  // namespace
