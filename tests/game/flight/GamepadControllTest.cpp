/*
 * Checks how the gamepad component reads joystick axes and keeps the chosen control scheme. The
 * fixture defines one named axis, feeds in a simulated transmitter and runs a frame, so the tests
 * start from settled values.
 */
#include "game/flight/GamepadControll.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::FlightTest;
using Ventrix::GamepadControll;

class GamepadTest : public FlightTest {
 protected:
  GamepadTest() : pad(eng::GameObject::create("Aircraft").addComponent<GamepadControll>()) {
    eng::AxisDefinition throttle;
    throttle.name = "Airplane Throttle";
    throttle.type = eng::AxisType::JoystickAxis;
    throttle.axis = 3;
    eng::Input::axes().add(throttle);
    // The stick values are posted to the input system, not set on the spot, so the frame run below
    // must come before any test reads 0.6 or -0.4.
    eng::Input::system().post([](eng::InputSystem& s) {
      s.addJoystick("Transmitter");
      s.setJoystickAxis(1, 3, 0.6f);
      s.setJoystickAxis(1, 2, -0.4f);
    });
    steps(1);
  }

  GamepadControll& pad;
};

TEST_F(GamepadTest, ReadsAxesThatAreSetUpAndZeroOtherwise) {
  eng::log::Capture log;
  EXPECT_FLOAT_EQ(pad.EvaluateAxes(pad.throttleAxes), 0.6f);
  EXPECT_FLOAT_EQ(pad.EvaluateAxes("Joy1Axis2"), -0.4f);
  EXPECT_TRUE(pad.AxesExists(pad.pitchAxes));  // one of the engine's generic axes
  EXPECT_FALSE(pad.AxesExists(pad.yawAxes));
  EXPECT_EQ(pad.EvaluateAxes(pad.yawAxes), 0);
  EXPECT_FALSE(pad.AxesExists("Joy0Axis1"));
  EXPECT_FALSE(pad.AxesExists("Joy1Axis"));
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);  // a missing axis is not an error here
}

// With nothing stored, the first load writes scheme 1. The second load must pick up the 3 put into
// the settings rather than write 1 again.
TEST_F(GamepadTest, ControlSchemeIsStoredOnFirstUseAndReadAfter) {
  pad.loadControlls();
  EXPECT_EQ(pad.Controlls(), 1);
  EXPECT_EQ(eng::settings().getInt("Controlls"), 1);
  eng::settings().setInt("Controlls", 3);
  pad.loadControlls();
  EXPECT_EQ(pad.Controlls(), 3);
}

}  // namespace
