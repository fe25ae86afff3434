/*
 * Converts points between world, screen and viewport space and checks rays and pixel rectangles
 * against hand-worked numbers. The fixture fixes the screen at 800 by 600, so the centre is pixel
 * (400, 300), and adds one camera at the origin. Tests set the projection first and convert
 * afterwards; the round trip repeats this with a moved and rotated camera.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"

using eng::Camera;
using eng::Engine;
using eng::GameObject;
using eng::Vector3;

namespace {

void expectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Screen::setResolution(800, 600); }
  Engine engine;
  Camera& cam = GameObject::create("Cam").addComponent<Camera>();
};

TEST_F(CameraTest, ScreenPointsArePixelsFromTheBottomLeftWithDepthAlongForward) {
  cam.fieldOfView = 90;  // half the view height at distance d is d
  EXPECT_FLOAT_EQ(cam.aspect(), 800.0f / 600.0f);
  expectNear(cam.worldToScreenPoint({0, 0, 10}), {400, 300, 10});
  // Up and right on screen: y grows upwards.
  expectNear(cam.worldToScreenPoint({0, 10, 10}), {400, 600, 10});
  // Half the view width at depth 10 is 10 * 4/3, so this point sits on the bottom-left corner.
  expectNear(cam.worldToScreenPoint({-10 * 800.0f / 600.0f, -10, 10}), {0, 0, 10});
  // Viewport x and y run from 0 to 1: 5 of a half height of 10 gives 0.5 + 0.25. Depth stays in
  // world units.
  expectNear(cam.worldToViewportPoint({0, 5, 10}), {0.5f, 0.75f, 10});
}

class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<Vector3> {};

TEST_P(CameraRoundTripTest, ScreenToWorldAndBack) {
  cam.transform().setPosition({3, 2, -7});
  cam.transform().setRotation(eng::Quaternion::euler(15, 40, 5));
  cam.fieldOfView = 50;
  const Vector3 world = cam.screenToWorldPoint(GetParam());
  // Float error from the rotation and two projections shows up in pixels, hence the wider
  // tolerance.
  expectNear(cam.worldToScreenPoint(world), GetParam(), 2e-2f);
  // The depth is the distance along the camera's forward axis.
  EXPECT_NEAR(Vector3::dot(world - cam.transform().position(), cam.transform().forward()), GetParam().z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Points, CameraRoundTripTest,
                         ::testing::Values(Vector3{400, 300, 1}, Vector3{0, 0, 5}, Vector3{800, 600, 50},
                                           Vector3{123, 456, 0.5f}, Vector3{799, 1, 300}));

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndPointThroughThePixel) {
  cam.transform().setRotation(eng::Quaternion::euler(0, 90, 0));  // looking along +x
  const eng::Ray centre = cam.screenPointToRay({400, 300, 0});
  expectNear(centre.direction, {1, 0, 0});
  expectNear(centre.origin, {cam.nearClipPlane, 0, 0});
  const eng::Ray corner = cam.screenPointToRay({800, 600, 0});
  // The 20 is measured along the slanted ray, so the depth is smaller; only x and y are compared.
  const Vector3 onScreen = cam.worldToScreenPoint(corner.getPoint(20));
  EXPECT_NEAR(onScreen.x, 800, 0.05f);
  EXPECT_NEAR(onScreen.y, 600, 0.05f);
}

TEST_F(CameraTest, OrthographicCamerasMapSizeToHalfTheHeight) {
  cam.orthographic = true;
  // Two units cover the 300 pixels above the centre at any depth, and the rays run parallel.
  cam.orthographicSize = 2;
  expectNear(cam.worldToScreenPoint({0, 2, 5}), {400, 600, 5});
  expectNear(cam.screenToWorldPoint({400, 0, 5}), {0, -2, 5});
  expectNear(cam.screenPointToRay({0, 300, 0}).direction, {0, 0, 1});
}

TEST_F(CameraTest, TargetTextureAndRectDecideThePixelRect) {
  // The rect is a share of the target: 0.5 * 800 puts the left edge at 400 and makes the width
  // 400.
  cam.rect = eng::Rect(0.5f, 0, 0.5f, 1);
  EXPECT_EQ(cam.pixelRect(), eng::Rect(400, 0, 400, 600));
  EXPECT_EQ(cam.pixelWidth(), 400);
  // From here the texture replaces the screen as the base, so the aspect is 512 / 256 = 2.
  cam.targetTexture = std::make_shared<eng::RenderTexture>(512, 256);
  cam.rect = eng::Rect(0, 0, 1, 1);
  EXPECT_EQ(cam.pixelRect(), eng::Rect(0, 0, 512, 256));
  EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
  expectNear(cam.worldToScreenPoint({0, 0, 3}), {256, 128, 3});
}

}  // namespace
