#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Refusal.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using balsa::test::ContactJournal;
using balsa::test::dynamicBox;
using balsa::test::expectNear;
using balsa::test::runSteps;
using balsa::test::staticBox;
using eng::Engine;
using eng::GameObject;
using eng::Quaternion;
using eng::Rigidbody;
using eng::Vector3;
using eng::WheelCollider;
namespace math = eng::math;

namespace {

constexpr float kRadius = 0.3f;
constexpr float kTravel = 0.4f;
constexpr float kMountHeight = -0.3f;  // wheel mounts below the body's pivot

// A 10 kg tricycle: nose wheel ahead, two main wheels behind, a thin box body.
struct Trike {
  // These point at components held by the scene, so copying a Trike copies only the handles and
  // they must not outlive the Engine.
  Rigidbody* rb = nullptr;
  WheelCollider* nose = nullptr;
  WheelCollider* left = nullptr;
  WheelCollider* right = nullptr;
  std::vector<WheelCollider*> all() const { return {nose, left, right}; }
};

Trike makeTrike(const Vector3& position, const Quaternion& rotation, float target = 0.5f) {
  Trike t;
  t.rb = &dynamicBox("Trike", position, {1, 0.2f, 2}, 10);
  t.rb->transform().setRotation(rotation);
  // Each wheel is a child of the body, so its mount is in body space and turns with the rotation
  // set above.
  auto wheel = [&](const char* name, const Vector3& mount) {
    GameObject& go = t.rb->gameObject().addChild(name);
    go.transform().setLocalPosition(mount);
    auto& w = go.addComponent<WheelCollider>();
    w.radius = kRadius;
    w.suspensionDistance = kTravel;
    // The target is the share of the travel by which the leg is extended at rest. With 0.5 the
    // wheel centre sits 0.2 below its mount, which puts the pivot at 0.3 + 0.2 + 0.3 = 0.8 above
    // level ground.
    w.suspensionSpring = {3000, 200, target};
    return &w;
  };
  // With the centre of mass at z = 0, balance puts 0.6 / 1.4 of the 10 kg on the nose, about 4.3
  // kg, and about 2.9 kg on each main wheel.
  t.nose = wheel("Nose", {0, kMountHeight, 0.8f});
  t.left = wheel("Left", {-0.6f, kMountHeight, -0.6f});
  t.right = wheel("Right", {0.6f, kMountHeight, -0.6f});
  return t;
}

// Pivot height above level ground at which every wheel sits at the target extension.
float restHeight(float target) { return kRadius + target * kTravel - kMountHeight; }

struct RestCase {
  const char* name;
  float target;
  // Offset along the body's Z; positive shifts load to the nose wheel.
  float centerOfMassZ;
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of raw bytes.
void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

class WheelRestTest : public ::testing::TestWithParam<RestCase> {};

TEST_P(WheelRestTest, BodySettlesLevelAtTheSuspensionTarget) {
  Engine engine;
  staticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
  const float expected = restHeight(GetParam().target);
  // Starting 0.05 high makes the suspension work, yet the wheels still reach the ground: even at
  // target 0.8 a leg has 0.08 of extension left.
  Trike trike = makeTrike({0, expected + 0.05f, 0}, Quaternion::identity(), GetParam().target);
  // Moving the centre loads the wheels unevenly. The body must still end level, so a wheel's load
  // must not show up as extra sag.
  trike.rb->setCenterOfMass({0, 0, GetParam().centerOfMassZ});
  runSteps(engine, 150);
  EXPECT_NEAR(trike.rb->position().y, expected, 0.005f);
  EXPECT_LT(Quaternion::angle(trike.rb->rotation(), Quaternion::identity()), 0.3f);
  EXPECT_LT(trike.rb->velocity().magnitude(), 0.05f);
  float carried = 0;
  for (WheelCollider* w : trike.all()) {
    EXPECT_TRUE(w->isGrounded());
    // The wheels' shares must add up to the whole body mass, however they are split.
    carried += w->sprungMass();
    Vector3 centre;
    Quaternion rotation;
    w->getWorldPose(centre, rotation);
    // The ground's top face is at y = 0, so a wheel resting on it has its centre one radius up.
    EXPECT_NEAR(centre.y, kRadius, 0.005f);
  }
  EXPECT_NEAR(carried, 10.0f, 1e-3f);
}

// The offsets stay between the axles at -0.6 and 0.8, so every wheel keeps some load: at 0.3 the
// nose carries about 6.4 kg, at -0.4 about 1.4 kg.
const RestCase kRestCases[] = {
    {"Centred", 0.5f, 0.0f},
    {"NoseHeavyStiffer", 0.8f, 0.3f},
    {"TailHeavySofter", 0.3f, -0.4f},
};
INSTANTIATE_TEST_SUITE_P(Layouts, WheelRestTest, ::testing::ValuesIn(kRestCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WheelColliderTest, MotorTorqueRollsTheBodyStraightAhead) {
  Engine engine;
  staticBox("Ground", {0, -0.5f, 0}, {200, 1, 200});
  Trike trike = makeTrike({0, restHeight(0.5f), 0}, Quaternion::identity());
  // One second of settling comes first, so the start position holds no leftover suspension
  // movement.
  runSteps(engine, 50);
  const Vector3 start = trike.rb->position();
  trike.left->motorTorque = 5;
  trike.right->motorTorque = 5;
  // Torque 5 at radius 0.3 pushes with about 16.7 per wheel, roughly 3.3 units/s² on 10 kg. Two
  // seconds of that is near 6.7 units before losses to wheel spin, so the bound of 4 leaves room.
  runSteps(engine, 100);
  const Vector3 travelled = trike.rb->position() - start;
  EXPECT_GT(travelled.z, 4.0f);
  EXPECT_LT(std::fabs(travelled.x), 0.01f * travelled.z);
  // The wrapped difference lets a yaw of 359.9 count as -0.1 rather than a near full turn.
  EXPECT_LT(std::fabs(math::deltaAngle(0, trike.rb->rotation().eulerAngles().y)), 1.0f);
  // Rolling without slip ties spin to speed: 3 units/s at radius 0.3 is 10 rad/s, about 95 rpm.
  // The 2% margin covers the one-step lag.
  const float speed = trike.rb->velocity().z;
  // The spin follows the ground speed (as of the start of the last step).
  EXPECT_NEAR(trike.nose->rpm(), speed / kRadius * 60 / (2 * math::kPi), 0.02f * trike.nose->rpm());
  eng::WheelHit hit;
  // Stops the test here if the wheel is airborne, since the hit would then hold no contact to
  // check.
  ASSERT_TRUE(trike.left->getGroundHit(hit));
  expectNear(hit.forwardDir, {0, 0, 1}, 1e-3f);
  expectNear(hit.sidewaysDir, {1, 0, 0}, 1e-3f);
  EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
}

TEST(WheelColliderTest, BrakedBodyStandsStillOnAFiveDegreeSlope) {
  Engine engine;
  const Quaternion slope = Quaternion::euler(5, 0, 0);  // descends toward +Z
  GameObject& ground = staticBox("Ground", {0, -0.5f, 0}, {60, 1, 60});
  ground.transform().setRotation(slope);
  // The box turns about its centre, so the middle of its top face moves and has to be computed
  // after the rotation is set.
  const Vector3 surface = ground.transform().transformPoint({0, 0.5f, 0});
  // The rest height is measured along the slope's normal, not straight up, so all three wheels
  // meet the surface together.
  Trike trike = makeTrike(surface + slope * Vector3(0, restHeight(0.5f), 0), slope);
  for (WheelCollider* w : trike.all()) w->brakeTorque = 50;
  runSteps(engine, 50);
  // Taken after a second of settling, so the 0.005 limit below measures creep over the next three
  // seconds alone.
  const Vector3 held = trike.rb->position();
  runSteps(engine, 150);
  EXPECT_LT((trike.rb->position() - held).magnitude(), 0.005f);
  for (WheelCollider* w : trike.all()) EXPECT_NEAR(w->rpm(), 0, 1e-3f);

  // Released, it rolls away downhill.
  for (WheelCollider* w : trike.all()) w->brakeTorque = 0;
  runSteps(engine, 100);
  const Vector3 rolled = trike.rb->position() - held;
  EXPECT_GT(rolled.z, 1.0f);
  // At 5 degrees each unit along Z drops about 0.087, so a body that stays on the slope meets this
  // bound once it has rolled one unit.
  EXPECT_LT(rolled.y, -0.05f);
}

TEST(WheelColliderTest, MountFollowsTheTransformAndMasslessWheelsAreFine) {
  Engine engine;
  staticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
  Trike trike = makeTrike({0, restHeight(0.5f), 0}, Quaternion::identity());
  // With no mass a wheel has no rotational inertia, so a spin update that divides by it would give
  // an infinite or undefined rpm.
  for (WheelCollider* w : trike.all()) w->mass = 0;
  runSteps(engine, 100);
  // Legs shortened by 0.1: the body settles 0.1 lower.
  for (WheelCollider* w : trike.all()) {
    Vector3 p = w->transform().localPosition();
    // Raising the mounts from -0.3 to -0.2 takes the rest height from 0.8 to 0.7.
    w->transform().setLocalPosition({p.x, p.y + 0.1f, p.z});
  }
  runSteps(engine, 150);
  EXPECT_NEAR(trike.rb->position().y, restHeight(0.5f) - 0.1f, 0.005f);

  // Lifted clear: the wheel hangs at full extension, steered and spun, with no mass to spin.
  trike.rb->setUseGravity(false);
  trike.rb->setPosition({0, 5, 0});
  trike.rb->setRotation(Quaternion::identity());
  // Both velocities are cleared so the body hangs still and level, which lets the check below take
  // full extension straight down in world space.
  trike.rb->setVelocity({});
  trike.rb->setAngularVelocity({});
  trike.nose->steerAngle = 30;
  trike.nose->motorTorque = 10;
  runSteps(engine, 2);
  EXPECT_FALSE(trike.nose->isGrounded());
  EXPECT_TRUE(std::isfinite(trike.nose->rpm()));
  Vector3 centre;
  Quaternion rotation;
  // Spin leaves the wheel's own X axis unchanged, so comparing only that axis tests the steering
  // whatever the roll angle is.
  trike.nose->getWorldPose(centre, rotation);
  expectNear(centre, trike.nose->transform().position() - Vector3(0, kTravel, 0), 1e-4f);
  // The axle turns with the steering; the spin turns about the axle.
  expectNear(rotation * Vector3::right(), Quaternion::euler(0, 30, 0) * Vector3::right(), 1e-4f);
}

TEST(WheelColliderTest, DisabledWheelLetsGoAndEnabledWheelCarriesAgain) {
  Engine engine;
  staticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
  Trike trike = makeTrike({0, restHeight(0.5f), 0}, Quaternion::identity());
  auto& journal = trike.rb->gameObject().addComponent<ContactJournal>();
  runSteps(engine, 50);
  for (WheelCollider* w : trike.all()) w->setEnabled(false);
  runSteps(engine, 50);
  EXPECT_FALSE(trike.nose->isGrounded());
  // The count covers the whole run, so a single entry also shows that the wheels reported no
  // collision while they carried the body.
  EXPECT_EQ(journal.count("collisionEnter Ground"), 1);  // the body itself now rests on the ground
  EXPECT_NEAR(trike.rb->position().y, 0.1f, 0.01f);
  // Lowered onto its wheels again (their mounts are below the body's floor).
  trike.rb->setPosition({0, restHeight(0.5f) + 0.05f, 0});
  // The lift has to come first: with the body lying at 0.1 the mounts would be at -0.2, inside the
  // ground, when the wheels start looking for it.
  for (WheelCollider* w : trike.all()) w->setEnabled(true);
  runSteps(engine, 150);
  EXPECT_NEAR(trike.rb->position().y, restHeight(0.5f), 0.01f);
}

// Set down with its wheel mounts under the ground's surface (as a hard stop or landing presses them),
// the wheels still find the ground and lift the body back onto its springs instead of letting it
// sink onto the ground.
TEST(WheelColliderTest, AWheelPressedPastItsTravelKeepsTheGroundAndLiftsTheBodyBack) {
  Engine engine;
  staticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
  Trike trike = makeTrike({0, -kMountHeight - 0.05f, 0}, Quaternion::identity());
  runSteps(engine, 1);
  for (WheelCollider* w : trike.all()) EXPECT_TRUE(w->isGrounded()) << w->gameObject().name();
  runSteps(engine, 150);
  EXPECT_NEAR(trike.rb->position().y, restHeight(0.5f), 0.01f);
  for (WheelCollider* w : trike.all()) EXPECT_TRUE(w->isGrounded()) << w->gameObject().name();
}

}  // namespace

// A setting the step cannot take is refused where it enters the step: the field goes back to what the
// step last took, an error line names it, and the trike keeps standing on its wheels. The test holds
// ExpectRefusals, so a debug build logs instead of stopping, and the same checks run in every build.
TEST(WheelColliderTest, SettingsTheStepCannotTakeAreRefusedAndPutBack) {
  const float nan = std::nanf("");
  struct Case {
    const char* what;
    std::function<void(WheelCollider&)> spoil;
    std::function<float(const WheelCollider&)> read;
    float kept;
    const char* line;
  };
  const Case cases[] = {
      {"NaN radius", [&](WheelCollider& w) { w.radius = nan; }, [](const WheelCollider& w) { return w.radius; },
       kRadius, "radius = NaN refused: not a finite number"},
      {"infinite travel", [](WheelCollider& w) { w.suspensionDistance = std::numeric_limits<float>::infinity(); },
       [](const WheelCollider& w) { return w.suspensionDistance; }, kTravel,
       "suspensionDistance = Infinity refused: not a finite number"},
      {"NaN steering", [&](WheelCollider& w) { w.steerAngle = nan; }, [](const WheelCollider& w) { return w.steerAngle; },
       0.0f, "steerAngle = NaN"},
      {"infinite motor", [](WheelCollider& w) { w.motorTorque = std::numeric_limits<float>::infinity(); },
       [](const WheelCollider& w) { return w.motorTorque; }, 0.0f, "motorTorque = Infinity"},
      {"NaN spring", [&](WheelCollider& w) { w.suspensionSpring.spring = nan; },
       [](const WheelCollider& w) { return w.suspensionSpring.spring; }, 3000.0f, "suspensionSpring.spring = NaN"},
      {"NaN grip", [&](WheelCollider& w) { w.sidewaysFriction.stiffness = nan; },
       [](const WheelCollider& w) { return w.sidewaysFriction.stiffness; }, 1.0f, "sidewaysFriction.stiffness"},
      {"NaN mount", [&](WheelCollider& w) { w.center.y = nan; }, [](const WheelCollider& w) { return w.center.y; },
       0.0f, "center.y = NaN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    staticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Trike trike = makeTrike({0, restHeight(0.5f), 0}, Quaternion::identity());
    runSteps(engine, 50);
    const float height = trike.rb->position().y;
    eng::ExpectRefusals expected;
    eng::log::Capture log;
    c.spoil(*trike.left);
    runSteps(engine, 50);
    EXPECT_TRUE(log.contains(eng::log::Level::Error, "WheelCollider on 'Left': "));
    EXPECT_TRUE(log.contains(eng::log::Level::Error, c.line));
    EXPECT_EQ(log.count(eng::log::Level::Error), 1);  // refused once, then the kept value is back
    EXPECT_EQ(c.read(*trike.left), c.kept);
    EXPECT_NEAR(trike.rb->position().y, height, 0.01f);
    EXPECT_TRUE(trike.left->isGrounded());
  }
}
