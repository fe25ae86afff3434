#include "game/session/Joystick3DDisplayTouch.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/ui/PointerEventData.h"
#include "tests/game/session/SticksFixture.h"

namespace {

using balsa::test::expectRect;
using balsa::test::expectVec;
using eng::Rect;
using eng::Vector2;
using Side = Joystick3DDisplay::SIDE;

class Joystick3DDisplayTouchTest : public balsa::test::SticksFixture {
 protected:
  // A pair in that stored mode, started, with its touch areas taken.
  void startPair(int mode) {
    // Stored before the pair exists, because the sticks take the mode from the store as they
    // start.
    store().setInt("JOYSTICK_MODE", mode);
    makeCanvas();
    makePair();
    frame();
    frame();
  }
  eng::Settings& store() { return engine.settings(); }
};

TEST(Joystick3DDisplayTouchNormalise, EachAxisMapsTheAreaOntoMinusOneToOne) {
  struct Case {
    Vector2 screen;
    Vector2 expected;
  };
  // Covers x 100..300 and y 50..150. For {250, 75} the fractions are 0.75 and 0.25, and 2 ×
  // fraction - 1 gives 0.5 and -0.5.
  const Rect area(100, 50, 200, 100);
  const Case cases[] = {
      {{100, 50}, {-1, -1}},  // bottom-left corner
      {{300, 150}, {1, 1}},   // top-right corner
      {{100, 150}, {-1, 1}},  // top-left corner
      {{200, 100}, {0, 0}},   // centre
      {{250, 75}, {0.5f, -0.5f}},
      {{0, 400}, {-1, 1}},      // outside: clamped per axis
      {{900, 80}, {1, -0.4f}},  // outside on one axis only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen);
    expectVec(Joystick3DDisplayTouch::GetNormalizedFromScreenPos(area, c.screen), c.expected);
  }
  // An empty area gives the centre rather than a division by zero.
  expectVec(Joystick3DDisplayTouch::GetNormalizedFromScreenPos(Rect(10, 10, 0, 0), {50, 50}), {0, 0});
}

TEST_F(Joystick3DDisplayTouchTest, TheTouchAreaIsTheScreenExtentOfItsRectangle) {
  struct Case {
    float scale;
    Rect expected;
  };
  // A 300 × 200 box anchored 40 in from the bottom-right corner and 10 up, pivot at that corner.
  const Case cases[] = {{1, Rect(1920 - 340, 10, 300, 200)}, {0.5f, Rect(1920 - 170, 5, 150, 100)}};
  // Size and offset are in canvas units, so both shrink with the scale. At 0.5 the left edge lies
  // (40 + 300) × 0.5 = 170 pixels from the screen's right edge, and the bottom 10 × 0.5 = 5 up.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    eng::Canvas& canvas = makeCanvas();
    canvas.setScaleFactor(c.scale);
    // No frame runs in this test, so the layout is brought up to date by hand before the area is
    // measured.
    canvas.updateScreenLayout();
    eng::RectTransform& rt = canvas.rectTransform().addChild("Area");
    rt.setAnchors({1, 0}, {1, 0});
    rt.setPivot({1, 0});
    rt.setSizeDelta({300, 200});
    rt.setAnchoredPosition({-40, 10});
    expectRect(Joystick3DDisplayTouch::screenArea(rt), c.expected);
  }
}

TEST_F(Joystick3DDisplayTouchTest, OnAScaledCanvasTheImageCentreIsTheStickCentre) {
  store().setInt("JOYSTICK_MODE", 2);
  eng::Canvas& canvas = makeCanvas();
  canvas.setScaleFactor(0.5f);
  makePair();
  frame();
  frame();
  // The area is 480 units square, hence 240 pixels at half scale. Mapping with unscaled units
  // would put the centre in the wrong place.
  expectRect(right.display->touchHandler->rectArea, Rect(1920 - 240, 0, 240, 240));
  down(1, {1920 - 120, 120});
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, {0, 0});
  // 60 pixels from the right edge is 180 into the 240-pixel area: 180 / 240 × 2 - 1 = 0.5, and the
  // same upwards.
  move(1, {1920 - 60, 180});
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, {0.5f, 0.5f});
}

TEST_F(Joystick3DDisplayTouchTest, APressOutsideTheAreaMovesNothing) {
  startPair(2);
  // Calling the handler directly bypasses the toolkit's hit test, so it is the handler's own
  // bounds check that must reject the press.
  Joystick3DDisplayTouch& touch = *right.display->touchHandler;
  eng::PointerEventData e;
  // The area spans x 1440..1920, so 1439 is the nearest whole pixel outside it.
  e.position = {1920 - 481, 100};  // just left of the right stick's area
  touch.OnPointerDown(e);
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, {0, 0});
  e.position = {1920 - 100, 480};  // the top edge is outside
  touch.OnPointerDown(e);
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, {0, 0});

  // Through the toolkit: a press between the sticks reaches neither.
  down(1, {960, 200});
  // This point lies inside the right stick's area, but the press began elsewhere, so the drag must
  // not be handed to that stick.
  move(1, {1500, 300});
  up(1, {1500, 300});
  expectVec(VX_STATICS::INPUT_MOBILE_LEFT, {0, -1});
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, {0, 0});
}

