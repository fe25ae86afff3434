/*
 * Tests the camera mode that stands at the pilot's eye, turns toward the aircraft and narrows its
 * view with distance. Each test places its figures before the hand-over, because the set-up itself
 * looks them up in the scene. Position, aim and zoom follow only in the frames after that.
 */
#include "game/session/VXCameraLookAt.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/game/session/CameraTestSupport.h"

namespace {

class VXCameraLookAtTest : public cameratest::CameraTest {
 protected:
  VXCameraLookAtTest() : observer(eng::GameObject::create("Observer").addComponent<VXCameraLookAt>()) {}
  void takeCamera() {
    observer.initCamera(*mainCamera);
    mainCamera->transform().setParent(&observer.transform(), false);
  }
  VXCameraLookAt& observer;
};

TEST_F(VXCameraLookAtTest, SetUpFindsEyeAndAircraftAndShowsTheCameraPanels) {
  cameratest::StandInCanvas& hud = canvas();
  eng::Transform& eye = pilotEye({0, 1.7f, 0});
  cameratest::StandInAircraft& plane = aircraft({0, 0, 40});
  takeCamera();
  EXPECT_EQ(observer.eyePosition.get(), &eye);
  EXPECT_EQ(observer.aeromodelo.get(), &plane);
  EXPECT_EQ(observer.target.get(), plane.centerOfGravity.get());
  EXPECT_EQ(plane.dopplerLevels, std::vector<float>{0.5f});
  // No frame has run yet, so 40 is the set-up's own field of view and not a result of the zoom.
  EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 40);
  EXPECT_TRUE(hud.painelCameraHUD->activeSelf());
  EXPECT_TRUE(hud.painelMinimapa->activeSelf());
}

struct ZoomCase {
  float distance;     // world units from the eye to the centre of gravity
  float fieldOfView;  // degrees
};

void PrintTo(const ZoomCase& c, std::ostream* os) { *os << c.distance << " units"; }

class ObserverZoomTest : public VXCameraLookAtTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ObserverZoomTest, StandsAtTheEyeLooksAtTheAircraftAndZoomsWithDistance) {
  const ZoomCase& c = GetParam();
  pilotEye({5, 1.7f, 0});
  // The aircraft ahead and to the side of the eye, its centre of gravity at eye height.
  aircraft({5 + c.distance * 0.6f, 1.5f, c.distance * 0.8f});
  takeCamera();
  frames(1);
  cameratest::expectNear(mainCamera->transform().position(), {5, 1.7f, 0});
  // At distance 0 the eye and the centre of gravity coincide, so there is no direction to compare.
  if (c.distance > 0) {
    EXPECT_NEAR(eng::Vector3::angle(mainCamera->transform().forward(), {0.6f, 0, 0.8f}), 0, 0.05f);
  }
  EXPECT_NEAR(mainCamera->fieldOfView, c.fieldOfView, 1e-3f);
}

// The values fit 35 − 25 × (distance / 600)²: at 300 that is 35 − 25 × 0.25 = 28.75. From 600 on
// the view stays at 10 degrees.
INSTANTIATE_TEST_SUITE_P(Table, ObserverZoomTest,
                         ::testing::Values(ZoomCase{0, 35}, ZoomCase{300, 28.75f}, ZoomCase{424.26407f, 22.5f},
                                           ZoomCase{600, 10}, ZoomCase{2000, 10}));

// The aircraft is there, so the missing eye alone holds the mode back: neither the place nor the
// set-up's 40 degrees changes.
TEST_F(VXCameraLookAtTest, WithoutAPilotFigureTheCameraWaits) {
  aircraft({0, 0, 40});
  takeCamera();
  observer.transform().setPosition({1, 2, 3});
  frames(3);
  cameratest::expectNear(observer.transform().position(), {1, 2, 3});
  EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 40);
}

}  // namespace
