// Grass scattered by ray casts: blades only on the hit layer, none on or under an avoided object or
// where one reaches down to within a unit above the ground; a new scatter only when something changed.

#include "game/session/DynaGrassSimple.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

// Layer numbers, not masks; patch() shifts 1 by them to build the masks that the grass takes.
constexpr int kGroundLayer = 8;
constexpr int kAvoidLayer = 9;

class DynaGrassSimpleTest : public ::testing::Test {
 protected:
  // A fixed seed repeats the same random scatter, so the count bounds below do not vary from run
  // to run.
  DynaGrassSimpleTest() { eng::Random::global().setSeed(5); }

  static void box(const char* name, int layer, const eng::Vector3& center, const eng::Vector3& size) {
    eng::GameObject& go = eng::GameObject::create(name);
    go.setLayer(layer);
    go.transform().setPosition(center);
    go.addComponent<eng::BoxCollider>().setSize(size);
  }
  // A 20 × 20 patch 10 above the ground, not yet enabled.
  DynaGrass::DynaGrassSimple& patch(int amount) {
    eng::GameObject& go = eng::GameObject::create("Grass");
    // Kept inactive so that the masks and Amount are set before the grass is enabled; enabling
    // scatters at once, with no frame needed.
    go.setActive(false);
    go.transform().setPosition({0, 10, 0});
    go.transform().setLocalScale({20, 1, 20});
    auto& grass = go.addComponent<DynaGrass::DynaGrassSimple>();
    grass.HitLayer = 1 << kGroundLayer;
    grass.AvoidLayer = 1 << kAvoidLayer;
    grass.Amount = amount;
    return grass;
  }

  eng::Engine engine;
};

TEST_F(DynaGrassSimpleTest, NoBladeOnOrUnderAvoidedObjects) {
  box("Ground", kGroundLayer, {0, -1, 0}, {100, 2, 100});
  box("Hangar", kAvoidLayer, {6, 1, 0}, {8, 2, 40});     // on the ground, x 2..10
  box("Wing", kAvoidLayer, {-8, 0.7f, 0}, {4, 0.2f, 40});  // 0.6..0.8 above the ground, x -10..-6
  engine.frame(0.02);
  DynaGrass::DynaGrassSimple& grass = patch(100);
  grass.gameObject().setActive(true);
  ASSERT_TRUE(grass.matrices);
  // The patch spans x -10 to 10 and the two boxes block 12 of those 20 units. An even scatter of
  // 100 would thus keep about 40, and blocked blades are not made up elsewhere.
  EXPECT_GT(grass.matrices->size(), 30u);
  EXPECT_LT(grass.matrices->size(), 100u);
  for (const eng::Matrix4x4& m : *grass.matrices) {
    const eng::Vector3 p = m.position();
    EXPECT_NEAR(p.y, 0, 1e-3f);
    EXPECT_FALSE(p.x > 2 - 1e-3f) << p.x;
    EXPECT_FALSE(p.x < -6 + 1e-3f) << p.x;
    const float s = m.lossyScale().y;
    EXPECT_TRUE(s >= 0.8f - 1e-4f && s <= 1.2f + 1e-4f) << s;
  }
}

TEST_F(DynaGrassSimpleTest, KeepsTheScatterUntilThePatchMovesOrASettingChanges) {
  box("Ground", kGroundLayer, {0, -1, 0}, {100, 2, 100});
  engine.frame(0.02);
  DynaGrass::DynaGrassSimple& grass = patch(20);
  grass.gameObject().setActive(true);
  ASSERT_EQ(grass.matrices->size(), 20u);
  const eng::Vector3 first = grass.matrices->front().position();
  engine.frame(0.02);
  // Exact equality works because the kept matrices are untouched; a new scatter would draw other
  // random positions.
  EXPECT_EQ(grass.matrices->front().position(), first);
  grass.Scale = 2;
  engine.frame(0.02);
  EXPECT_FALSE(grass.matrices->front().position() == first);
  // Blades measured 0.8 to 1.2 in the test above, so more than 1.5 shows that the doubled Scale
  // reached them.
  EXPECT_GT(grass.matrices->front().lossyScale().y, 1.5f);
  const eng::Vector3 second = grass.matrices->front().position();
  grass.transform().setPosition({30, 10, 0});
  engine.frame(0.02);
  EXPECT_FALSE(grass.matrices->front().position() == second);
  // Centred on x 30 with a width of 20, the patch now starts at x 20, still over ground that
  // reaches to 50.
  EXPECT_GT(grass.matrices->front().position().x, 19.9f);
}

TEST_F(DynaGrassSimpleTest, WithoutGroundItTriesAgainEveryFrame) {
  DynaGrass::DynaGrassSimple& grass = patch(10);
  grass.gameObject().setActive(true);
  // The list exists but is empty. An empty result must not count as settled, since neither the
  // patch nor a setting changes before the ground appears.
  EXPECT_TRUE(grass.matrices->empty());
  box("Ground", kGroundLayer, {0, -1, 0}, {100, 2, 100});
  engine.frame(0.02);
  engine.frame(0.02);
  EXPECT_EQ(grass.matrices->size(), 10u);
}

TEST_F(DynaGrassSimpleTest, NeverMoreBladesThanOneInstancedDrawTakes) {
  box("Ground", kGroundLayer, {0, -1, 0}, {100, 2, 100});
  engine.frame(0.02);
  DynaGrass::DynaGrassSimple& grass = patch(3000);
  grass.gameObject().setActive(true);
  // A request for 3000 is cut to 1023 blades rather than refused.
  EXPECT_EQ(static_cast<int>(grass.matrices->size()), 1023);
}

}  // namespace
