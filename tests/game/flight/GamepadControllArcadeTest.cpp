/*
 * Checks the arcade gamepad component's on/off ramp and its handling of input axes, on an aircraft
 * object built anew for each test.
 */
#include "game/flight/GamepadControllArcade.h"

#include <gtest/gtest.h>

#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::FlightTest;

class GamepadArcadeTest : public FlightTest {
 protected:
  Ventrix::GamepadControllArcade& pad =
      eng::GameObject::create("Aircraft").addComponent<Ventrix::GamepadControllArcade>();
};

TEST_F(GamepadArcadeTest, TruthValueRampFollowsTheKeyRule) {
  // One call moves the value by 0.1: 0.2 becomes 0.3 with true and 0.1 with false, while 0.05
  // stops at 0.
  EXPECT_FLOAT_EQ(pad.ApplyAxisInput(0.2f, true, false), 0.3f);
  EXPECT_FLOAT_EQ(pad.ApplyAxisInput(0.2f, false, false), 0.1f);
  EXPECT_FLOAT_EQ(pad.ApplyAxisInput(0.05f, false, false), 0);
}

TEST_F(GamepadArcadeTest, AnAxisThatIsNotSetUpReadsZero) {
  EXPECT_FALSE(pad.AxesExists(pad.flapsAxes));
  EXPECT_EQ(pad.EvaluateAxes(pad.flapsAxes), 0);
  EXPECT_TRUE(pad.AxesExists(pad.rollAxes));
}

}  // namespace
