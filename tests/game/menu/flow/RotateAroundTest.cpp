/*
 * Exercises an orbiting menu camera through its frame updates, its drag handler and a real touch
 * sent through the input system. A drag feeds two separate values: dragX adds orbit speed and
 * fades after release, while xRotDelta tilts the camera and creeps back to zero. The fixture runs
 * one frame before each test, so the orbit has already started when a test takes its first
 * reading, and tests compare against readings or the stored start pitch.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "game/menu/flow/RotateAround.h"
#include "tests/game/menu/flow/FlowFixture.h"

namespace balsa::test {
namespace {

// The camera 10 units behind a target at (0, 1, 0), 2 units up, looking at it.
class RotateAroundTest : public FlowFixture {
 protected:
  // The order matters: lookAt has to come before startPitch is read, and the target has to be set
  // before the camera becomes active. With 2 units of height over 10 of distance the start pitch
  // is about 11.3 degrees.
  RotateAroundTest() {
    eng::Screen::setResolution(1920, 1080);
    target = &eng::GameObject::create("Target");
    target->transform().setPosition({0, 1, 0});
    eng::GameObject& cam = inactiveRoot("MenuCamera");
    cam.transform().setPosition({0, 3, -10});
    cam.transform().lookAt(target->transform());
    startPitch = cam.transform().eulerAngles().x;
    orbit = &cam.addComponent<RotateAround>();
    orbit->target = target;
    cam.setActive(true);
    frames(1);
  }

  eng::Transform& camera() const { return orbit->transform(); }
  float yaw() const { return camera().eulerAngles().y; }
  // Calls the handler directly with a delta in pixels. No pointer is held down afterwards, so the
  // extra speed may start to decay on the next frame.
  void drag(float dx, float dy) {
    eng::PointerEventData e;
    e.delta = {dx, dy};
    orbit->onDrag(e);
  }

  eng::GameObject* target = nullptr;
  RotateAround* orbit = nullptr;
  float startPitch = 0;
};

TEST_F(RotateAroundTest, OrbitsAtItsSpeedKeepingItsDistanceAndFacingTheTarget) {
  const float yaw0 = yaw();
  const float distance = (camera().position() - target->transform().position()).magnitude();
  frames(60);  // 1 s
  EXPECT_NEAR(eng::math::deltaAngle(yaw0, yaw()), 45, 0.5f);
  EXPECT_NEAR((camera().position() - target->transform().position()).magnitude(), distance, 1e-3f);
  EXPECT_NEAR(camera().eulerAngles().x, startPitch, 1e-3f);
  EXPECT_NEAR(camera().eulerAngles().z, 0, 1e-3f);
}

TEST_F(RotateAroundTest, ASidewaysSwipeSpinsFasterAndTheExtraSpeedDecaysOnceReleased) {
  drag(96, 0);  // a tenth of the screen width in one frame
  const float yaw0 = yaw();
  frames(1);
  // 45 + 96 × 1.5 / 1920 × 360 = 72 degrees per second.
  const float firstFrame = eng::math::deltaAngle(yaw0, yaw());
  // 72 degrees per second is 1.2 per frame at 60 frames per second. The bound of 1 leaves room for
  // decay within the frame and still lies above the plain 0.75.
  EXPECT_GT(firstFrame, 60.0f / 60);
  float last = firstFrame;
  for (int i = 0; i < 120; ++i) {
    const float before = yaw();
    frames(1);
    const float turned = eng::math::deltaAngle(before, yaw());
    // The turn per frame may shrink or stay level but not grow, apart from rounding.
    EXPECT_LE(turned, last + 1e-4f);
    last = turned;
  }
  EXPECT_LT(orbit->dragX, 96 * 0.2f);
  // After two seconds the camera must still turn at its base rate of 45 / 60 = 0.75 degrees per
  // frame; the decay removes the extra speed only.
  EXPECT_GT(last, 45.0f / 60 - 1e-3f);
}

TEST_F(RotateAroundTest, AVerticalDragTiltsAtMostFiveDegreesAndTheTiltReturnsAtOneDegreePerSecond) {
  drag(0, 1000);
  EXPECT_EQ(orbit->xRotDelta, 5.0f);
  frames(1);
  EXPECT_NEAR(eng::math::deltaAngle(startPitch, camera().eulerAngles().x), 5 - 1.0f / 60, 1e-3f);
  frames(60);
  // 61 frames have passed since the drag, so 61 / 60 of a degree is gone and about 3.98 is left.
  EXPECT_NEAR(orbit->xRotDelta, 5 - 61.0f / 60, 1e-3f);
  // The limit holds on the other side too: from about 3.98 a large opposite drag stops at -5.
  drag(0, -1000);
  EXPECT_EQ(orbit->xRotDelta, -5.0f);
}

TEST_F(RotateAroundTest, AOneFingerTouchDragsLikeThePointer) {
  eng::InputSystem& input = eng::Input::system();
  // Down and Move are posted in separate frames so that the move yields a delta of (30, 20) from
  // the first position.
  input.post([](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Down, {500, 500}); });
  frames(1);
  input.post([](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Move, {530, 520}); });
  frames(1);
  // 20 pixels at 0.15 degrees each tilt by 3, and the same frame already takes back 1 / 60.
  EXPECT_NEAR(orbit->xRotDelta, 20 * 0.15f - 1.0f / 60, 1e-3f);
  EXPECT_EQ(orbit->dragX, 30.0f);  // held: no decay while the finger is down
  input.post([](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Up, {530, 520}); });
  frames(2);
  EXPECT_LT(orbit->dragX, 30.0f);
}

TEST_F(RotateAroundTest, ResetPutsTheCameraBackToItsStartPose) {
  const eng::Vector3 startPosition{0, 3, -10};
  // Leaves both sideways speed and tilt behind, so the reset has to clear them as well as the
  // pose.
  drag(400, 30);
  frames(90);
  orbit->resetRotation();
  EXPECT_NEAR((camera().position() - startPosition).magnitude(), 0, 1e-4f);
  EXPECT_NEAR(camera().eulerAngles().x, startPitch, 1e-3f);
  EXPECT_EQ(orbit->dragX, 0.0f);
  EXPECT_EQ(orbit->xRotDelta, 0.0f);
}

TEST_F(RotateAroundTest, KeepsTheScreenAwake) { EXPECT_EQ(eng::Screen::sleepTimeout(), eng::Screen::kNeverSleep); }

}  // namespace
}  // namespace balsa::test
