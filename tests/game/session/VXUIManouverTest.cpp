/*
 * Checks a text label placed in the sky: its size is set once from its distance to the camera, it
 * turns toward the camera as frames run, and it goes away after five seconds. The fixture holds an
 * engine and one object tagged as the main camera. The tests add labels to that scene, move the
 * camera through the kept transform pointer, run frames and read the label's transform back.
 */
#include "game/session/VXUIManouver.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace {

class SkyLabelTest : public ::testing::Test {
 protected:
  SkyLabelTest() {
    eng::GameObject& camera = eng::GameObject::create("Camera");
    camera.setTag("MainCamera");
    camera.addComponent<eng::Camera>();
    cameraTransform = &camera.transform();
  }

  VXUIManouver& labelAt(const eng::Vector3& position) {
    eng::GameObject& object = eng::GameObject::create("SkyLabel");
    object.transform().setPosition(position);
    object.transform().setLocalScale({3, 3, 3});
    return object.addComponent<VXUIManouver>();
  }

  eng::Engine engine;
  eng::Transform* cameraTransform = nullptr;
};

TEST_F(SkyLabelTest, ItsSizeIsFixedByTheCameraDistanceAtItsFirstFrame) {
  struct Case {
    float distance;
    float scale;
  };
  // The expected scale is the distance over 2000, capped at 0.1: 100 gives 0.05, 200 gives 0.1 and
  // so does 300. The scale of 3 set by labelAt plays no part.
  const Case cases[] = {{0, 0}, {100, 0.05f}, {200, 0.1f}, {300, 0.1f}};
  for (const Case& c : cases) {
    VXUIManouver& label = labelAt({0, 0, c.distance});
    engine.frame(0.02);
    EXPECT_NEAR(label.transform().localScale().x, c.scale, 1e-6f) << c.distance;
    EXPECT_EQ(label.transform().localScale().y, label.transform().localScale().x);
    EXPECT_EQ(label.transform().localScale().z, label.transform().localScale().x);
    cameraTransform->setPosition({0, 0, -1000});  // moving away later changes nothing
    engine.frame(0.02);
    EXPECT_NEAR(label.transform().localScale().x, c.scale, 1e-6f) << c.distance;
    // The next label has to start with the camera back at the origin, or its distance would not be
    // the one in the table.
    cameraTransform->setPosition({0, 0, 0});
  }
}

TEST_F(SkyLabelTest, ItTurnsItsTextTowardTheCameraUprightEveryFrame) {
  VXUIManouver& label = labelAt({40, 30, 0});
  for (const eng::Vector3& camera : {eng::Vector3{0, 0, 0}, eng::Vector3{40, 0, 100}, eng::Vector3{-60, 80, -20}}) {
    cameraTransform->setPosition(camera);
    engine.frame(0.02);
    const eng::Vector3 toCamera = (camera - label.transform().position()).normalized();
    // Its forward points away from the camera, so text written facing -z reads from it.
    EXPECT_NEAR(eng::Vector3::dot(label.transform().forward(), toCamera), -1, 1e-4f);
    EXPECT_NEAR(label.transform().right().y, 0, 1e-4f) << "no roll";
  }
}

TEST_F(SkyLabelTest, ItRemovesItselfFiveSecondsAfterItsFirstFrame) {
  labelAt({0, 0, 50});
  engine.runFrames(20, 0.25);  // the first frame starts it; 4.75 s have passed since
  EXPECT_NE(eng::findObjectOfType<VXUIManouver>(), nullptr);
  // This frame brings the time since the first one to 20 * 0.25 = 5 s.
  engine.runFrames(1, 0.25);
  EXPECT_EQ(eng::findObjectOfType<VXUIManouver>(), nullptr);
}

TEST_F(SkyLabelTest, WithoutAMainCameraItKeepsItsScaleAndPose) {
  // The camera object stays in the scene and loses only its tag.
  cameraTransform->gameObject().setTag("Untagged");
  VXUIManouver& label = labelAt({0, 0, 100});
  label.transform().setRotation(eng::Quaternion::euler(0, 30, 0));
  engine.runFrames(3, 0.02);
  EXPECT_EQ(label.transform().localScale(), (eng::Vector3{3, 3, 3}));
  EXPECT_NEAR(eng::Quaternion::angle(label.transform().rotation(), eng::Quaternion::euler(0, 30, 0)), 0, 1e-3f);
}

}  // namespace