TEST_F(Joystick3DDisplayTouchTest, ADragThatLeavesTheAreaHoldsTheStickAtItsEnd) {
  startPair(2);
  // The press alone already sets the stick, before any movement.
  down(1, at(right, 0.5f, 0));
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, {0.5f, 0});
  // 0.02 of the 240-pixel half height is 4.8 pixels, so a drag threshold larger than that would
  // make this check fail.
  move(1, at(right, 0.5f, 0.02f));  // the first pixels already count
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, {0.5f, 0.02f}, 1e-3f);
  // Horizontally this is the centre of the area, so x reads 0 while y is clamped to 1.
  move(1, {1920 - 240, 900});  // far above the area
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, {0, 1});
  move(1, {700, -50});  // past the left and bottom edges
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, {-1, -1});
  expectVec(right.display->touchHandler->input, {-1, -1});
  expectVec(VX_STATICS::INPUT_MOBILE_LEFT, {0, -1});  // the other stick is untouched
}

// Expected behaviour for one stored mode: both statics right after the start, and which side holds
// the throttle.
struct ModeCase {
  int mode;
  Vector2 leftStart;
  Vector2 rightStart;
  bool throttleOnLeft;
};

class Joystick3DDisplayTouchModeTest : public Joystick3DDisplayTouchTest,
                                       public testing::WithParamInterface<ModeCase> {};

TEST_P(Joystick3DDisplayTouchModeTest, TheThrottleStartsClosedAndHoldsWhereReleased) {
  const ModeCase& c = GetParam();
  startPair(c.mode);
  EXPECT_EQ(static_cast<int>(VX_STATICS::JOYSTICK_MODE_SELECTED), c.mode);
  expectVec(VX_STATICS::INPUT_MOBILE_LEFT, c.leftStart);
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, c.rightStart);

  const Stick& throttle = c.throttleOnLeft ? left : right;
  const Stick& other = c.throttleOnLeft ? right : left;
  // References, not copies, so the checks below read whatever the pointer events have just
  // written.
  const Vector2& throttleStatic = c.throttleOnLeft ? VX_STATICS::INPUT_MOBILE_LEFT : VX_STATICS::INPUT_MOBILE_RIGHT;
  const Vector2& otherStatic = c.throttleOnLeft ? VX_STATICS::INPUT_MOBILE_RIGHT : VX_STATICS::INPUT_MOBILE_LEFT;

  down(1, at(throttle, 0, 0));
  move(1, at(throttle, 0.6f, 0.5f));
  expectVec(throttleStatic, {0.6f, 0.5f}, 1e-3f);
  up(1, at(throttle, 0.6f, 0.5f));
  expectVec(throttleStatic, {0, 0.5f}, 1e-3f);  // the throttle holds, its other axis centres

  down(2, at(other, -0.2f, 0.2f));
  move(2, at(other, -0.8f, 0.7f));
  expectVec(otherStatic, {-0.8f, 0.7f}, 1e-3f);
  // Pointer 2 is released after pointer 1 has gone. The second stick centres on both axes, and the
  // throttle's held 0.5 must survive that.
  up(2, at(other, -0.8f, 0.7f));
  expectVec(otherStatic, {0, 0});
  expectVec(throttleStatic, {0, 0.5f}, 1e-3f);
}

// Modes 1 and 3 have the throttle on the right, 2 and 4 on the left. In each, the throttle side is
// the one starting at {0, -1}.
INSTANTIATE_TEST_SUITE_P(Modes, Joystick3DDisplayTouchModeTest,
                         testing::Values(ModeCase{1, {0, 0}, {0, -1}, false}, ModeCase{2, {0, -1}, {0, 0}, true},
                                         ModeCase{3, {0, 0}, {0, -1}, false}, ModeCase{4, {0, -1}, {0, 0}, true}),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                           return "Mode" + std::to_string(info.param.mode);
                         });

// A stored number that is no mode reads as mode 2; it used to leave both sticks centred and springing
// back, with no throttle.
TEST_F(Joystick3DDisplayTouchTest, AStoredModeOutsideOneToFourFliesAsModeTwo) {
  startPair(7);
  EXPECT_EQ(VX_STATICS::JOYSTICK_MODE_SELECTED, JOYSTICK_MODE::MODE_2);
  expectVec(VX_STATICS::INPUT_MOBILE_LEFT, {0, -1});
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, {0, 0});
  EXPECT_FALSE(left.display->backToZeroUpDown);
  EXPECT_TRUE(right.display->backToZeroUpDown);
  down(1, at(left, 0.3f, 0.3f));
  up(1, at(left, 0.3f, 0.3f));
  expectVec(VX_STATICS::INPUT_MOBILE_LEFT, {0, 0.3f}, 1e-3f);  // the throttle holds where released
}

TEST_F(Joystick3DDisplayTouchTest, TheTouchAreaIsTakenOnceBeforeTheFirstFrame) {
  startPair(2);
  const Rect area = left.display->touchHandler->rectArea;
  expectRect(area, Rect(0, 0, 480, 480));
  // An offset of 300 would show up at once if the area were measured again each frame.
  left.display->offsetLeftX = 300;  // the image moves; the touch area does not
  frame();
  expectRect(left.display->touchHandler->rectArea, area);
}

}  // namespace
