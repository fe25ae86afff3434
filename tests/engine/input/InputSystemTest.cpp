/*
 * Runs input through a whole engine frame and checks what game code then reads. Tests post changes
 * to the input system, the next frame applies them, and the static Input calls report the
 * resulting keys, touches, axes and sticks. Transitions such as key down or touch began belong to
 * a single frame, so the number and place of the frame calls is part of each test. Reading before
 * the frame would still show the old state.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

using eng::Input;
using eng::InputSystem;
using eng::KeyCode;
using eng::PointerAction;
using eng::TouchPhase;
using eng::Vector2;

namespace {

class InputSystemTest : public ::testing::Test {
 protected:
  void frame(double dt = 1.0 / 60) { engine.frame(dt); }
  // The change is queued, not run at once. A lambda that captures locals by reference therefore
  // needs a frame before they go out of scope.
  void post(std::function<void(InputSystem&)> change) { Input::system().post(std::move(change)); }

  // gtest builds a new fixture for each test, so each one starts with its own engine.
  eng::Engine engine;
};

TEST_F(InputSystemTest, KeyTransitionsLastOneFrame) {
  post([](InputSystem& in) { in.setKey(KeyCode::W, true); });
  frame();
  EXPECT_TRUE(Input::getKey(KeyCode::W));
  EXPECT_TRUE(Input::getKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::anyKeyDown());
  // No change is posted for this frame: the key stays held, but its down transition is over.
  frame();
  EXPECT_TRUE(Input::getKey(KeyCode::W));
  EXPECT_FALSE(Input::getKeyDown(KeyCode::W));
  post([](InputSystem& in) {
    in.setKey(KeyCode::W, true);  // a repeat while held changes nothing
    in.setKey(KeyCode::W, false);
  });
  frame();
  EXPECT_FALSE(Input::getKey(KeyCode::W));
  // Shows that the repeated press made no second down transition, although it was posted in this
  // frame.
  EXPECT_FALSE(Input::getKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::getKeyUp(KeyCode::W));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputSystemTest, APressAndReleaseWithinOneFrameIsSeenAsBoth) {
  // The held state is the same before and after this frame, so a system that only compared the two
  // would miss the tap.
  post([](InputSystem& in) {
    in.setKey(KeyCode::Escape, true);
    in.setKey(KeyCode::Escape, false);
  });
  frame();
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::getKey(KeyCode::Escape));
}

TEST_F(InputSystemTest, TheMouseActsAsTouchZeroWhileItsLeftButtonIsHeld) {
  post([](InputSystem& in) {
    in.setMousePosition({100, 50});
    in.setMouseButton(0, true);
  });
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).fingerId, 0);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getKey(KeyCode::Mouse0));

  // The touch delta is the movement since the last frame: 130 - 100 = 30.
  post([](InputSystem& in) { in.setMousePosition({130, 50}); });
  frame();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(Input::getTouch(0).deltaPosition.x, 30);
  // Without movement the touch stays in the list and becomes Stationary.
  frame();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);

  post([](InputSystem& in) { in.setMouseButton(0, false); });
  frame();
  // A released touch remains for one more frame so that the game can see Ended, and it is gone in
  // the frame after.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  frame();
  EXPECT_EQ(Input::touchCount(), 0);

  post([](InputSystem& in) { in.setMouseButton(1, true); });  // the right button is no touch
  frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::getMouseButton(1));
}

TEST_F(InputSystemTest, FingersKeepTheirOwnPhasesAndThePointerLogKeepsOrder) {
  post([](InputSystem& in) {
    in.setPointer(1, PointerAction::Down, {10, 10});
    in.setPointer(2, PointerAction::Down, {900, 10});
  });
  frame();
  // Finger 2 is posted before finger 1 on purpose, so that the order of the touch list and that of
  // the log differ.
  post([](InputSystem& in) {
    in.setPointer(2, PointerAction::Move, {950, 40});
    in.setPointer(1, PointerAction::Up, {12, 10});
  });
  frame();
  ASSERT_EQ(Input::touchCount(), 2);
  // Finger 1 stays first in the touch list, whatever order this frame's changes came in.
  EXPECT_EQ(Input::getTouch(0).fingerId, 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Moved);
  const auto& log = Input::system().pointerInputs();
  // The log covers the latest frame only: the two presses of the frame before are no longer in it.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].pointerId, 2);
  EXPECT_EQ(log[0].action, PointerAction::Move);
  EXPECT_EQ(log[1].pointerId, 1);
  EXPECT_EQ(log[1].action, PointerAction::Up);
  EXPECT_FALSE(log[1].isMouse);
}

TEST_F(InputSystemTest, MovingOrLiftingAFingerThatIsNotDownIsRefused) {
  // Both start as true, so a false afterwards proves that the change ran and was refused.
  bool moved = true;
  bool lifted = true;
  post([&](InputSystem& in) {
    moved = in.setPointer(4, PointerAction::Move, {1, 1});
    lifted = in.setPointer(4, PointerAction::Up, {1, 1});
  });
  frame();
  EXPECT_FALSE(moved);
  EXPECT_FALSE(lifted);
  EXPECT_EQ(Input::touchCount(), 0);
  // A refused change leaves no trace in the log either.
  EXPECT_TRUE(Input::system().pointerInputs().empty());
}

TEST_F(InputSystemTest, ControllerAxesAreNamedByListPositionFromOne) {
  post([](InputSystem& in) {
    in.addJoystick("Pad A");
    in.addJoystick("Radio B");
    in.setJoystickAxis(2, 3, -0.5f);
    // An axis is limited to 1, so 7 reads as 1.
    in.setJoystickAxis(1, 1, 7);  // clamped
  });
  frame();
  EXPECT_EQ(Input::getJoystickNames(), (std::vector<std::string>{"Pad A", "Radio B"}));
  EXPECT_FLOAT_EQ(Input::getAxis("Joy2Axis3"), -0.5f);
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Joy1Axis1"), 1);
  EXPECT_FLOAT_EQ(Input::getAxis("Joy3Axis1"), 0);   // no third controller
  EXPECT_FLOAT_EQ(Input::getAxis("Joy1Axis19"), 0);  // an axis that never moved

  // Removing the first controller moves Radio B from number 2 to 1, and its axis value moves with
  // it.
  post([](InputSystem& in) { in.removeJoystickByName("Pad A"); });
  frame();
  EXPECT_EQ(Input::getJoystickNames(), std::vector<std::string>{"Radio B"});
  EXPECT_FLOAT_EQ(Input::getAxis("Joy1Axis3"), -0.5f);  // the numbers follow the list
}

TEST_F(InputSystemTest, UnknownAxisNamesAreLoggedOnceAndReadZero) {
  eng::log::Capture capture;
  EXPECT_FLOAT_EQ(Input::getAxis("Airplane Yaw"), 0);
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Airplane Yaw"), 0);
  EXPECT_FLOAT_EQ(Input::getAxis("Joy0Axis1"), 0);
  EXPECT_FLOAT_EQ(Input::getAxis("Joy1Axis"), 0);
  // Four reads give three errors, because the second read of Airplane Yaw stays silent. Joy0Axis1
  // fails since numbering starts at 1, and Joy1Axis has no axis number.
  EXPECT_EQ(capture.count(eng::log::Level::Error), 3);
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "\"Airplane Yaw\""));
}

TEST_F(InputSystemTest, KeyAxesRampBySensitivityAndFallByGravity) {
  post([](InputSystem& in) { in.setKey(KeyCode::D, true); });
  frame(0.1);
  // The value climbs by 3 per second, so 0.1 s gives 0.3, while the raw value jumps straight to 1.
  EXPECT_NEAR(Input::getAxis("Horizontal"), 0.3f, 1e-5f);
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 1);
  // Another 0.5 s would reach 1.8, but the value stops at 1.
  engine.runFrames(5, 0.1);
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 1);

  // Snap: the opposite key drops the value to 0 first, then ramps the other way.
  post([](InputSystem& in) {
    in.setKey(KeyCode::D, false);
    in.setKey(KeyCode::LeftArrow, true);
  });
  frame(0.1);
  // Without the snap, the value would still be positive here: 1 - 0.3 = 0.7.
  EXPECT_NEAR(Input::getAxis("Horizontal"), -0.3f, 1e-5f);

  post([](InputSystem& in) { in.setKey(KeyCode::LeftArrow, false); });
  frame(0.05);
  // With no key held the value falls back to 0 at 3 per second: 0.05 s takes 0.15 off 0.3.
  EXPECT_NEAR(Input::getAxis("Horizontal"), -0.15f, 1e-5f);
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 0);
}

TEST_F(InputSystemTest, AGameAxisTakesTheStrongestOfItsSources) {
  // Both definitions carry the same name. Adding the second does not replace the first; they
  // become two sources of one axis.
  eng::AxisDefinition keys;
  keys.name = "Throttle";
  keys.positiveKey = KeyCode::Alpha1;
  keys.negativeKey = KeyCode::Alpha2;
  keys.sensitivity = 0;  // at once
  Input::axes().add(keys);
  eng::AxisDefinition stick;
  stick.name = "Throttle";
  stick.type = eng::AxisType::JoystickAxis;
  stick.joystick = 1;
  stick.axis = 3;
  stick.dead = 0.1f;
  Input::axes().add(stick);

  post([](InputSystem& in) {
    in.addJoystick("Radio");
    in.setJoystickAxis(1, 3, 0.05f);  // inside the dead zone
  });
  frame();
  EXPECT_FLOAT_EQ(Input::getAxis("Throttle"), 0);
  post([](InputSystem& in) { in.setJoystickAxis(1, 3, -0.6f); });
  frame();
  // Strength means magnitude, and the sign is kept: -0.6 wins over the idle keys' 0, although it
  // is the smaller number.
  EXPECT_FLOAT_EQ(Input::getAxis("Throttle"), -0.6f);
  post([](InputSystem& in) { in.setKey(KeyCode::Alpha1, true); });
  frame();
  // The stick is still at -0.6, but the key's 1 is stronger. The sources are not added up, which
  // would give 0.4.
  EXPECT_FLOAT_EQ(Input::getAxis("Throttle"), 1);
}

TEST_F(InputSystemTest, ScriptedStickValuesAreKeptAndAnnounced) {
  std::vector<std::pair<eng::StickSide, Vector2>> heard;
  Input::onScriptedStick().add([&](eng::StickSide side, Vector2 v) { heard.emplace_back(side, v); });
  post([](InputSystem& in) { in.setScriptedStick(eng::StickSide::Right, {0.5f, -1}); });
  frame();
  EXPECT_FLOAT_EQ(Input::scriptedStickRight().y, -1);
  // Setting the right stick leaves the left one at 0.
  EXPECT_FLOAT_EQ(Input::scriptedStickLeft().x, 0);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, eng::StickSide::Right);
}

TEST_F(InputSystemTest, AThrowingChangeIsLoggedAndTheOthersStillApply) {
  eng::log::Capture capture;
  // The failing change is posted first, so the key press after it shows that the queue goes on.
  post([](InputSystem&) { throw std::runtime_error("boom"); });
  post([](InputSystem& in) { in.setKey(KeyCode::Q, true); });
  frame();
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "boom"));
  EXPECT_TRUE(Input::getKey(KeyCode::Q));
}

TEST_F(InputSystemTest, LosingFocusReleasesEverything) {
  post([](InputSystem& in) {
    in.setKey(KeyCode::LeftShift, true);
    in.setPointer(3, PointerAction::Down, {5, 5});
  });
  frame();
  // The key ends with an ordinary up transition, but the finger ends as Canceled and not Ended, so
  // a game can tell lost focus from a real lift.
  post([](InputSystem& in) { in.releaseAll(); });
  frame();
  EXPECT_FALSE(Input::getKey(KeyCode::LeftShift));
  EXPECT_TRUE(Input::getKeyUp(KeyCode::LeftShift));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputSystemTest, GetTouchOutsideTheListIsLogged) {
  eng::log::Capture capture;
  // An index outside the list yields a touch with finger id 0 and an error in the log, so finger
  // id 0 alone does not prove that a touch exists.
  EXPECT_EQ(Input::getTouch(0).fingerId, 0);
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "getTouch"));
}

}  // namespace
