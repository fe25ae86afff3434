/*
 * Checks how transforms combine poses through a parent chain and what reparenting does to pose,
 * root list, activation and child links. GameObject::create takes no engine argument, so each test
 * first puts an Engine on the stack and then builds its objects. The tests change one transform
 * and read back the values derived from it, comparing floats through expectNear.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

using eng::Engine;
using eng::GameObject;
using eng::Quaternion;
using eng::Vector3;

namespace {

// EXPECT_NEAR does not stop the test, so one call can report every component that is off.
void expectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, WorldPoseComposesThroughParents) {
  Engine engine;
  GameObject& parent = GameObject::create("P");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setRotation(Quaternion::euler(0, 90, 0));  // forward becomes +X
  parent.transform().setLocalScale({2, 2, 2});
  GameObject& child = parent.addChild("C");
  // The parent's scale makes the offset (0, 0, 2), its rotation turns that into (2, 0, 0), and its
  // position (10, 0, 0) gives (12, 0, 0).
  child.transform().setLocalPosition({0, 0, 1});
  expectNear(child.transform().position(), {12, 0, 0});
  expectNear(child.transform().forward(), {1, 0, 0});
  expectNear(child.transform().inverseTransformPoint({12, 0, 0}), {0, 0, 0});
  parent.transform().setPosition({0, 5, 0});  // the child's cached pose follows
  expectNear(child.transform().position(), {2, 5, 0});
}

TEST(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
  Engine engine;
  GameObject& a = GameObject::create("A");
  a.transform().setPosition({1, 2, 3});
  a.transform().setRotation(Quaternion::euler(0, 45, 0));
  GameObject& b = GameObject::create("B");
  b.transform().setPosition({5, 0, 0});

  // Passing true keeps the world position, so the local one has to absorb A's offset and 45 degree
  // turn. B also leaves the scene's root list, which drops to one entry.
  b.transform().setParent(&a.transform(), true);
  expectNear(b.transform().position(), {5, 0, 0});
  EXPECT_EQ(a.transform().childCount(), 1u);
  EXPECT_EQ(engine.scenes().activeScene().rootCount(), 1u);

  b.transform().setParent(nullptr, false);  // local pose kept: now relative to the world
  EXPECT_EQ(engine.scenes().activeScene().rootCount(), 2u);
  expectNear(b.transform().position(), b.transform().localPosition());
}

TEST(TransformTest, CyclesAreRefused) {
  Engine engine;
  eng::log::Capture capture;
  GameObject& a = GameObject::create("A");
  GameObject& b = a.addChild("B");
  // B is already a child of A, so the request would close a loop. It is refused with a logged
  // error and A stays a root.
  a.transform().setParent(&b.transform());
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "descendant"));
}

TEST(TransformTest, ReparentingUnderInactiveParentDisables) {
  struct Flag : eng::Behaviour {
    int enables = 0, disables = 0;
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
  };
  Engine engine;
  GameObject& off = GameObject::create("Off");
  off.setActive(false);
  GameObject& obj = GameObject::create("Obj");
  auto& flag = obj.addComponent<Flag>();
  obj.transform().setParent(&off.transform());
  EXPECT_FALSE(obj.activeInHierarchy());
  EXPECT_EQ(flag.disables, 1);
  obj.transform().setParent(nullptr);
  EXPECT_TRUE(obj.activeInHierarchy());
  // The first enable came from addComponent on an active object, the second from moving back out
  // of the inactive parent.
  EXPECT_EQ(flag.enables, 2);
}

TEST(TransformTest, SubclassTransformKeepsPoseAndChildren) {
  struct Special : eng::Transform {};
  Engine engine;
  GameObject& a = GameObject::create("A");
  a.transform().setLocalPosition({1, 2, 3});
  a.addChild("Kid");
  auto& s = a.useTransform<Special>();
  EXPECT_EQ(&a.transform(), &s);
  expectNear(s.localPosition(), {1, 2, 3});
  ASSERT_EQ(s.childCount(), 1u);
  // The kid's parent link has to point at the replacement, not at the transform that useTransform
  // replaced.
  EXPECT_EQ(s.child(0).parent(), &s);
  EXPECT_EQ(a.getComponent<Special>(), &s);
}

}  // namespace
