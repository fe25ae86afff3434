/*
 * Paints through simulated mouse input instead of calling a brush directly. A world point is
 * projected to the screen and posted as the mouse position, and one engine frame lets the pointer
 * component cast it back at the board and apply the brushes in the scene. The undo count tells how
 * many times paint was laid down.
 */
#include "sdk/painting/PaintPointer.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "sdk/painting/PaintSphere.h"
#include "tests/sdk/painting/PaintingTestSupport.h"

namespace {

using sdk::painting::PaintSphere;

// A camera at the origin looking along +Z at the board 5 units away.
class PaintPointerTest : public ::testing::Test {
 protected:
  // The engine member is already built when this body runs, so the objects created here have a
  // scene to live in.
  PaintPointerTest() {
    eng::Screen::setResolution(800, 600);
    eng::GameObject& view = eng::GameObject::create("Camera");
    camera = &view.addComponent<eng::Camera>();
    view.addComponent<sdk::painting::PaintPointer>().camera = camera;
    target = &balsa::test::paintBoard();
  }
  void mouse(eng::Vector3 world, bool down) {
    const eng::Vector3 screen = camera->worldToScreenPoint(world);
    // Captures by value, since the posted function runs later, during the frame below. Each call
    // is therefore one frame with the button in the given state.
    eng::Input::system().post([=](eng::InputSystem& in) {
      in.setMousePosition({screen.x, screen.y});
      in.setMouseButton(0, down);
    });
    engine.frame(1.0 / 60);
  }
  PaintSphere& brush(bool continuous) {
    auto& b = eng::GameObject::create("Brush").addComponent<PaintSphere>();
    b.color = eng::Color::red();
    b.radius = 0.1f;
    b.hardness = 100;
    b.continuous = continuous;
    return b;
  }

  eng::Engine engine;
  eng::Camera* camera = nullptr;
  sdk::painting::PaintableTexture* target = nullptr;
};

TEST_F(PaintPointerTest, APressPaintsOnceWhereThePointerMeetsTheSurface) {
  // The pointer is given only a camera; it finds active brushes by itself. Were the inactive blue
  // one used, the texel would not be pure red or the count would exceed 1.
  PaintSphere& stamp = brush(false);
  PaintSphere& hidden = brush(false);
  hidden.color = eng::Color::blue();
  hidden.gameObject().setActive(false);
  mouse({0.3f, 0.3f, 5}, true);
  // 0.3 × 8 = 2.4, so the press lands in texel 2.
  EXPECT_EQ(target->texture()->getPixel32(2, 2), (eng::Color32{255, 0, 0, 255}));
  EXPECT_EQ(target->texture()->getPixel32(6, 6), (eng::Color32{0, 0, 0, 255}));
  EXPECT_EQ(target->undoStateCount(), 1);
  mouse({0.8f, 0.8f, 5}, true);  // held: a one-shot brush does not paint again
  EXPECT_EQ(target->undoStateCount(), 1);
  mouse({0.8f, 0.8f, 5}, false);
  EXPECT_EQ(stamp.color, eng::Color::red());
}

TEST_F(PaintPointerTest, AContinuousBrushPaintsEveryFrameOfTheStroke) {
  brush(true);
  mouse({0.3f, 0.3f, 5}, true);
  mouse({0.8f, 0.8f, 5}, true);
  EXPECT_EQ(target->undoStateCount(), 2);
  EXPECT_EQ(target->texture()->getPixel32(6, 6), (eng::Color32{255, 0, 0, 255}));
  // Neither the release nor the idle frame after it adds a stroke.
  mouse({0.8f, 0.8f, 5}, false);
  mouse({0.8f, 0.8f, 5}, false);
  EXPECT_EQ(target->undoStateCount(), 2);
}

}  // namespace
