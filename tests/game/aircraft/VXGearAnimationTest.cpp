/*
 * Tests the animation of a single gear leg, which takes one second between fully out (percentage
 * 1) and fully in (0). The fixture makes a leg with a door object as a child and runs one frame to
 * start it. A call to startGearAnimation() begins a movement, and the frames after it advance the
 * timer, from which the state, percentage, scale or angle follow. The cases cover each kind of
 * movement, a reversal, a paused game and an unknown kind.
 */
#include "game/aircraft/VXGearAnimation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"

namespace {

using ANIM_STATE = VXGearAnimationInterface::ANIM_STATE;
using Type = VXGearAnimation::GEAR_ANIMATION_TYPE;
using eng::Vector3;

// Quarter-second frames add up to the second of a movement exactly.
constexpr double kFrame = 0.25;

class GearAnimationTest : public ::testing::Test {
 protected:
  VXGearAnimation& leg(Type type, bool left = false, Vector3 axisScale = {}) {
    eng::GameObject& go = eng::GameObject::create("GearLeg");
    door = &go.addChild("Door");
    auto& g = go.addComponent<VXGearAnimation>();
    g.gearAnimationType = type;
    g.isLeftWheel = left;
    g.axisScale = axisScale;
    // This child is what the leg switches off or leaves on as the gear goes in.
    g.toAnimate = door->transform();
    engine.frame(kFrame);  // start
    return g;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  eng::Engine engine;
  eng::GameObject* door = nullptr;
};

// One kind of movement with the pose expected at its end.
struct RetractCase {
  const char* name;
  Type type;
  bool left;
  Vector3 axisScale;
  Vector3 scaleIn;  // local scale once fully in
  float angleIn;    // signed local x angle once fully in, degrees
  bool doorStaysOn;
};

class RetractTest : public GearAnimationTest, public ::testing::WithParamInterface<RetractCase> {};

TEST_P(RetractTest, ASecondAfterTheButtonTheGearIsIn) {
  const RetractCase& c = GetParam();
  VXGearAnimation& g = leg(c.type, c.left, c.axisScale);
  EXPECT_FLOAT_EQ(g.animationPercent, 1);
  g.startGearAnimation(true);
  // Three quarters of a second leave 0.25 of the extension; the fourth frame completes the
  // movement and changes the state.
  frames(3);
  EXPECT_EQ(g.animState, ANIM_STATE::GEAR_DOWN_TO_UP);
  EXPECT_NEAR(g.animationPercent, 0.25f, 1e-5f);
  frames(1);
  EXPECT_EQ(g.animState, ANIM_STATE::GEAR_UP);
  EXPECT_FLOAT_EQ(g.animationPercent, 0);
  const Vector3 scale = g.transform().localScale();
  EXPECT_NEAR(scale.x, c.scaleIn.x, 1e-5f);
  EXPECT_NEAR(scale.y, c.scaleIn.y, 1e-5f);
  EXPECT_NEAR(scale.z, c.scaleIn.z, 1e-5f);
  // deltaAngle gives the signed difference, so an angle read as 275 compares as -85.
  EXPECT_NEAR(eng::math::deltaAngle(0, g.transform().localEulerAngles().x), c.angleIn, 1e-3f);
  EXPECT_EQ(door->activeSelf(), c.doorStaysOn);
  // At rest the timer is held, so coming back down takes the full second again.
  frames(2);
  EXPECT_EQ(g.timer, 0);
  g.startGearAnimation(false);
  // Checked before any frame runs: the door must be back as soon as the gear is told to come down.
  EXPECT_TRUE(door->activeSelf());
  frames(4);
  EXPECT_EQ(g.animState, ANIM_STATE::GEAR_DOWN);
  EXPECT_FLOAT_EQ(g.animationPercent, 1);
  EXPECT_NEAR(eng::math::deltaAngle(0, g.transform().localEulerAngles().x), 0, 1e-3f);
}

// The rotating kinds end at 85 degrees, and the sign flips with the side and with the direction.
// The scaling kinds switch the door off, even when no axis is chosen and the scale stays at 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RetractTest,
    ::testing::Values(RetractCase{"ShrinksInHeightOnly", Type::SCALE_TO_ZERO, false, {0, 1, 0}, {1, 0, 1}, 0, false},
                      RetractCase{"NoAxesKeepsItsScaleButSwitchesOff", Type::SCALE_TO_ZERO, false, {}, {1, 1, 1}, 0, false},
                      RetractCase{"InsideLeft", Type::ROTATE_INSIDE_90, true, {}, {1, 1, 1}, 85, true},
                      RetractCase{"InsideRight", Type::ROTATE_INSIDE_90, false, {}, {1, 1, 1}, -85, true},
                      RetractCase{"OutsideLeft", Type::ROTATE_OUTSIDE_90, true, {}, {1, 1, 1}, -85, true},
                      RetractCase{"OutsideRight", Type::ROTATE_OUTSIDE_90, false, {}, {1, 1, 1}, 85, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GearAnimationTest, ReversingMidWayTurnsBackFromWhereItIs) {
  VXGearAnimation& g = leg(Type::ROTATE_INSIDE_90, true);
  g.startGearAnimation(true);
  engine.frame(0.3);
  EXPECT_NEAR(g.animationPercent, 0.7f, 1e-4f);
  g.startGearAnimation(false);
  engine.frame(0.0001);
  // The 0.3 s already on the timer now counts as extension. Another 0.6 s brings it to about 0.9,
  // still moving, and the last 0.1 s passes 1 and ends the movement.
  EXPECT_NEAR(g.animationPercent, 0.3f, 1e-3f);
  engine.frame(0.3);
  engine.frame(0.3);
  EXPECT_EQ(g.animState, ANIM_STATE::GEAR_UP_DOWN);
  engine.frame(0.1);
  EXPECT_EQ(g.animState, ANIM_STATE::GEAR_DOWN);
}

TEST_F(GearAnimationTest, APausedGameFreezesTheMovement) {
  VXGearAnimation& g = leg(Type::SCALE_TO_ZERO, false, {1, 1, 1});
  g.startGearAnimation(true);
  frames(1);
  eng::Time::setTimeScale(0);
  frames(8);
  EXPECT_NEAR(g.animationPercent, 0.75f, 1e-5f);
  // The time scale is static, so it is put back for the tests that run after this one.
  eng::Time::setTimeScale(1);
}

TEST_F(GearAnimationTest, AnUnknownKindOnlyRunsItsTimer) {
  // A value outside the kinds tested above. After 1.5 s the percentage has stopped at 0, but the
  // state never reaches GEAR_UP and the leg keeps its scale.
  VXGearAnimation& g = leg(static_cast<Type>(7));
  g.startGearAnimation(true);
  frames(6);
  EXPECT_EQ(g.animState, ANIM_STATE::GEAR_DOWN_TO_UP);
  EXPECT_FLOAT_EQ(g.animationPercent, 0);
  EXPECT_EQ(g.transform().localScale(), Vector3::one());
}

}  // namespace
