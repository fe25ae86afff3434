/*
 * Checks a mission step that puts a copy of a prefab at a marker, and the items in that copy which
 * hang still for a while and then fall. cargo() supplies the prefab, the first test sends it
 * through a mission chain and lets time pass, and the second places an item by hand. Together they
 * fix what firstPosition holds: the local position, which for an item without a parent equals the
 * world one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Prefab.h"
#include "game/session/VXMissionItemSpawn.h"
#include "game/session/VXMissionStepSpawnObjectAt.h"
#include "tests/game/session/MissionFixture.h"

namespace {

using eng::Vector3;

// A crate on a pallet: the crate is a kinematic body 2 up and 1 ahead of the pallet's pivot.
std::shared_ptr<eng::Prefab> cargo() {
  return std::make_shared<eng::Prefab>("Cargo", [] {
    auto root = std::make_unique<eng::GameObject>("Cargo");
    eng::GameObject& crate = root->addChild("Crate");
    crate.transform().setLocalPosition({0, 2, 1});
    crate.addComponent<eng::BoxCollider>();
    crate.addComponent<eng::Rigidbody>().setIsKinematic(true);
    crate.addComponent<VXMissionItemSpawn>();
    return root;
  });
}

class SpawnAtMarkerTest : public missiontest::MissionFixture {};

TEST_F(SpawnAtMarkerTest, TheCopyTakesTheMarkersPoseAndItsItemsDropFromTheirPlaces) {
  layout();
  auto& spawn = step<VXMissionStepSpawnObjectAt>("Drop");
  spawn.toSpawn = cargo();
  eng::Transform& marker = spawn.gameObject().addChild("Marker").transform();
  // The marker stands far from the origin and is posed before the chain starts, because the step
  // is already finished when startChain returns.
  marker.setPosition({100, 40, -20});
  marker.setRotation(eng::Quaternion::euler({0, 90, 0}));
  place();
  startChain();

  ASSERT_EQ(spawn.stepState, VXMissionStep::STATE::FINISHED);
  EXPECT_EQ(marker.parent(), nullptr) << "the marker stays in the world";
  eng::GameObject* copy = eng::GameObject::find("Cargo");
  ASSERT_NE(copy, nullptr) << "the clone suffix is cut";
  EXPECT_EQ(copy->transform().position(), (Vector3{100, 40, -20}));
  EXPECT_EQ(copy->transform().localScale(), Vector3::one());
  auto* item = copy->getComponentInChildren<VXMissionItemSpawn>();
  ASSERT_NE(item, nullptr);
  // The crate's world height would be 40 + 2 = 42, so a y of 2 can only be the local value.
  EXPECT_EQ(item->firstPosition, (Vector3{0, 2, 1})) << "the local position, not the world one";

  // The checks at 2.5 s and 3.5 s bracket the moment of the drop; until then the kinematic body
  // keeps gravity from moving the crate.
  runFor(2.5);
  EXPECT_FALSE(item->started);
  EXPECT_TRUE(item->getComponent<eng::Rigidbody>()->isKinematic());
  runFor(1);
  EXPECT_TRUE(item->started);
  EXPECT_FALSE(item->getComponent<eng::Rigidbody>()->isKinematic()) << "it falls";
}

TEST_F(SpawnAtMarkerTest, AnItemPlacedOnItsOwnRemembersItsWorldPosition) {
  eng::GameObject& go = eng::GameObject::create("Loose");
  // The position is set before the component is added, since firstPosition is read with no frame
  // run in between.
  go.transform().setPosition({3, 4, 5});
  auto& item = go.addComponent<VXMissionItemSpawn>();
  EXPECT_EQ(item.firstPosition, (Vector3{3, 4, 5}));
}

}  // namespace
