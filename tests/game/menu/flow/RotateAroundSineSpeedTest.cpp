/*
 * Drives a camera sway component for a frame at a time in a small scene and compares the resulting
 * pose with values worked out by hand. The first test ties the sideways angle to the screen ratio,
 * the second ties the sway to the scene clock. Both build the scene through make(), and the screen
 * size they share is global, so the fixture puts it back at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "game/menu/flow/RotateAroundSineSpeed.h"
#include "tests/game/menu/flow/FlowFixture.h"

namespace balsa::test {
namespace {

// A level camera 10 units from a target at its own height.
class RotateAroundSineSpeedTest : public FlowFixture {
 protected:
  // The camera root stays inactive until its target is assigned, so the component does not run its
  // first frame without one.
  RotateAroundSineSpeed& make() {
    eng::GameObject& target = eng::GameObject::create("Target");
    target.transform().setPosition({0, RotateAroundSineSpeed::kHeight, 0});
    eng::GameObject& cam = inactiveRoot("Camera");
    cam.transform().setPosition({0, 0, -10});
    auto& sway = cam.addComponent<RotateAroundSineSpeed>();
    sway.target = target;
    cam.setActive(true);
    return sway;
  }
  // The resolution outlives the fixture, so a case left at 2880x1080 would leak into later tests.
  ~RotateAroundSineSpeedTest() override { eng::Screen::setResolution(1920, 1080); }
};

TEST_F(RotateAroundSineSpeedTest, TheSidewaysShiftGrowsWithTheScreenRatio) {
  struct Case {
    int width, height;
    float degrees;
  };
  // The shift is 10 degrees at 16:9 and scales with width over height: 1440x1080 is 4:3, three
  // quarters of 16:9, which gives 7.5.
  const Case cases[] = {{1440, 1080, 7.5f}, {1920, 1080, 10}, {2880, 1080, 15}};
  for (const Case& c : cases) {
    eng::Screen::setResolution(c.width, c.height);
    RotateAroundSineSpeed& sway = make();
    frames(1);
    EXPECT_NEAR(sway.calcDesloc, c.degrees, 1e-3f) << c.width << "x" << c.height;
    eng::Transform& t = sway.transform();
    const eng::Vector3 toTarget = sway.target->transform().position() - t.position();
    // Heading towards the target about Y, zero along +Z. The camera's yaw must lie the shift to
    // the negative side of it.
    const float facing = std::atan2(toTarget.x, toTarget.z) * 180.0f / 3.14159265f;
    EXPECT_NEAR(eng::math::deltaAngle(facing, t.eulerAngles().y), -c.degrees, 1e-2f);
    EXPECT_NEAR(t.eulerAngles().z, 0, 1e-3f);
    eng::destroy(&sway.gameObject());
    eng::destroy(sway.target.get());
    // The extra frame lets the destroyed pair go before the next case builds its own.
    frames(1);
  }
}

TEST_F(RotateAroundSineSpeedTest, TurnsAtTheSineOfTheSceneTimeAndHoldsItsHeight) {
  RotateAroundSineSpeed& sway = make();
  frames(1);
  // Read after the frame has run, so it is the same scene time the component used for its sine.
  const float t = eng::Time::timeSinceLevelLoad();
  EXPECT_NEAR(sway.speed, eng::Time::deltaTime() * std::sin(t / 10), 1e-6f);
  EXPECT_NEAR(sway.transform().position().y, sway.speed + RotateAroundSineSpeed::kHeight, 1e-4f);
  const float distance = (sway.transform().position() - sway.target->transform().position()).magnitude();
  EXPECT_NEAR(distance, 10, 1e-3f);
}

}  // namespace
}  // namespace balsa::test
