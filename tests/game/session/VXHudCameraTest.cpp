/*
 * Checks a camera that stays at the pilot's eye and only turns. It waits unturned until an
 * aircraft exists, then keeps facing its centre of gravity. Finding the target and turning to it
 * take separate frames, so the test runs two before measuring the direction.
 */
#include "game/session/VXHudCamera.h"

#include <gtest/gtest.h>

#include "tests/game/session/CameraTestSupport.h"

namespace {

class VXHudCameraTest : public cameratest::CameraTest {
 protected:
  eng::Transform& hudCamera() {
    eng::GameObject& go = eng::GameObject::create("HudCamera");
    go.addComponent<eng::Camera>();
    hud = &go.addComponent<VXHudCamera>();
    return go.transform();
  }
  VXHudCamera* hud = nullptr;
};

TEST_F(VXHudCameraTest, StandsAtThePilotsEyeAndTurnsToTheAircraftOnceOneExists) {
  pilotEye({2, 1.7f, -3});
  eng::Transform& self = hudCamera();
  frames(3);  // no aircraft yet: it waits at the eye, unturned
  cameratest::expectNear(self.position(), {2, 1.7f, -3});
  EXPECT_FALSE(hud->target);
  EXPECT_NEAR(eng::Vector3::angle(self.forward(), eng::Vector3::forward()), 0, 1e-3f);

  cameratest::StandInAircraft& plane = aircraft({42, 10, 37});
  frames(1);  // finds it
  EXPECT_EQ(hud->target.get(), plane.centerOfGravity.get());
  frames(1);  // looks
  EXPECT_NEAR(eng::Vector3::angle(self.forward(), plane.centerOfGravity->position() - self.position()), 0, 0.05f);

  // Now that the target is held, a single frame is enough to follow the jump, and the eye must not
  // move.
  plane.transform().setPosition({-50, 30, 20});
  frames(1);
  EXPECT_NEAR(eng::Vector3::angle(self.forward(), plane.centerOfGravity->position() - self.position()), 0, 0.05f);
  cameratest::expectNear(self.position(), {2, 1.7f, -3});
}

}  // namespace
