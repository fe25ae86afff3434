/*
 * Checks a screen area that turns a finger's drag into the shared INPUT_SCREEN_DRAG. The pointer's
 * place in the area becomes `input`, from -1 to 1 on each axis, and the shared vector then follows
 * `input` at a limited speed, frame by frame. After release `input` itself glides back to zero.
 * dragArea builds the canvas and binds the component to an event trigger; tests then post pointer
 * actions through the input system or call the handlers directly.
 */
#include "game/session/VXUICameraFollowRotateAround.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/VX_STATICS.h"

namespace {

constexpr double kFrame = 0.02;

class VXUICameraFollowRotateAroundTest : public ::testing::Test {
 protected:
  VXUICameraFollowRotateAroundTest() {
    VX_STATICS::resetToDefaults();
    eng::Screen::setResolution(1920, 1080);
  }
  ~VXUICameraFollowRotateAroundTest() override { VX_STATICS::resetToDefaults(); }

  // A drag area covering screen pixels 100..500 across and 100..300 up, on a canvas drawn at
  // `scale` (so 50..250 by 50..150 canvas units at scale 2).
  VXUICameraFollowRotateAround& dragArea(float scale = 1) {
    eng::GameObject& canvasObject = eng::GameObject::create("CanvasGame");
    eng::Canvas& canvas = canvasObject.addComponent<eng::Canvas>();
    canvas.setScaleFactor(scale);
    eng::RectTransform& rt = canvas.rectTransform().addChild("CameraDrag");
    rt.setAnchors({0, 0}, {0, 0});
    // The off-centre pivot makes the area's corner depend on it: 200 - 0.25 * 400 = 100 across and
    // 250 - 0.75 * 200 = 100 up.
    rt.setPivot({0.25f, 0.75f});
    rt.setSizeDelta(eng::Vector2(400, 200) / scale);
    rt.setAnchoredPosition(eng::Vector2(200, 250) / scale);
    rt.gameObject().addComponent<eng::Image>();
    VXUICameraFollowRotateAround& drag = rt.gameObject().addComponent<VXUICameraFollowRotateAround>();
    drag.area = &rt;
    drag.bindTo(rt.gameObject().addComponent<eng::EventTrigger>());
    frame();
    return drag;
  }
  void frame() { engine.frame(kFrame); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Each call also runs one frame, which counts towards the 0.02 s steps that the drag test adds
  // up.
  void pointer(eng::PointerAction action, eng::Vector2 p) {
    eng::Input::system().post([=](eng::InputSystem& in) { in.setPointer(1, action, p); });
    frame();
  }
  static eng::PointerEventData at(eng::Vector2 p) {
    eng::PointerEventData e;
    e.position = p;
    return e;
  }

  eng::Engine engine;
};

void expectNear(eng::Vector2 actual, eng::Vector2 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
}

TEST(GetNormalizedFromScreenPosTest, MapsTheRectangleOntoMinusOneToOneAndClamps) {
  const eng::Rect r(100, 100, 400, 200);
  struct Case {
    eng::Vector2 screen, normalized;
  };
  // For (400, 125) the point lies 300/400 = 0.75 across and 25/200 = 0.125 up; doubling and taking
  // away 1 gives 0.5 and -0.75. The last two points lie outside and are clamped.
  const Case cases[] = {
      {{100, 100}, {-1, -1}},       {{300, 200}, {0, 0}},  {{500, 300}, {1, 1}},
      {{400, 125}, {0.5f, -0.75f}}, {{900, -50}, {1, -1}}, {{-20, 1000}, {-1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << ", " << c.screen.y);
    expectNear(VXUICameraFollowRotateAround::GetNormalizedFromScreenPos(r, c.screen), c.normalized);
  }
  // A rectangle of no extent along an axis gives 0 along it.
  expectNear(VXUICameraFollowRotateAround::GetNormalizedFromScreenPos(eng::Rect(0, 0, 0, 10), {5, 10}), {0, 1});
}

TEST_F(VXUICameraFollowRotateAroundTest, TheAreaIsTakenInScreenPixelsWhateverTheCanvasScale) {
  for (float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    VXUICameraFollowRotateAround& drag = dragArea(scale);
    EXPECT_NEAR(drag.rectArea.x, 100, 1e-3f);
    EXPECT_NEAR(drag.rectArea.y, 100, 1e-3f);
    EXPECT_NEAR(drag.rectArea.width, 400, 1e-3f);
    EXPECT_NEAR(drag.rectArea.height, 200, 1e-3f);
    // Both canvases live in the same engine, so the one just checked is switched off before the
    // next is built.
    drag.gameObject().transform().root().gameObject().setActive(false);
  }
}

TEST_F(VXUICameraFollowRotateAroundTest, AFingerDraggingOnTheAreaSteersTheSharedDragInputAtOneUnitPerSecond) {
  VXUICameraFollowRotateAround& drag = dragArea();
  pointer(eng::PointerAction::Down, {300, 200});
  expectNear(drag.input, {0, 0});
  // The height is 150/200 = 0.75 of the area, which gives 0.5 on y.
  pointer(eng::PointerAction::Move, {600, 250});  // out past the right edge: full deflection
  expectNear(drag.input, {1, 0.5f});
  EXPECT_FALSE(drag.inputMoveToZero);
  // The move's own frame already moved the shared input one step.
  expectNear(VX_STATICS::INPUT_SCREEN_DRAG, {0.02f, 0.02f});
  // With the move's own frame this makes 25 steps of 0.02, so both axes stand at 0.5. In the next
  // 50 frames x goes on to 1 and stops, while y has already arrived.
  frames(24);
  expectNear(VX_STATICS::INPUT_SCREEN_DRAG, {0.5f, 0.5f}, 1e-3f);
  frames(50);
  expectNear(VX_STATICS::INPUT_SCREEN_DRAG, {1, 0.5f}, 1e-3f);

  // Lifting the finger brings both back to zero at 1 unit per second.
  pointer(eng::PointerAction::Up, {600, 250});
  EXPECT_TRUE(drag.inputMoveToZero);
  // 25 frames again, counting the one of the release: x falls from 1 to 0.5 and y from 0.5 to 0.
  // The 30 after that cover 0.6 s, more than x still needs.
  frames(24);
  expectNear(drag.input, {0.5f, 0}, 1e-3f);
  expectNear(VX_STATICS::INPUT_SCREEN_DRAG, {0.5f, 0}, 1e-3f);
  frames(30);
  expectNear(drag.input, {0, 0});
  expectNear(VX_STATICS::INPUT_SCREEN_DRAG, {0, 0});
}

TEST_F(VXUICameraFollowRotateAroundTest, OnlyAPressInsideTheAreaStartsADrag) {
  VXUICameraFollowRotateAround& drag = dragArea();
  // Starts as if an earlier drag were gliding back, so a refused press shows by leaving the flag
  // set. No frame runs from here on, as it would move `input` towards zero.
  drag.input = {0.3f, 0.3f};
  drag.inputMoveToZero = true;
  // The left and bottom edges belong to the area, the right and top ones don't: x = 500 and y =
  // 300 are refused, while (100, 299) below is accepted and gives 2 * 199/200 - 1 = 0.99 on y.
  for (eng::Vector2 outside : {eng::Vector2(99, 200), eng::Vector2(500, 200), eng::Vector2(300, 300)}) {
    drag.OnPointerDown(at(outside));
    EXPECT_TRUE(drag.inputMoveToZero);
  }
  drag.OnPointerDown(at({100, 299}));
  EXPECT_FALSE(drag.inputMoveToZero);
  expectNear(drag.input, {-1, 0.99f});
  // A drag needs no inside test.
  drag.OnPointerDrag(at({2000, -40}));
  expectNear(drag.input, {1, -1});
}

}  // namespace
