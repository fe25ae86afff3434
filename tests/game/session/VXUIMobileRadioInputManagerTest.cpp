#include "game/session/VXUIMobileRadioInputManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "tests/game/session/SticksFixture.h"

namespace {

using balsa::test::expectVec;

class VXUIMobileRadioInputManagerTest : public balsa::test::SticksFixture {};

TEST_F(VXUIMobileRadioInputManagerTest, StartConfiguresThePairForTheStoredModeAndShowsIt) {
  engine.settings().setInt("JOYSTICK_MODE", 1);
  makeCanvas();
  makePair();
  // The displays stay hidden until the manager has started in the first frame.
  EXPECT_FALSE(left.display->gameObject().activeSelf());
  frame();
  EXPECT_EQ(VX_STATICS::JOYSTICK_MODE_SELECTED, JOYSTICK_MODE::MODE_1);
  EXPECT_TRUE(left.display->gameObject().activeInHierarchy());
  EXPECT_TRUE(right.display->gameObject().activeInHierarchy());
  expectVec(left.display->size, {480, 480});
  expectVec(right.display->size, {480, 480});
  ASSERT_TRUE(left.display->_raw);
  expectVec(left.display->_raw->rectTransform().sizeDelta(), {480, 480});
}

TEST_F(VXUIMobileRadioInputManagerTest, TheModeChoosesWhichVerticalAxisHolds) {
  struct Case {
    int storedMode;
    int mode;  // what the statics hold afterwards
    bool leftVerticalHolds;
    bool rightVerticalHolds;
  };
  // A stored number that is no mode reads as mode 2; cast as it was, it matched no case and left the
  // sticks as the previous mode had set them.
  const Case cases[] = {
      {1, 1, false, true}, {2, 2, true, false}, {3, 3, false, true}, {0, 2, true, false},
      {3, 3, false, true}, {99, 2, true, false}, {1, 1, false, true}, {-7, 2, true, false}, {4, 4, true, false},
  };
  makeCanvas();
  VXUIMobileRadioInputManager& manager = makePair();
  frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedMode);
    engine.settings().setInt("JOYSTICK_MODE", c.storedMode);
    manager.UpdateJoystickMode();
    EXPECT_EQ(static_cast<int>(VX_STATICS::JOYSTICK_MODE_SELECTED), c.mode);
    EXPECT_EQ(left.display->backToZeroUpDown, !c.leftVerticalHolds);
    EXPECT_EQ(right.display->backToZeroUpDown, !c.rightVerticalHolds);
    EXPECT_TRUE(left.display->backToZeroLeftRight);
    EXPECT_TRUE(right.display->backToZeroLeftRight);
  }
}

TEST_F(VXUIMobileRadioInputManagerTest, AModeChangeInFlightMovesTheThrottleSideButNoStick) {
  engine.settings().setInt("JOYSTICK_MODE", 2);
  makeCanvas();
  VXUIMobileRadioInputManager& manager = makePair();
  frame();
  frame();
  // In mode 2 the left stick holds, and it starts at the bottom of its travel, with the throttle
  // closed.
  expectVec(VX_STATICS::INPUT_MOBILE_LEFT, {0, -1});

  engine.settings().setInt("JOYSTICK_MODE", 1);
  manager.UpdateJoystickMode();
  expectVec(VX_STATICS::INPUT_MOBILE_LEFT, {0, -1});  // stays until the next touch
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, {0, 0});

  // Now the right stick holds its vertical axis and the left one springs back.
  down(1, at(right, 0, 0));
  // On release the sideways 0.5 springs back to 0 and the vertical 0.8 is held.
  up(1, at(right, 0.5f, 0.8f));
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, {0, 0.8f}, 1e-3f);
  down(2, at(left, 0, 0));
  up(2, at(left, 0.5f, 0.8f));
  expectVec(VX_STATICS::INPUT_MOBILE_LEFT, {0, 0});
}

TEST_F(VXUIMobileRadioInputManagerTest, ResumingKeepsTheSticksWhereTheyWere) {
  engine.settings().setInt("JOYSTICK_MODE", 2);
  makeCanvas();
  makePair();
  frame();
  frame();
  down(1, at(left, 0, 0));
  // A throttle of 0.4 differs both from the closed start of -1 and from a centred stick, so either
  // kind of reset would show.
  up(1, at(left, 0, 0.4f));
  // A pause hides both sticks; resuming must not close the throttle again.
  left.display->gameObject().setActive(false);
  right.display->gameObject().setActive(false);
  frame();
  left.display->gameObject().setActive(true);
  right.display->gameObject().setActive(true);
  frame();
  expectVec(VX_STATICS::INPUT_MOBILE_LEFT, {0, 0.4f}, 1e-3f);
  EXPECT_TRUE(left.display->_rt);
}

}  // namespace
