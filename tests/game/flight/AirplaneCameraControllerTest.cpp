/*
 * Tests the chase camera, which finds its aircraft by itself: no test hands it a target. Over the
 * steps it closes in on a point 5 behind the aircraft and its height above it, and turns to look
 * at the aircraft. Near the ground it raises that height, and the raised value stays.
 */
#include "game/flight/AirplaneCameraController.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/flight/AirplaneController.h"
#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::expectVectorNear;
using balsa::test::FlightTest;
using balsa::test::TestInput;
using eng::GameObject;
using eng::Vector3;
using Ventrix::AirplaneCameraController;

class ChaseCameraTest : public FlightTest {
 protected:
  GameObject& aircraftAt(const Vector3& position) {
    GameObject& go = GameObject::create("Aircraft");
    go.transform().setPosition(position);
    go.addComponent<TestInput>();
    go.addComponent<Ventrix::AirplaneController>();
    return go;
  }
  AirplaneCameraController& cameraAt(const Vector3& position) {
    GameObject& go = GameObject::create("Camera");
    go.transform().setPosition(position);
    return go.addComponent<AirplaneCameraController>();
  }
};

TEST_F(ChaseCameraTest, WithoutAnAircraftItStaysPut) {
  AirplaneCameraController& camera = cameraAt({1, 2, 3});
  steps(10);
  EXPECT_EQ(camera.Target(), nullptr);
  expectVectorNear(camera.transform().position(), {1, 2, 3}, 0);
}

TEST_F(ChaseCameraTest, SettlesBehindAndAboveLookingAtTheAircraft) {
  GameObject& aircraft = aircraftAt({0, 50, 0});
  AirplaneCameraController& camera = cameraAt({10, 60, -20});
  steps(250);
  EXPECT_EQ(camera.Target(), &aircraft);
  // After 250 steps of 0.02 s, so 5 s, {0, 50, 0} plus height 2 and distance 5 gives {0, 52, -5}.
  expectVectorNear(camera.transform().position(), {0, 52, -5}, 0.01f);
  const Vector3 toAircraft = (aircraft.transform().position() - camera.transform().position()).normalized();
  expectVectorNear(camera.transform().forward(), toAircraft, 1e-3f);
}

TEST_F(ChaseCameraTest, ACameraThatDippedKeepsTheClearanceItGained) {
  GameObject& ground = GameObject::create("Ground");
  // A box 1 high centred at -0.5 has its top at y 0, so the camera starts 0.5 above the ground.
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<eng::BoxCollider>().setSize({100, 1, 100});
  GameObject& aircraft = aircraftAt({0, 0.5f, 0});
  AirplaneCameraController& camera = cameraAt({0, 0.5f, -5});
  steps(1);
  EXPECT_FLOAT_EQ(camera.height, 2 + 1.5f);
  aircraft.transform().setPosition({0, 100, 0});
  steps(250);
  EXPECT_FLOAT_EQ(camera.height, 3.5f);
  // The gained 1.5 still counts far from the ground: 100 + 3.5 = 103.5, not 102.
  EXPECT_NEAR(camera.transform().position().y, 103.5f, 0.01f);
}

}  // namespace
