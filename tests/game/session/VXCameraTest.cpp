/*
 * Tests the base that camera modes share: taking the camera resets it and then calls the mode's
 * own set-up, and the per-frame hooks wait until both camera and target are set. A small mode
 * counts its hook calls to show this.
 */
#include "game/session/VXCamera.h"

#include <gtest/gtest.h>

#include "tests/game/session/CameraTestSupport.h"

namespace {

class CountingMode : public VXCamera {
 public:
  int setUps = 0, starts = 0, updates = 0, fixedUpdates = 0;
  float fieldOfViewSeenAtSetUp = 0;
  void initCameraCustom() override {
    ++setUps;
    // Recorded inside the hook, because only there can a test see that the reset to 60 came before
    // the mode's own set-up.
    fieldOfViewSeenAtSetUp = myCamera->fieldOfView;
  }
  void closeCameraCustom() override {}
  void StartCustom() override { ++starts; }
  void UpdateCustom() override { ++updates; }
  void FixedUpdateCustom() override { ++fixedUpdates; }
};

class VXCameraTest : public cameratest::CameraTest {
 protected:
  VXCameraTest() : mode(eng::GameObject::create("Mode").addComponent<CountingMode>()) {}
  CountingMode& mode;
};

TEST_F(VXCameraTest, TakingTheCameraResetsItThenRunsTheModesSetUp) {
  mainCamera->fieldOfView = 25;
  mainCamera->transform().setPosition({4, 5, 6});
  mode.initCamera(*mainCamera);
  EXPECT_EQ(mode.myCamera.get(), mainCamera);
  EXPECT_EQ(mode.setUps, 1);
  EXPECT_FLOAT_EQ(mode.fieldOfViewSeenAtSetUp, 60);
  cameratest::expectNear(mainCamera->transform().localPosition(), eng::Vector3::zero());
}

// Adds the camera, then the target, then switches the object off. The start hook needs neither of
// the two and runs just once, while the update hooks stop with the object.
TEST_F(VXCameraTest, FrameHooksRunOnlyWithBothCameraAndTarget) {
  frames(3);
  EXPECT_EQ(mode.starts, 1);
  EXPECT_EQ(mode.updates + mode.fixedUpdates, 0);

  mode.initCamera(*mainCamera);
  frames(2);
  EXPECT_EQ(mode.updates + mode.fixedUpdates, 0);  // no target yet

  mode.target = &eng::GameObject::create("Target").transform();
  frames(2);
  EXPECT_EQ(mode.updates, 2);
  EXPECT_EQ(mode.fixedUpdates, 2);

  mode.gameObject().setActive(false);
  frames(2);
  EXPECT_EQ(mode.updates, 2);
  EXPECT_EQ(mode.starts, 1);
}

}  // namespace
