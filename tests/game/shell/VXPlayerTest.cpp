/*
 * Checks how a figure turns its head and body towards a target. A test loads a scene, builds a
 * body with a head bone, supplies an aircraft lookup as a callback and then steps the engine frame
 * by frame. Choosing a target and looking at it take separate frames, so the tests that measure
 * angles run two frames first. The scene name matters as well: the menu scene uses a fixed point
 * instead of the lookup.
 */
#include "game/shell/VXPlayer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/scene/Engine.h"
#include "game/shell/VX_STATICS.h"

namespace {

// Engine angles may come back as 0 to 360; this maps them to signed ones, so 320 becomes -40.
float signedDegrees(float d) { return d > 180 ? d - 360 : d; }

class VXPlayerTest : public ::testing::Test {
 protected:
  VXPlayerTest() {
    // The statics are shared by the whole process, so they are reset before and after each test.
    VX_STATICS::resetToDefaults();
    engine.sceneRegistry().add("SCENE_MAP_1", [](eng::Scene&) {});
    engine.sceneRegistry().add("MENU_SCENE", [](eng::Scene&) {});
  }
  ~VXPlayerTest() override { VX_STATICS::resetToDefaults(); }

  // A figure at the origin facing +z with its head 1.7 units up, in the named scene.
  VXPlayer& figure(const std::string& scene = "SCENE_MAP_1") {
    // The scene must be active before the figure is created in it, so one frame runs after the
    // load request.
    eng::scenes().loadScene(scene);
    engine.frame(1.0 / 60);
    eng::GameObject& body = eng::GameObject::create("Pilot");
    eng::GameObject& headBone = body.addChild("Head");
    headBone.transform().setLocalPosition({0, 1.7f, 0});
    VXPlayer& player = body.addComponent<VXPlayer>();
    player.head = &headBone.transform();
    return player;
  }
  // A target seen from the head at `yaw` degrees to the right and `pitch` degrees up.
  eng::Transform& targetAt(float yaw, float pitch, float distance = 50) {
    // Turns the two angles into a point around the head: yaw 90, pitch 0 at distance 50 gives (50,
    // 1.7, 0), straight to the right at head height.
    const float y = yaw * eng::math::kDeg2Rad, p = pitch * eng::math::kDeg2Rad;
    eng::GameObject& t = eng::GameObject::create("Aircraft");
    t.transform().setPosition(
        {distance * std::cos(p) * std::sin(y), 1.7f + distance * std::sin(p), distance * std::cos(p) * std::cos(y)});
    return t.transform();
  }
  void frame() { engine.frame(1.0 / 60); }

  eng::Engine engine;
};

// The target's direction, the head's expected local angles in degrees, and whether the body has to
// turn as well.
struct LookCase {
  float yaw, pitch;
  float headYaw, headPitch;
  bool bodyTurns;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << "yaw " << c.yaw << " pitch " << c.pitch; }

class LookTest : public VXPlayerTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LookTest, HeadFollowsWithinItsLimitsAndTheBodyTurnsPast55Degrees) {
  const LookCase& c = GetParam();
  VXPlayer& player = figure();
  eng::Transform& aircraft = targetAt(c.yaw, c.pitch);
  player.findAircraftTarget = [&] { return &aircraft; };
  frame();  // chooses the target
  frame();  // looks
  const eng::Vector3 head = player.head->localEulerAngles();
  // The head's local yaw is measured before the body turns in the same frame: at 56 degrees the
  // body already moves, yet the head still shows 56. Yaw stops at 60 to either side, so 90 gives
  // 60.
  EXPECT_NEAR(signedDegrees(head.y), c.headYaw, 0.05f);
  EXPECT_NEAR(signedDegrees(head.x), c.headPitch, 0.05f);
  const float bodyYaw = signedDegrees(player.transform().eulerAngles().y);
  // The sign factor makes the body turn towards the target, so for yaw -70 its angle must be below
  // -0.5. Only direction and a minimum are tested here; the exact rate has its own test.
  if (c.bodyTurns)
    EXPECT_GT(bodyYaw * (c.yaw >= 0 ? 1 : -1), 0.5f) << bodyYaw;
  else
    EXPECT_NEAR(bodyYaw, 0, 1e-3f);
}

// Pitch up is a negative angle about x (left-handed, x to the right).
INSTANTIATE_TEST_SUITE_P(Table, LookTest,
                         ::testing::Values(LookCase{0, 0, 0, 0, false}, LookCase{50, 0, 50, 0, false},
                                           LookCase{56, 0, 56, 0, true}, LookCase{90, 0, 60, 0, true},
                                           LookCase{-70, 0, -60, 0, true}, LookCase{0, 70, 0, -40, false}));

TEST_F(VXPlayerTest, BodyTurnsAThirtyDegreeStepAtItsRate) {
  VXPlayer& player = figure();
  eng::Transform& aircraft = targetAt(90, 0);
  player.findAircraftTarget = [&] { return &aircraft; };
  frame();
  frame();
  // One frame of 1/60 s at speed 5 moves 1/12 of the way to the present yaw + 30.
  EXPECT_NEAR(player.transform().eulerAngles().y, 30.0f / 12.0f, 0.05f);
}

TEST_F(VXPlayerTest, MenuSceneLooksAtAFixedPointAtTheOrigin) {
  VXPlayer& player = figure("MENU_SCENE");
  // No lookup is set here, so the target found must come from the menu scene's own rule.
  frame();
  eng::GameObject* point = eng::GameObject::find("VXMenuCameraTarget");
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->transform().position(), eng::Vector3::zero());
  EXPECT_TRUE(player.hasTarget);
  EXPECT_EQ(player.target.get(), &point->transform());
}

TEST_F(VXPlayerTest, WaitsForTheAircraftThenKeepsItsTarget) {
  VXPlayer& player = figure();
  // The lambda captures this pointer by reference, so assigning it later makes the aircraft appear
  // to the running figure.
  eng::Transform* aircraft = nullptr;
  player.findAircraftTarget = [&] { return aircraft; };
  frame();
  frame();
  EXPECT_FALSE(player.hasTarget);
  aircraft = &targetAt(20, 0);
  frame();
  EXPECT_TRUE(player.hasTarget);
  // A destroyed target freezes the figure; it does not look for another.
  eng::destroy(&aircraft->gameObject());
  frame();
  eng::Transform& other = targetAt(-40, 0);
  aircraft = &other;
  const eng::Quaternion before = player.head->localRotation();
  // The lookup now offers a live aircraft at -40 degrees; a figure that searched again would take
  // it as its target.
  frame();
  EXPECT_EQ(player.head->localRotation(), before);
  EXPECT_EQ(player.target.get(), nullptr);
}

TEST_F(VXPlayerTest, WithoutALookupNoAircraftIsEverFound) {
  VXPlayer& player = figure();
  targetAt(10, 0);
  // An aircraft does exist in the scene, but with an empty callback the figure neither finds it by
  // itself nor fails by calling it.
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_FALSE(player.hasTarget);
}

}  // namespace
