/*
 * Checks the physics queries (rays, sphere casts, overlaps), the filters that narrow them, and the
 * layer matrix that steers collisions. RayScene lines up boxes along +Z and serves the ray table,
 * the sorted query and the sphere queries; the other tests build their own objects. An Engine has
 * to be created before any object, and moved transforms reach the queries only after a step or an
 * explicit sync.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using balsa::test::dynamicBox;
using balsa::test::runSteps;
using balsa::test::staticBox;
using eng::Collider;
using eng::Engine;
using eng::GameObject;
using eng::Physics;
using eng::QueryFilter;
using eng::QueryTriggerInteraction;
using eng::RaycastHit;
using eng::Rigidbody;
using eng::Vector3;

namespace {

constexpr int kWallLayer = 8;
constexpr int kFarLayer = 9;

// Along +Z from the origin: the caster's own body around the origin, a trigger, a wall on layer 8,
// a wall on "Ignore Raycast", and a wall on layer 9.
struct RayScene {
  Rigidbody* caster = nullptr;
  RayScene() {
    caster = &dynamicBox("Caster", {0, 0, 0}, {1, 1, 1});
    caster->setUseGravity(false);
    GameObject& trigger = staticBox("Trigger", {0, 0, 3}, {2, 2, 1});
    trigger.getComponent<eng::BoxCollider>()->setIsTrigger(true);
    staticBox("Wall8", {0, 0, 6}, {2, 2, 1}, kWallLayer);
    staticBox("Hidden", {0, 0, 7.5f}, {2, 2, 1}, eng::LayerMask::kIgnoreRaycastLayer);
    staticBox("Wall9", {0, 0, 9}, {2, 2, 1}, kFarLayer);
  }
};

struct RayCase {
  const char* name;
  int layerMask;
  // UseGlobal leaves the choice to the engine's general setting, under which the tests here expect
  // triggers to be skipped.
  QueryTriggerInteraction triggers;
  bool ignoreCaster;
  const char* expectedHit;  // null: no hit
  float expectedDistance;
};

void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

// In the last row, mask 1 selects layer 0 alone, which leaves the walls out, and triggers are
// ignored too. The caster is then the one candidate, and a ray that starts inside a box does not
// report it.
const RayCase kRayCases[] = {
    {"DefaultSkipsTriggerAndCaster", eng::LayerMask::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true,
     "Wall8", 5.5f},
    {"TriggersWhenAsked", eng::LayerMask::kDefaultRaycastLayers, QueryTriggerInteraction::Collide, true, "Trigger",
     2.5f},
    {"MaskSelectsTheFarWall", 1 << kFarLayer, QueryTriggerInteraction::UseGlobal, true, "Wall9", 8.5f},
    {"IgnoreRaycastLayerOnlyWhenMasked", 1 << eng::LayerMask::kIgnoreRaycastLayer, QueryTriggerInteraction::Collide,
     true, "Hidden", 7.0f},
    {"EmptyMaskHitsNothing", 0, QueryTriggerInteraction::Collide, true, nullptr, 0},
    {"RayFromInsideABoxMissesIt", 1, QueryTriggerInteraction::Ignore, false, nullptr, 0},
};

class RaycastTest : public ::testing::TestWithParam<RayCase> {};

TEST_P(RaycastTest, ReportsTheNearestAllowedCollider) {
  Engine engine;
  RayScene scene;
  QueryFilter filter;
  filter.layerMask = GetParam().layerMask;
  filter.triggers = GetParam().triggers;
  // A null ignoreBody excludes nothing, so the caster stays a candidate in that case.
  filter.ignoreBody = GetParam().ignoreCaster ? scene.caster : nullptr;
  RaycastHit hit;
  // The direction has length 2 on purpose: distances must still come out in world units, not in
  // multiples of the direction.
  const bool found = Physics::raycast({0, 0, 0}, {0, 0, 2}, hit, Physics::kInfinity, filter);
  if (!GetParam().expectedHit) {
    // The name is read just when something was found, as hit.collider has no meaning otherwise.
    EXPECT_FALSE(found) << (found ? hit.collider->gameObject().name() : "");
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.collider->gameObject().name(), GetParam().expectedHit);
  EXPECT_NEAR(hit.distance, GetParam().expectedDistance, 1e-3f);
  EXPECT_NEAR(hit.point.z, GetParam().expectedDistance, 1e-3f);
  balsa::test::expectNear(hit.normal, {0, 0, -1}, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Filters, RaycastTest, ::testing::ValuesIn(kRayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsTest, RaycastAllIsSortedAndRespectsDistance) {
  Engine engine;
  RayScene scene;
  std::vector<RaycastHit> hits =
      Physics::raycastAll({0, 0, -5}, {0, 0, 1}, 20, eng::LayerMask::kEverything, QueryTriggerInteraction::Collide);
  std::vector<std::string> names;
  for (const RaycastHit& h : hits) names.push_back(h.collider->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"Caster", "Trigger", "Wall8", "Hidden", "Wall9"}));
  EXPECT_EQ(hits.front().rigidbody, scene.caster);
  EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; }));
  // The trigger's face, at 7.5, is within the limit of 8, but this call uses the default trigger
  // handling and leaves it out.
  EXPECT_EQ(Physics::raycastAll({0, 0, -5}, {0, 0, 1}, 8).size(), 1u);  // the caster at 4.5 only: wall 8 is at 10.5
}

TEST(PhysicsTest, HitsOnACompoundNameThePartThatWasHit) {
  Engine engine;
  GameObject& plane = GameObject::create("Plane");
  std::vector<Collider*> parts;
  for (int i = 0; i < 3; ++i) {
    GameObject& part = plane.addChild("Part" + std::to_string(i));
    // The parts sit at x = 0, 2 and 4, leaving gaps between the unit boxes, so each ray from above
    // can meet just one of them.
    part.transform().setLocalPosition({static_cast<float>(i) * 2.0f, 0, 0});
    part.setLayer(i == 2 ? kFarLayer : 0);
    parts.push_back(&part.addComponent<eng::BoxCollider>());
  }
  auto& rb = plane.addComponent<Rigidbody>();
  rb.setUseGravity(false);
  for (int i = 0; i < 3; ++i) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({static_cast<float>(i) * 2.0f, 5, 0}, Vector3::down(), hit)) << i;
    EXPECT_EQ(hit.collider, parts[static_cast<std::size_t>(i)]);
    EXPECT_EQ(hit.rigidbody, &rb);
    EXPECT_EQ(parts[static_cast<std::size_t>(i)]->attachedRigidbody(), &rb);
  }
  // The mask applies per part.
  RaycastHit hit;
  // Part2 alone is on the masked-out layer 9. Its ray finds nothing, while the next one still hits
  // Part1 of the same body.
  EXPECT_FALSE(Physics::raycast({4, 5, 0}, Vector3::down(), hit, 10, ~(1 << kFarLayer)));
  EXPECT_TRUE(Physics::raycast({2, 5, 0}, Vector3::down(), hit, 10, ~(1 << kFarLayer)));
}

TEST(PhysicsTest, UnboundedRaysReachFarAndDirectionsNeedNotBeUnit) {
  Engine engine;
  staticBox("Far", {0, -3000, 0}, {10, 1, 10});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 100, 0}, {0, -7, 0}, hit));
  // The box's top is at -3000 + 0.5 = -2999.5, which is 3099.5 below the start; the last query's
  // limit of 3000 falls short of it.
  EXPECT_NEAR(hit.distance, 3099.5f, 0.05f);
  EXPECT_FALSE(Physics::raycast({0, 100, 0}, {0, 1, 0}, hit));
  // A zero direction yields no hit rather than an error.
  EXPECT_FALSE(Physics::raycast({0, 100, 0}, {0, 0, 0}, hit));
  EXPECT_FALSE(Physics::raycast({0, 100, 0}, {0, -1, 0}, hit, 3000));
}

TEST(PhysicsTest, SphereCastAndOverlapSphere) {
  Engine engine;
  RayScene scene;
  RaycastHit hit;
  // The caster's box overlaps the sphere at its start and is not reported.
  ASSERT_TRUE(Physics::sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Wall8");
  // The distance is how far the sphere's centre travels: it stops one radius before the wall's
  // face, at 5.5 - 0.5 = 5. The reported point lies on the face itself.
  EXPECT_NEAR(hit.distance, 5.0f, 0.01f);
  EXPECT_NEAR(hit.point.z, 5.5f, 0.01f);
  // Passing beside the wall's edge (x = 1) misses it with a small sphere, grazes it with a large one.
  EXPECT_FALSE(Physics::sphereCast({1.4f, 0, 4}, 0.3f, {0, 0, 1}, hit, 3, 1 << kWallLayer));
  // The sphere's centre passes 1.4 - 1 = 0.4 from the edge, more than the radius 0.3 and less than
  // 0.5.
  EXPECT_TRUE(Physics::sphereCast({1.4f, 0, 4}, 0.5f, {0, 0, 1}, hit, 3, 1 << kWallLayer));

  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->gameObject().name());
    // Sorted by name, so the comparisons do not depend on the order in which the query returns its
    // colliders.
    std::sort(out.begin(), out.end());
    return out;
  };
  // The sphere reaches from z = 3.3 to 5.7, into both the trigger, which ends at 3.5, and the
  // wall, which begins at 5.5. With radius 0.4 it fits in the gap between them.
  EXPECT_EQ(names(Physics::overlapSphere({0, 0, 4.5f}, 1.2f)), (std::vector<std::string>{"Wall8"}));
  EXPECT_EQ(
      names(Physics::overlapSphere({0, 0, 4.5f}, 1.2f, eng::LayerMask::kEverything, QueryTriggerInteraction::Collide)),
      (std::vector<std::string>{"Trigger", "Wall8"}));
  EXPECT_TRUE(Physics::overlapSphere({0, 0, 4.5f}, 0.4f).empty());
}

TEST(PhysicsTest, LayerMatrixLetsLayersPassThroughEachOther) {
  Engine engine;
  staticBox("Ground", {0, -0.5f, 0}, {20, 1, 20}, kWallLayer);
  Rigidbody& ghost = dynamicBox("Ghost", {-2, 1, 0}, {1, 1, 1});
  ghost.gameObject().setLayer(kFarLayer);
  Rigidbody& solid = dynamicBox("Solid", {2, 1, 0}, {1, 1, 1});
  Physics::ignoreLayerCollision(kWallLayer, kFarLayer);
  // Set as (8, 9) and read as (9, 8): the order of the two layers does not matter.
  EXPECT_TRUE(Physics::getIgnoreLayerCollision(kFarLayer, kWallLayer));
  EXPECT_FALSE(Physics::getIgnoreLayerCollision(kFarLayer, 0));
  runSteps(engine, 50);
  // A unit box at rest on the ground's top at y = 0 has its centre at 0.5; the ghost has no
  // support and drops below the ground.
  EXPECT_NEAR(solid.position().y, 0.5f, 0.02f);
  EXPECT_LT(ghost.position().y, -1.0f);
  // Rays do not use the matrix: the ghost still sees the ground it fell through.
  RaycastHit hit;
  // Starting 10 above the ghost brings the ray back over the ground's top. The mask selects layer
  // 8, so the ghost's own box on layer 9 cannot be hit.
  ASSERT_TRUE(Physics::raycast(ghost.position() + Vector3(0, 10, 0), Vector3::down(), hit, 20, 1 << kWallLayer));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
}

TEST(PhysicsTest, QueriesSeeMovedTransformsAfterTheStepOrASync) {
  Engine engine;
  GameObject& box = staticBox("Box", {0, 0, 0}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 5, 0}, Vector3::down(), hit));
  box.transform().setPosition({10, 0, 0});
  EXPECT_TRUE(Physics::raycast({0, 5, 0}, Vector3::down(), hit));  // as of the last step
  Physics::syncTransforms();
  EXPECT_FALSE(Physics::raycast({0, 5, 0}, Vector3::down(), hit));
  EXPECT_TRUE(Physics::raycast({10, 5, 0}, Vector3::down(), hit));
  box.transform().setPosition({20, 0, 0});
  // One step carries the new position over as well, with no call to syncTransforms.
  runSteps(engine, 1);
  EXPECT_TRUE(Physics::raycast({20, 5, 0}, Vector3::down(), hit));
  // A new collider is there at once; a disabled one is gone at once.
  GameObject& post = staticBox("Post", {0, 0, 30}, {1, 4, 1});
  ASSERT_TRUE(Physics::raycast({0, 5, 30}, Vector3::down(), hit));
  // The post is 4 high and centred at y = 0, so its top is at 2.
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
  post.getComponent<eng::BoxCollider>()->setEnabled(false);
  EXPECT_FALSE(Physics::raycast({0, 5, 30}, Vector3::down(), hit));
}

}  // namespace
