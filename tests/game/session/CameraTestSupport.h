#pragma once
// Shared pieces of the camera tests: a fresh engine with default statics, the scene's main camera, a
// stand-in aircraft that records its doppler level, a game canvas with the two camera panels and the
// camera label, and a pilot figure's eye.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VXPlayerInterface.h"
#include "game/shell/VXUIGameCanvasInterface.h"
#include "game/shell/VX_STATICS.h"

namespace cameratest {

// One frame of this length runs exactly one fixed step of the default 0.02 s.
constexpr double kStep = 0.02;

class StandInAircraft : public VXAeromodeloInterface {
 public:
  std::vector<float> dopplerLevels;
  void startCustom() override {}
  void updateCustom() override {}
  void setAirplaneSoundsDooplerLevel(float doppler) override { dopplerLevels.push_back(doppler); }
};

class StandInCanvas : public VXUIGameCanvasInterface {};

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    VX_STATICS::resetToDefaults();
    VXAeromodeloInterface::SPEED = 0;
    eng::GameObject& go = eng::GameObject::create("Main Camera");
    go.setTag("MainCamera");
    mainCamera = &go.addComponent<eng::Camera>();
  }
  ~CameraTest() override {
    VX_STATICS::resetToDefaults();
    VXAeromodeloInterface::SPEED = 0;
  }

  void frames(int count, double dt = kStep) {
    for (int i = 0; i < count; ++i) engine.frame(dt);
  }

  // An aircraft at `position` facing +z, its centre of gravity 0.2 up, its engine 1 ahead, with a
  // sounds child, a rigid body without gravity, and the given size.
  StandInAircraft& aircraft(const eng::Vector3& position = {}, float wingspan = 1, float lenght = 1) {
    eng::GameObject& root = eng::GameObject::create("votec351");
    root.transform().setPosition(position);
    StandInAircraft& plane = root.addComponent<StandInAircraft>();
    eng::Rigidbody& body = root.addComponent<eng::Rigidbody>();
    body.setUseGravity(false);
    eng::GameObject& cog = root.addChild("CenterOfGravity");
    cog.transform().setLocalPosition({0, 0.2f, 0});
    eng::GameObject& motor = root.addChild("Engine");
    motor.transform().setLocalPosition({0, 0, 1});
    plane.centerOfGravity = &cog.transform();
    plane.engine = &motor.transform();
    plane.sounds = &root.addChild("Sounds");
    plane.Wingspan = wingspan;
    plane.Lenght = lenght;
    plane.isInitialized = true;  // no gear to pitch it onto
    return plane;
  }

  // The game canvas with both camera panels hidden and a camera label.
  StandInCanvas& canvas() {
    eng::GameObject& go = eng::GameObject::create("CanvasGame");
    StandInCanvas& hud = go.addComponent<StandInCanvas>();
    eng::GameObject& cameraHud = go.addChild("painelCameraHUD");
    eng::GameObject& minimap = go.addChild("painelMinimapa");
    cameraHud.setActive(false);
    minimap.setActive(false);
    hud.painelCameraHUD = &cameraHud;
    hud.painelMinimapa = &minimap;
    hud.cameraLabel = &go.addChild("CameraLabel").addComponent<eng::Text>();
    return hud;
  }

  // A pilot figure whose eye is at `eye`.
  eng::Transform& pilotEye(const eng::Vector3& eye) {
    eng::GameObject& body = eng::GameObject::create("Pilot");
    VXPlayerInterface& figure = body.addComponent<VXPlayerInterface>();
    eng::GameObject& eyeObject = body.addChild("Eye");
    eyeObject.transform().setPosition(eye);
    figure.eyePosition = &eyeObject.transform();
    return eyeObject.transform();
  }

  eng::Engine engine;
  eng::Camera* mainCamera = nullptr;
};

inline void expectNear(const eng::Vector3& actual, const eng::Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace cameratest
