// Per-layer cull distances go onto the camera once; labels show the distance and the layer's name.

#include "game/session/SetCameraLayerDistance.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/session/ChangeCameraSettingsPCMobile.h"
#include "game/session/VXDebugHUD.h"

namespace {

// One frame is enough for the component to find the camera on its own object, copy the distances
// over and disable itself, so later edits to layerDistances would not reach the camera by
// themselves. Layer 0 was given no distance and stays at 0.
TEST(SetCameraLayerDistanceTest, AppliesTheDistancesOnceToTheCameraOnItsObject) {
  eng::Engine engine;
  eng::GameObject& go = eng::GameObject::create("Main Camera");
  eng::Camera& camera = go.addComponent<eng::Camera>();
  SetCameraLayerDistance& cull = go.addComponent<SetCameraLayerDistance>();
  cull.layerDistances[9].distance = 1500;
  cull.layerDistances[11].distance = 400;
  engine.frame(0.02);
  EXPECT_EQ(cull.myCamera.get(), &camera);
  EXPECT_FLOAT_EQ(camera.layerCullDistances[9], 1500);
  EXPECT_FLOAT_EQ(camera.layerCullDistances[11], 400);
  EXPECT_FLOAT_EQ(camera.layerCullDistances[0], 0);
  EXPECT_FALSE(cull.enabled());
}

// With no camera on the object the reference stays null and the distances array keeps its 0; the
// frame must still pass without a failure.
TEST(SetCameraLayerDistanceTest, WithoutACameraNothingHappens) {
  eng::Engine engine;
  SetCameraLayerDistance& cull = eng::GameObject::create("NoCamera").addComponent<SetCameraLayerDistance>();
  engine.frame(0.02);
  EXPECT_FALSE(cull.myCamera);
  EXPECT_FLOAT_EQ(cull.distances[0], 0);
}

TEST(SetCameraLayerDistanceTest, LabelsShowDistanceAndLayerName) {
  eng::Engine engine;
  eng::GameObject& go = eng::GameObject::create("Main Camera");
  eng::Camera& camera = go.addComponent<eng::Camera>();
  camera.farClipPlane = 12000;
  SetCameraLayerDistance& cull = go.addComponent<SetCameraLayerDistance>();
  cull.layerDistances[0].distance = 2500;
  cull.SetLayerNames();
  // The number has a thousands separator. Layer 1 has no distance of its own, so its label shows
  // the camera's far clip plane, 12,000; layer 30 has no name and gets a single space.
  EXPECT_EQ(cull.layerDistances[0].layer, "2,500 Default");
  EXPECT_EQ(cull.layerDistances[1].layer, "12,000 TransparentFX");
  EXPECT_EQ(cull.layerDistances[30].layer, " ");
}

TEST(ChangeCameraSettingsPCMobileTest, SwitchesMultisamplingAndHdrOff) {
  eng::Engine engine;
  eng::GameObject& go = eng::GameObject::create("Cam");
  eng::Camera& camera = go.addComponent<eng::Camera>();
  camera.allowHDR = true;
  // The object is inactive while cam is assigned, so the reference is already there when
  // activation runs the component's setup. No frame is run, so the switch happens during setActive
  // itself.
  go.setActive(false);
  go.addComponent<ChangeCameraSettingsPCMobile>().cam = &camera;
  go.setActive(true);
  EXPECT_FALSE(camera.allowMSAA);
  EXPECT_FALSE(camera.allowHDR);
}

TEST(VXDebugHUDTest, TheLastCreatedInstanceShowsTheText) {
  eng::Engine engine;
  // Must be harmless although there is no instance to show the text; the later checks also prove
  // that this text is not kept for the first instance.
  VXDebugHUD::SetDebugText("nobody listens");  // no instance yet
  VXDebugHUD& first = eng::GameObject::create("A").addComponent<VXDebugHUD>();
  first.debugText = &first.gameObject().addComponent<eng::Text>();
  VXDebugHUD& second = eng::GameObject::create("B").addComponent<VXDebugHUD>();
  second.debugText = &second.gameObject().addComponent<eng::Text>();
  VXDebugHUD::SetDebugText("speed 12");
  EXPECT_EQ(second.debugText->text(), "speed 12");
  EXPECT_EQ(first.debugText->text(), "");
}

}  // namespace
