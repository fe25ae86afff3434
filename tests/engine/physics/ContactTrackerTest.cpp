/*
 * Steps small physics scenes and checks which collision and trigger callbacks the bodies receive.
 * ContactJournal components record the callbacks by name, so a case builds its objects, runs a
 * number of steps and then counts the journal's entries. The cases cover impact speed, wheels,
 * compound bodies passing through a trigger, and callbacks that throw or destroy the objects in
 * contact.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using balsa::test::ContactJournal;
using balsa::test::dynamicBox;
using balsa::test::runSteps;
using balsa::test::staticBox;
using eng::Engine;
using eng::GameObject;
using eng::Rigidbody;
using eng::Vector3;

namespace {

TEST(ContactTrackerTest, ImpactReportsTheRelativeSpeedFromBeforeTheSolver) {
  Engine engine;
  GameObject& ground = staticBox("Ground", {0, -1, 0}, {20, 2, 20});
  auto& groundJournal = ground.addComponent<ContactJournal>();
  Rigidbody& rb = dynamicBox("Plane", {0, 3, 0}, {2, 0.5f, 2});
  auto& journal = rb.gameObject().addComponent<ContactJournal>();
  // The box's underside starts at 3 - 0.25 = 2.75 above the ground's top at 0. At 40 units/s and
  // 0.02 s a step it moves 0.8 a step, so it lands on about the fourth step, well within the ten
  // that are run.
  rb.setVelocity({0, -40, 0});
  runSteps(engine, 10);
  ASSERT_EQ(journal.count("collisionEnter Ground"), 1);
  ASSERT_EQ(journal.enterSpeeds.size(), 1u);
  // The solver has removed most of this speed by the time the step ends, so a value read after it
  // would be far below 40. The tolerance leaves room for what gravity adds on the way down.
  EXPECT_NEAR(journal.enterSpeeds[0], 40.0f, 1.0f);
  EXPECT_EQ(groundJournal.count("collisionEnter Plane"), 1);
  EXPECT_GT(journal.stays, 0);

  // Lifted off: one exit on each side.
  rb.setPosition({0, 5, 0});
  rb.setVelocity({});
  runSteps(engine, 2);
  EXPECT_EQ(journal.count("collisionExit Ground"), 1);
  EXPECT_EQ(groundJournal.count("collisionExit Plane"), 1);
}

TEST(ContactTrackerTest, WheelContactsRaiseNoCollisionCallbacks) {
  Engine engine;
  staticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody& rb = dynamicBox("Trike", {0, 1.2f, 0}, {1, 0.2f, 2}, 10);
  auto& journal = rb.gameObject().addComponent<ContactJournal>();
  // One wheel in front and two behind hold the body up on its suspension, so the box itself stays
  // off the ground and any journal entry would have to come from a wheel.
  const Vector3 mounts[] = {{0, -0.3f, 0.8f}, {-0.6f, -0.3f, -0.6f}, {0.6f, -0.3f, -0.6f}};
  std::vector<eng::WheelCollider*> wheels;
  for (const Vector3& m : mounts) {
    GameObject& w = rb.gameObject().addChild("Wheel");
    w.transform().setLocalPosition(m);
    auto& wheel = w.addComponent<eng::WheelCollider>();
    wheel.radius = 0.3f;
    wheel.suspensionDistance = 0.4f;
    wheels.push_back(&wheel);
  }
  runSteps(engine, 100);
  for (auto* w : wheels) EXPECT_TRUE(w->isGrounded());
  EXPECT_TRUE(journal.lines.empty());
  EXPECT_EQ(journal.stays, 0);
}

TEST(ContactTrackerTest, CompoundBodyCrossingATriggerEntersAndExitsOncePerCollider) {
  Engine engine;
  GameObject& gate = staticBox("Gate", {0, 0, 10}, {4, 4, 1});
  gate.getComponent<eng::BoxCollider>()->setIsTrigger(true);
  auto& gateJournal = gate.addComponent<ContactJournal>();

  GameObject& plane = GameObject::create("Plane");
  plane.transform().setPosition({0, 0, 0});
  for (const char* part : {"Wing", "Tail"}) {
    GameObject& child = plane.addChild(part);
    child.transform().setLocalPosition({0, 0, part[0] == 'W' ? 0.0f : -1.5f});
    child.addComponent<eng::BoxCollider>().setSize({1, 0.2f, 0.5f});
  }
  // The body is added to the parent after both children have their colliders, and the two boxes
  // then act as parts of one compound.
  auto& rb = plane.addComponent<Rigidbody>();
  rb.setUseGravity(false);
  auto& journal = plane.addComponent<ContactJournal>();
  rb.setVelocity({0, 0, 10});
  // The gate spans z 9.5 to 10.5. The wing's front edge reaches it after 9.25 units, and the
  // tail's rear edge leaves it after 12.25, of the 30 travelled.
  runSteps(engine, 150);  // 3 s at 10 units/s: through the gate and well past it

  for (const char* part : {"Wing", "Tail"}) {
    EXPECT_EQ(gateJournal.count(std::string("triggerEnter ") + part), 1) << part;
    EXPECT_EQ(gateJournal.count(std::string("triggerExit ") + part), 1) << part;
  }
  // Seen from the plane, both parts meet the same gate, so its name is counted twice; the gate's
  // own journal tells the parts apart by name.
  EXPECT_EQ(journal.count("triggerEnter Gate"), 2);
  EXPECT_EQ(journal.count("triggerExit Gate"), 2);
  EXPECT_GT(journal.triggerStays, 0);
  EXPECT_EQ(journal.count("collisionEnter Gate"), 0);
  EXPECT_NEAR(rb.velocity().z, 10.0f, 1e-4f);  // a trigger never pushes
}

TEST(ContactTrackerTest, CallbacksSurviveThrowsAndDestructionInsideThem) {
  Engine engine;
  eng::log::Capture capture;
  staticBox("Ground", {0, -1, 0}, {20, 2, 20});
  // Both boxes start with their undersides at -0.2, already overlapping the ground, so Second may
  // have a contact of its own in the same step in which First's callback destroys it.
  Rigidbody& first = dynamicBox("First", {-3, 0.3f, 0}, {1, 1, 1});
  Rigidbody& second = dynamicBox("Second", {3, 0.3f, 0}, {1, 1, 1});
  struct Thrower : eng::Behaviour {
    void onCollisionEnter(const eng::Collision&) override { throw std::runtime_error("boom"); }
  };
  // Destroys its own object, and the other falling body's, from inside the callback.
  struct Destroyer : eng::Behaviour {
    GameObject* other = nullptr;
    void onCollisionEnter(const eng::Collision& c) override {
      eng::destroyImmediate(other);
      eng::destroyImmediate(&c.collider->gameObject());
      // Its own object goes last, because the lines above still use this component's members.
      eng::destroyImmediate(&gameObject());
    }
  };
  struct Counter : eng::Behaviour {
    int* hits = nullptr;
    void onCollisionEnter(const eng::Collision&) override { ++*hits; }
  };
  int hitsAfterThrow = 0;
  first.gameObject().addComponent<Thrower>();
  first.gameObject().addComponent<Counter>().hits = &hitsAfterThrow;
  auto& destroyer = first.gameObject().addComponent<Destroyer>();
  destroyer.other = &second.gameObject();
  runSteps(engine, 30);
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "Thrower.onCollisionEnter"));
  // The references first, second and destroyer dangle from here on, so the objects are looked up
  // by name instead.
  EXPECT_EQ(GameObject::find("First"), nullptr);
  EXPECT_EQ(GameObject::find("Second"), nullptr);
  EXPECT_EQ(GameObject::find("Ground"), nullptr);
  EXPECT_EQ(hitsAfterThrow, 1);  // the behaviour after the one that threw still ran
  // Further steps must run without touching contacts kept for the destroyed objects.
  runSteps(engine, 5);
}

}  // namespace
