#include "game/shell/VXRotateTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"

namespace {

TEST(VXRotateTransformTest, TurnsAboutItsOwnAxesAtTheRateInGameTime) {
  eng::Engine engine;
  eng::GameObject& go = eng::GameObject::create("Propeller");
  go.transform().setRotation(eng::Quaternion::euler(0, 90, 0));
  VXRotateTransform& spin = go.addComponent<VXRotateTransform>();
  spin.axis = {0, 0, 360};
  engine.runFrames(15, 1.0 / 60);  // a quarter turn about its own z (world x after the 90° yaw)
  const eng::Vector3 up = go.transform().up();
  EXPECT_NEAR(up.x, 0, 1e-3f);
  EXPECT_NEAR(up.y, 0, 1e-3f);
  EXPECT_NEAR(std::abs(up.z), 1, 1e-3f);
  engine.runFrames(45, 1.0 / 60);  // the rest of the turn: back where it started
  EXPECT_NEAR(go.transform().up().y, 1, 1e-3f);
  eng::Time::setTimeScale(0);
  const eng::Quaternion frozen = go.transform().rotation();
  engine.runFrames(10, 1.0 / 60);
  EXPECT_EQ(go.transform().rotation(), frozen);
}

}  // namespace
