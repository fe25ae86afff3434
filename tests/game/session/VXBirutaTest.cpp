// The windsock: its fill follows the wind strength through the two blend shapes, and its turning part
// faces the wind direction at once.

#include "game/session/VXBiruta.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/shell/VX_STATICS.h"

namespace {

// Builds a windsock around a small mesh and steps the engine in frames of 0.02 s. The wind comes
// from shared statics, which are reset before and after each test so that no setting leaks into
// the next one.
class VXBirutaTest : public ::testing::Test {
 protected:
  VXBirutaTest() {
    VX_STATICS::resetToDefaults();
    eng::Random::global().setSeed(7);
  }
  ~VXBirutaTest() override { VX_STATICS::resetToDefaults(); }

  // A sock whose mesh has both shapes; the turning part is a child.
  VXBiruta& sock() {
    eng::GameObject& go = eng::GameObject::create("Biruta");
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->addBlendShape("Key 1", {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    mesh->addBlendShape("Key 2", {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    // The renderer and its mesh must be in place before VXBiruta is added, because it looks up the
    // shape indices at creation. toRotate can follow later, as it is first needed in a frame.
    renderer = &go.addComponent<eng::SkinnedMeshRenderer>();
    renderer->setSharedMesh(mesh);
    VXBiruta& b = go.addComponent<VXBiruta>();
    b.toRotate = &go.addChild("Pole").transform();
    return b;
  }
  void seconds(double s) {
    // Adding 0.5 before the cast rounds to the nearest frame count, so 15 s gives 750 frames even
    // if the division falls just short.
    for (int i = 0; i < static_cast<int>(s / 0.02 + 0.5); ++i) engine.frame(0.02);
  }
  float key(int index) const { return renderer->getBlendShapeWeight(index); }

  eng::Engine engine;
  eng::SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(VXBirutaTest, FindsBothShapesAtCreation) {
  VXBiruta& b = sock();
  EXPECT_EQ(b.key1Index, 0);
  EXPECT_EQ(b.key2Index, 1);
}

TEST_F(VXBirutaTest, CalmWindLetsBothShapesSettleAtFull) {
  VX_STATICS::WIND_STRENGTH = 0;
  VXBiruta& b = sock();
  seconds(15);
  EXPECT_FLOAT_EQ(b.windLerp, 1);
  EXPECT_FLOAT_EQ(key(b.key1Index), 100);
  EXPECT_FLOAT_EQ(key(b.key2Index), 100);
}

// Checked on each of 600 frames, 12 s, as the weights may move within their range: the first shape
// stays at 80 or less and the second never leaves 0.
TEST_F(VXBirutaTest, FullWindKeepsTheSockStretched) {
  VX_STATICS::WIND_STRENGTH = 1;
  VXBiruta& b = sock();
  for (int i = 0; i < 600; ++i) {
    engine.frame(0.02);
    ASSERT_LE(key(b.key1Index), 80.01f) << "frame " << i;
    ASSERT_FLOAT_EQ(key(b.key2Index), 0) << "frame " << i;
  }
}

TEST_F(VXBirutaTest, DefaultWindKeepsFirstShapeFullAndSecondHigh) {
  VXBiruta& b = sock();
  // The weights need time to settle from their starting values; only after that must the bounds
  // hold on every frame.
  seconds(15);
  for (int i = 0; i < 300; ++i) {
    engine.frame(0.02);
    ASSERT_FLOAT_EQ(key(b.key1Index), 100) << "frame " << i;
    ASSERT_GE(key(b.key2Index), 79.99f) << "frame " << i;
  }
}

TEST_F(VXBirutaTest, TurnsWithEveryChangeOfTheWindDirectionAtOnce) {
  VXBiruta& b = sock();
  struct Case {
    float direction;
    float expectedYaw;  // degrees, 0..360
  };
  // The yaw is −360 × direction, wrapped into 0..360: 0.25 gives −90, read as 270, and 0.9 gives
  // −324, read as 36. One frame per case shows that there is no smoothing.
  for (const Case& c : {Case{0.25f, 270}, Case{0.5f, 180}, Case{0.0f, 0}, Case{0.9f, 36}}) {
    VX_STATICS::WIND_DIRECTION = c.direction;
    engine.frame(0.02);
    EXPECT_NEAR(b.toRotate->eulerAngles().y, c.expectedYaw, 1e-2f) << c.direction;
    EXPECT_FLOAT_EQ(b.lastWindDirection, c.direction);
  }
}

// A missing turning part is reported once as an error and the component disables itself, rather
// than failing again on later frames.
TEST_F(VXBirutaTest, WithoutTurningPartItLogsAndSwitchesOff) {
  VXBiruta& b = sock();
  b.toRotate = nullptr;
  eng::log::Capture log;
  engine.frame(0.02);
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "VXBiruta: toRotate is not assigned."));
  EXPECT_FALSE(b.enabled());
}

// There is no skinned renderer here, so the index stays −1 and no weight is written, while turning
// still works.
TEST_F(VXBirutaTest, MissingShapesAreSkipped) {
  eng::GameObject& go = eng::GameObject::create("Plain");
  VXBiruta& b = go.addComponent<VXBiruta>();
  b.toRotate = &go.transform();
  VX_STATICS::WIND_DIRECTION = 0.5f;
  engine.frame(0.02);
  EXPECT_EQ(b.key1Index, -1);
  EXPECT_NEAR(go.transform().eulerAngles().y, 180, 1e-2f);
}

}  // namespace
