#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Refusal.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using balsa::test::dynamicBox;
using balsa::test::expectNear;
using balsa::test::runSteps;
using balsa::test::staticBox;
using eng::Engine;
using eng::ForceMode;
using eng::GameObject;
using eng::Quaternion;
using eng::Rigidbody;
using eng::Vector3;

namespace {

constexpr float kDt = 0.02f;

// A body floating free: no gravity, no damping, unless the test sets them.
Rigidbody& floatingBox(const Vector3& size = {1, 1, 1}, float mass = 2.0f) {
  Rigidbody& rb = dynamicBox("Body", {0, 10, 0}, size, mass);
  rb.setUseGravity(false);
  rb.setAngularDrag(0);
  return rb;
}

struct DampingCase {
  const char* name;
  float drag;
};

void PrintTo(const DampingCase& c, std::ostream* os) { *os << c.name; }

class DampingTest : public ::testing::TestWithParam<DampingCase> {};

TEST_P(DampingTest, VelocitiesShrinkByOneMinusDtTimesDragEachStep) {
  Engine engine;
  Rigidbody& rb = floatingBox();
  rb.setDrag(GetParam().drag);
  rb.setAngularDrag(GetParam().drag);
  rb.setVelocity({10, 0, 0});
  rb.setAngularVelocity({0, 3, 0});
  const int steps = 10;
  runSteps(engine, steps);
  const float factor = std::pow(std::max(0.0f, 1.0f - kDt * GetParam().drag), static_cast<float>(steps));
  EXPECT_NEAR(rb.velocity().x, 10 * factor, 1e-3f);
  EXPECT_NEAR(rb.angularVelocity().y, 3 * factor, 1e-3f);
  EXPECT_NEAR(rb.velocity().y, 0, 1e-5f);
}

const DampingCase kDampingCases[] = {{"Light", 0.1f}, {"Heavy", 2.0f}, {"AboveOnePerStep", 60.0f}};
INSTANTIATE_TEST_SUITE_P(Drag, DampingTest, ::testing::ValuesIn(kDampingCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ForceModeCase {
  const char* name;
  ForceMode mode;
  bool everyStep;          // applied before every step, or once
  float expectedVelocity;  // after kSteps, for a push of 4 on a 2 kg body
  bool readsBackAtOnce;    // the velocity changes before any step
};

void PrintTo(const ForceModeCase& c, std::ostream* os) { *os << c.name; }

constexpr int kSteps = 10;
constexpr float kPush = 4.0f;
constexpr float kMass = 2.0f;

const ForceModeCase kForceModes[] = {
    {"Force", ForceMode::Force, true, kPush / kMass* kSteps* kDt, false},
    {"Acceleration", ForceMode::Acceleration, true, kPush* kSteps* kDt, false},
    {"Impulse", ForceMode::Impulse, false, kPush / kMass, true},
    {"VelocityChange", ForceMode::VelocityChange, false, kPush, true},
};

// Adds the push from fixedUpdate, where game code adds its forces.
struct Pusher : eng::Behaviour {
  Rigidbody* rb = nullptr;
  ForceMode mode = ForceMode::Force;
  bool torque = false;
  int remaining = 0;
  void fixedUpdate() override {
    if (remaining-- <= 0) return;
    if (torque)
      rb->addTorque({0, kPush, 0}, mode);
    else
      rb->addForce({kPush, 0, 0}, mode);
  }
};

class ForceModeTest : public ::testing::TestWithParam<ForceModeCase> {};

TEST_P(ForceModeTest, LinearVelocityMatchesClosedForm) {
  Engine engine;
  Rigidbody& rb = floatingBox({1, 1, 1}, kMass);
  auto& pusher = rb.gameObject().addComponent<Pusher>();
  pusher.rb = &rb;
  pusher.mode = GetParam().mode;
  pusher.remaining = GetParam().everyStep ? kSteps : 1;
  engine.frame(0);  // start runs
  if (!GetParam().everyStep) {
    rb.addForce({kPush, 0, 0}, GetParam().mode);
    pusher.remaining = 0;
    EXPECT_NEAR(rb.velocity().x, GetParam().readsBackAtOnce ? GetParam().expectedVelocity : 0, 1e-5f);
  }
  const float x0 = rb.position().x;
  runSteps(engine, kSteps);
  EXPECT_NEAR(rb.velocity().x, GetParam().expectedVelocity, 1e-4f);
  // Semi-implicit Euler: the position advances by each step's new velocity.
  const float expectedTravel = GetParam().everyStep
                                   ? GetParam().expectedVelocity / kSteps * kDt * kSteps * (kSteps + 1) / 2
                                   : GetParam().expectedVelocity * kSteps * kDt;
  EXPECT_NEAR(rb.position().x - x0, expectedTravel, 1e-4f);
  EXPECT_NEAR(rb.transform().position().x, rb.position().x, 1e-6f);  // written back
}

TEST_P(ForceModeTest, AngularVelocityMatchesClosedFormThroughInertia) {
  Engine engine;
  // A sphere of radius 0.5 and mass 2: inertia 2/5·m·r² = 0.2 about every axis.
  GameObject& go = GameObject::create("Ball");
  go.transform().setPosition({0, 10, 0});
  go.addComponent<eng::SphereCollider>().setRadius(0.5f);
  auto& rb = go.addComponent<Rigidbody>();
  rb.setMass(kMass);
  rb.setUseGravity(false);
  rb.setAngularDrag(0);
  rb.setMaxAngularVelocity(1000);
  ASSERT_NEAR(rb.inertiaTensor().y, 0.2f, 1e-5f);
  auto& pusher = go.addComponent<Pusher>();
  pusher.rb = &rb;
  pusher.mode = GetParam().mode;
  pusher.torque = true;
  pusher.remaining = GetParam().everyStep ? kSteps : 1;
  runSteps(engine, kSteps);
  const bool throughInertia = GetParam().mode == ForceMode::Force || GetParam().mode == ForceMode::Impulse;
  // Force and impulse act through the inertia (0.2) where the linear case divides by the mass (2).
  const float expected = GetParam().expectedVelocity * (throughInertia ? kMass / 0.2f : 1.0f);
  EXPECT_NEAR(rb.angularVelocity().y, expected, 1e-3f * expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest, ::testing::ValuesIn(kForceModes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RigidbodyTest, CenterOfMassWriteKeepsThePoseAndMovesTheLeverArm) {
  Engine engine;
  Rigidbody& rb = floatingBox({2, 1, 4});
  rb.setRotation(Quaternion::euler(10, 30, 0));
  runSteps(engine, 1);
  const Vector3 pivot = rb.position();
  const Quaternion rotation = rb.rotation();
  EXPECT_NEAR(rb.centerOfMass().magnitude(), 0, 1e-5f);

  const Vector3 com(0, -1, 0.5f);
  rb.setCenterOfMass(com);
  runSteps(engine, 3);
  expectNear(rb.position(), pivot, 1e-5f);
  EXPECT_TRUE(rb.rotation() == rotation);
  expectNear(rb.transform().position(), pivot, 1e-5f);
  expectNear(rb.worldCenterOfMass(), pivot + rotation * com, 1e-5f);

  // A force through the new centre turns nothing; the same force through the pivot does.
  rb.addForceAtPosition({0, 0, 5}, rb.worldCenterOfMass(), ForceMode::Impulse);
  EXPECT_NEAR(rb.angularVelocity().magnitude(), 0, 1e-6f);
  rb.setVelocity({});
  rb.addForceAtPosition({0, 0, 5}, pivot, ForceMode::Impulse);
  EXPECT_GT(rb.angularVelocity().magnitude(), 0.1f);
  // Moving the centre every step (as the flight model does) still leaves the pivot alone.
  rb.setVelocity({});
  rb.setAngularVelocity({});
  for (int i = 0; i < 5; ++i) {
    rb.setCenterOfMass({0, -1.0f + 0.1f * static_cast<float>(i), 0.5f});
    runSteps(engine, 1);
  }
  expectNear(rb.position(), pivot, 1e-4f);
}

TEST(RigidbodyTest, InertiaIsComputedFromTheCollidersAboutTheirCentre) {
  Engine engine;
  // Two unit spheres of equal volume at x = ±1: mass 4 split in two.
  GameObject& go = GameObject::create("Dumbbell");
  for (float x : {-1.0f, 1.0f}) {
    auto& sphere = go.addChild("Ball").addComponent<eng::SphereCollider>();
    sphere.transform().setLocalPosition({x, 0, 0.5f});
    sphere.setRadius(0.5f);
  }
  auto& rb = go.addComponent<Rigidbody>();
  rb.setMass(4);
  expectNear(rb.centerOfMass(), {0, 0, 0.5f}, 1e-5f);
  const float own = 0.4f * 2 * 0.25f;  // 2/5·m·r² per sphere
  const Vector3 inertia = rb.inertiaTensor();
  const Vector3 axes[] = {rb.inertiaTensorRotation() * Vector3::right(), rb.inertiaTensorRotation() * Vector3::up(),
                          rb.inertiaTensorRotation() * Vector3::forward()};
  // Principal axes come in any order: find the one along x (the dumbbell's axis).
  for (int i = 0; i < 3; ++i) {
    const float moment = i == 0 ? inertia.x : (i == 1 ? inertia.y : inertia.z);
    if (std::fabs(axes[i].x) > 0.99f)
      EXPECT_NEAR(moment, 2 * own, 1e-4f);
    else
      EXPECT_NEAR(moment, 2 * own + 4 * 1.0f, 1e-3f);  // parallel axis: m·d² with d = 1 for both
  }

  // A box: m/12 (b² + c²) about each axis.
  Rigidbody& box = dynamicBox("Box", {5, 0, 0}, {1, 2, 4}, 12);
  expectNear(box.inertiaTensor(), {4 + 16, 1 + 16, 1 + 4}, 1e-3f);
}

TEST(RigidbodyTest, KinematicBodyIgnoresForcesAndFollowsItsTransform) {
  Engine engine;
  Rigidbody& rb = dynamicBox("Platform", {0, 0, 0}, {4, 1, 4});
  rb.setIsKinematic(true);
  rb.addForce({100, 0, 0});
  rb.addForce({0, 0, 5}, ForceMode::VelocityChange);
  rb.setVelocity({1, 1, 1});
  runSteps(engine, 5);
  expectNear(rb.position(), {0, 0, 0}, 1e-6f);
  expectNear(rb.velocity(), {0, 0, 0}, 1e-6f);

  rb.transform().setPosition({10, 0, 0});
  runSteps(engine, 1);
  expectNear(rb.position(), {10, 0, 0}, 1e-5f);
  eng::RaycastHit hit;
  ASSERT_TRUE(eng::Physics::raycast({10, 5, 0}, Vector3::down(), hit));
  EXPECT_EQ(hit.rigidbody, &rb);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);

  // movePosition glides there within one step and reports the speed it moved at.
  rb.movePosition({10, 0, 1});
  runSteps(engine, 1);
  expectNear(rb.transform().position(), {10, 0, 1}, 1e-5f);
  EXPECT_NEAR(rb.velocity().z, 1 / kDt, 1e-2f);
}

TEST(RigidbodyTest, DrivenBodyNeverSleepsWhileAnIdleOneDoes) {
  Engine engine;
  staticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
  Rigidbody& idle = dynamicBox("Idle", {-5, 0.5f, 0}, {1, 1, 1});
  Rigidbody& driven = dynamicBox("Driven", {5, 0.5f, 0}, {1, 1, 1});
  struct Nudge : eng::Behaviour {
    Rigidbody* rb = nullptr;
    void fixedUpdate() override { rb->addForce({0, 0.001f, 0}); }
  };
  driven.gameObject().addComponent<Nudge>().rb = &driven;
  runSteps(engine, 250);  // 5 s: more than the 2 s an idle body waits before sleeping
  EXPECT_TRUE(idle.isSleeping());
  EXPECT_FALSE(driven.isSleeping());
  // A sleeping body wakes when what it rests on goes away.
  Rigidbody& sleeper = dynamicBox("Sleeper", {0, 3.5f, 10}, {1, 1, 1});
  GameObject& shelf = staticBox("Shelf", {0, 2.5f, 10}, {2, 1, 2});
  runSteps(engine, 150);
  ASSERT_TRUE(sleeper.isSleeping());
  eng::destroy(&shelf);
  runSteps(engine, 25);
  EXPECT_FALSE(sleeper.isSleeping());
  EXPECT_LT(sleeper.position().y, 3.0f);

  idle.addForce({0, 0, 1}, ForceMode::VelocityChange);
  EXPECT_FALSE(idle.isSleeping());
  runSteps(engine, 1);
  EXPECT_FALSE(idle.isSleeping());
  EXPECT_GT(idle.velocity().z, 0.5f);
}

TEST(RigidbodyTest, BodiesAreAddedAndRemovedAtRunTime) {
  Engine engine;
  staticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
  GameObject& crate = staticBox("Crate", {0, 3, 0}, {1, 1, 1});
  auto& crateCollider = *crate.getComponent<eng::BoxCollider>();
  runSteps(engine, 2);
  EXPECT_EQ(crateCollider.attachedRigidbody(), nullptr);

  // Adding a body makes the static collider fall with it.
  auto& rb = crate.addComponent<Rigidbody>();
  EXPECT_EQ(crateCollider.attachedRigidbody(), &rb);
  runSteps(engine, 100);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);

  // A child with its own body is a separate body: its collider is not in the parent's compound.
  GameObject& piece = crate.addChild("Piece");
  piece.transform().setLocalPosition({3, 0, 0});
  auto& pieceCollider = piece.addComponent<eng::BoxCollider>();
  EXPECT_EQ(pieceCollider.attachedRigidbody(), &rb);
  EXPECT_NEAR(rb.centerOfMass().x, 1.5f, 1e-4f);
  auto& pieceBody = piece.addComponent<Rigidbody>();
  EXPECT_EQ(pieceCollider.attachedRigidbody(), &pieceBody);
  EXPECT_NEAR(rb.centerOfMass().x, 0.0f, 1e-4f);
  // Still a child in the hierarchy, it is not dragged along when its parent moves.
  runSteps(engine, 20);
  const Vector3 pieceRest = piece.transform().position();
  rb.setVelocity({0, 0, 3});
  runSteps(engine, 10);
  EXPECT_GT(crate.transform().position().z, 0.3f);
  EXPECT_NEAR(piece.transform().position().z, pieceRest.z, 0.02f);
  // Unparented, it flies on its own and keeps its world pose.
  piece.transform().setParent(nullptr, true);
  pieceBody.setVelocity({0, 5, 0});
  runSteps(engine, 5);
  EXPECT_GT(piece.transform().position().y, 0.8f);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);

  // Removing the body leaves the collider static where it is.
  eng::destroy(&rb);
  runSteps(engine, 1);
  EXPECT_EQ(crateCollider.attachedRigidbody(), nullptr);
  const Vector3 rest = crate.transform().position();
  runSteps(engine, 20);
  expectNear(crate.transform().position(), rest, 1e-6f);
}

TEST(RigidbodyTest, ContinuousDetectionStopsAFastBodyAtAThinWall) {
  Engine engine;
  staticBox("Wall", {0, 0, 10}, {10, 10, 0.1f});
  Rigidbody& discrete = dynamicBox("Discrete", {-2, 0, 0}, {0.2f, 0.2f, 0.2f});
  Rigidbody& continuous = dynamicBox("Continuous", {2, 0, 0}, {0.2f, 0.2f, 0.2f});
  continuous.setCollisionDetectionMode(eng::CollisionDetectionMode::Continuous);
  for (Rigidbody* rb : {&discrete, &continuous}) {
    rb->setUseGravity(false);
    rb->setVelocity({0, 0, 150});  // 3 units per step against a wall 0.1 thick
  }
  runSteps(engine, 10);
  EXPECT_GT(discrete.position().z, 11.0f);
  EXPECT_LT(continuous.position().z, 10.0f);
}

TEST(RigidbodyTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
  Engine engine;
  Rigidbody& rb = floatingBox();
  rb.setVelocity({1, 0, 0});
  runSteps(engine, 5);
  rb.transform().setPosition({-20, 3, 7});
  runSteps(engine, 1);
  expectNear(rb.position(), {-20 + kDt, 3, 7}, 1e-4f);
  EXPECT_NEAR(rb.velocity().x, 1, 1e-5f);
}

}  // namespace

// A value a body cannot take (NaN, infinite, out of range) is refused where it enters: the body keeps
// what it had, flies on as before and an error line names the call. The test holds ExpectRefusals,
// so a debug build logs instead of stopping, and the same checks run in every build.
TEST(RigidbodyTest, ValuesItCannotTakeAreRefusedAndTheBodyKeepsWhatItHad) {
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::function<void(Rigidbody&)> feed;
    const char* line;
  };
  const Case cases[] = {
      {"NaN mass", [&](Rigidbody& rb) { rb.setMass(nan); }, "setMass(NaN) refused: not a finite number"},
      {"infinite mass", [&](Rigidbody& rb) { rb.setMass(inf); }, "setMass(Infinity) refused: not a finite number"},
      {"infinite drag", [&](Rigidbody& rb) { rb.setDrag(inf); }, "setDrag(Infinity) refused"},
      {"negative drag", [](Rigidbody& rb) { rb.setDrag(-1); }, "setDrag(-1) refused: below 0"},
      {"NaN angular drag", [&](Rigidbody& rb) { rb.setAngularDrag(nan); }, "setAngularDrag(NaN) refused"},
      {"NaN spin limit", [&](Rigidbody& rb) { rb.setMaxAngularVelocity(nan); }, "setMaxAngularVelocity(NaN)"},
      {"NaN velocity", [&](Rigidbody& rb) { rb.setVelocity({nan, 0, 0}); }, "setVelocity(NaN, 0, 0) refused"},
      {"NaN force", [&](Rigidbody& rb) { rb.addForce({0, nan, 0}); }, "addForce(0, NaN, 0) refused"},
      {"infinite torque", [&](Rigidbody& rb) { rb.addTorque({inf, 0, 0}, ForceMode::Impulse); }, "addTorque"},
      {"NaN lever", [&](Rigidbody& rb) { rb.addForceAtPosition({1, 0, 0}, {nan, 0, 0}); }, "addForceAtPosition"},
      {"NaN centre of mass", [&](Rigidbody& rb) { rb.setCenterOfMass({0, nan, 0}); }, "setCenterOfMass"},
      {"negative inertia", [](Rigidbody& rb) { rb.setInertiaTensor({1, -1, 1}); }, "setInertiaTensor(-1)"},
      {"NaN position", [&](Rigidbody& rb) { rb.setPosition({nan, nan, nan}); }, "setPosition"},
      {"NaN rotation", [&](Rigidbody& rb) { rb.moveRotation({nan, 0, 0, 1}); }, "moveRotation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    Rigidbody& rb = floatingBox({1, 1, 1}, 2.0f);
    rb.setDrag(0.5f);
    rb.setVelocity({1, 0, 0});
    runSteps(engine, 1);
    const Vector3 position = rb.position();
    eng::ExpectRefusals expected;
    eng::log::Capture log;
    c.feed(rb);
    EXPECT_TRUE(log.contains(eng::log::Level::Error, "Rigidbody on 'Body': "));
    EXPECT_TRUE(log.contains(eng::log::Level::Error, c.line));
    EXPECT_EQ(rb.mass(), 2.0f);
    EXPECT_EQ(rb.drag(), 0.5f);
    EXPECT_EQ(rb.maxAngularVelocity(), 7.0f);
    EXPECT_TRUE(eng::isFinite(rb.centerOfMass()));
    EXPECT_TRUE(eng::isFinite(rb.inertiaTensor()) && rb.inertiaTensor().y > 0);
    runSteps(engine, 2);
    EXPECT_TRUE(eng::isFinite(rb.position()) && eng::isFinite(rb.rotation()));
    EXPECT_TRUE(eng::isFinite(rb.velocity()) && eng::isFinite(rb.angularVelocity()));
    EXPECT_GT(rb.position().x, position.x);  // still flying on as it was
  }
}
