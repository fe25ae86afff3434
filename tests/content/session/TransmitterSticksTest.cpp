/*
 * Checks the pair of on-screen sticks, each a small 3D model drawn by its own camera into a
 * texture that a UI image shows. The prefab's manager switches the sticks on when it starts, so
 * the tests run two frames before looking at cameras or textures. From there they follow the path
 * from stick to picture: which renderers a camera takes, how large the texture is, and when it is
 * drawn again. The stick positions are static values, which the fixture resets before and after.
 */
#include "content/session/TransmitterSticks.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/backends/null/NullRenderBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "game/session/Joystick3DDisplay.h"
#include "game/session/Joystick3DDisplayTouch.h"
#include "game/session/VXUIMobileRadioInputManager.h"
#include "game/shell/VX_STATICS.h"

namespace {

class TransmitterSticksTest : public ::testing::Test {
 protected:
  TransmitterSticksTest() {
    VX_STATICS::resetToDefaults();
    eng::Screen::setResolution(1920, 1080);
    content::registerTransmitterSticks(engine.resources());
    // The scene's canvas exists before the prefab is instantiated, so the sticks have one to put
    // their images on when they start.
    eng::GameObject::create("HUD").addComponent<eng::Canvas>();
  }
  ~TransmitterSticksTest() override { VX_STATICS::resetToDefaults(); }

  eng::Engine engine;
};

TEST_F(TransmitterSticksTest, ThePrefabStartsBothSticksOnTheSceneCanvas) {
  eng::GameObject* pair = eng::instantiate(content::kTransmitterSticks);
  ASSERT_NE(pair, nullptr);
  auto* manager = pair->getComponent<VXUIMobileRadioInputManager>();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->joystickLeft);
  ASSERT_TRUE(manager->joystickRight);
  EXPECT_FALSE(manager->joystickLeft->gameObject().activeSelf());  // until the manager starts
  engine.frame(1.0 / 60);
  engine.frame(1.0 / 60);

  for (const Joystick3DDisplay* stick : {manager->joystickLeft.get(), manager->joystickRight.get()}) {
    SCOPED_TRACE(stick->gameObject().name());
    EXPECT_TRUE(stick->gameObject().activeInHierarchy());
    ASSERT_TRUE(stick->_raw);
    EXPECT_NE(stick->_raw->gameObject().getComponentInParent<eng::Canvas>(), nullptr);
    ASSERT_TRUE(stick->touchHandler);
    // The link has to run both ways: the stick knows its touch handler, and the handler points
    // back to that same stick.
    EXPECT_EQ(stick->touchHandler->joystick3DDisplay.get(), stick);
    // The mask has a single bit set, so the camera draws the stick layer and leaves the rest of
    // the scene out.
    EXPECT_EQ(stick->renderCam->cullingMask, 1u << content::kJoystickLayer);
  }
  // Mode 2 by default: the left stick's throttle starts closed.
  EXPECT_EQ(VX_STATICS::INPUT_MOBILE_LEFT, eng::Vector2(0, -1));
  // With x at 0 and y at -1 the stick rests at the bottom. It must not spring back on the up-down
  // axis, or the throttle would leave its closed position.
  EXPECT_FALSE(manager->joystickLeft->backToZeroUpDown);
}

TEST_F(TransmitterSticksTest, EachStickCameraSeesAllOfItsOwnModelAndNothingOfTheOther) {
  eng::GameObject* pair = eng::instantiate(content::kTransmitterSticks);
  ASSERT_NE(pair, nullptr);
  auto* manager = pair->getComponent<VXUIMobileRadioInputManager>();
  engine.frame(1.0 / 60);
  engine.frame(1.0 / 60);
  for (const Joystick3DDisplay* stick : {manager->joystickLeft.get(), manager->joystickRight.get()}) {
    SCOPED_TRACE(stick->gameObject().name());
    const auto own = stick->gameObject().getComponentsInChildren<eng::MeshRenderer>();
    ASSERT_EQ(own.size(), 4u);
    // Without this flag the test would pass even if no render pass used the stick's texture, as
    // the checks in the loop would never run.
    bool found = false;
    for (const eng::RenderPass& pass : eng::RenderSystem::current().buildPasses()) {
      if (pass.target != stick->_rt.get()) continue;
      found = true;
      // Equal counts, with each drawn renderer a child of this stick, mean that none of its four
      // parts is missing and none of the other stick's is drawn.
      ASSERT_EQ(pass.renderers.size(), own.size());
      for (const eng::Renderer* r : pass.renderers) EXPECT_TRUE(r->transform().isChildOf(stick->transform()));
    }
    EXPECT_TRUE(found);
    // The whole model lies inside the view.
    for (const eng::MeshRenderer* r : own) {
      // The centre of each part's bounds is tested. Viewport x and y run from 0 to 1 across the
      // picture, and z is the distance in front of the camera, which must exceed the near plane.
      const eng::Vector3 v = stick->renderCam->worldToViewportPoint(r->bounds().center);
      EXPECT_GT(v.x, 0);
      EXPECT_LT(v.x, 1);
      EXPECT_GT(v.y, 0);
      EXPECT_LT(v.y, 1);
      EXPECT_GT(v.z, stick->renderCam->nearClipPlane);
    }
  }
}

// The texture is as large as the image is on the screen: 480 canvas units on a canvas scaled to
// the screen's height from 1080 lines.
TEST_F(TransmitterSticksTest, EachTextureIsTheSizeItsImageIsShown) {
  // A second canvas beside the fixture's HUD, so the sticks are told below which one to use.
  eng::GameObject& scaled = eng::GameObject::create("ScaledHUD");
  scaled.addComponent<eng::Canvas>();
  eng::CanvasScaler& scaler = scaled.addComponent<eng::CanvasScaler>();
  scaler.setUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.setReferenceResolution({1920, 1080});
  eng::GameObject* pair = eng::instantiate(content::kTransmitterSticks);
  ASSERT_NE(pair, nullptr);
  // The argument true includes inactive objects. The sticks are still switched off here, and a
  // plain search would find none to give the canvas to.
  for (Joystick3DDisplay* stick : pair->getComponentsInChildren<Joystick3DDisplay>(true))
    stick->targetCanvas = scaled.getComponent<eng::Canvas>();
  // The expected side is 480 * height / 1080, rounded up: 720 lines give 320, and 480 lines give
  // 213.33, so 214. The first size comes again at the end, so that the texture has to grow as well
  // as shrink.
  const struct {
    int width, height, side;
  } screens[] = {{1920, 1080, 480}, {1280, 720, 320}, {640, 480, 214}, {1920, 1080, 480}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    eng::Screen::setResolution(screen.width, screen.height);
    engine.frame(1.0 / 60);
    engine.frame(1.0 / 60);
    for (const Joystick3DDisplay* stick : pair->getComponentsInChildren<Joystick3DDisplay>()) {
      ASSERT_TRUE(stick->_rt);
      EXPECT_EQ(stick->_rt->width(), screen.side);
      EXPECT_EQ(stick->_rt->height(), screen.side);
      // After a change of size the camera must draw into the same texture the stick now holds, not
      // an earlier one.
      EXPECT_EQ(stick->renderCam->targetTexture, stick->_rt);
    }
  }
}

// A still stick keeps its picture: its camera draws again (its texture's version rises) only after
// it moved or its model was hidden, once; a stick switched off draws nothing.
TEST_F(TransmitterSticksTest, AStickCameraDrawsOnlyWhenItsStickChanges) {
  eng::NullRenderBackend& null = *eng::RenderSystem::current().nullBackend();
  null.setRecording(true);
  eng::GameObject* pair = eng::instantiate(content::kTransmitterSticks);
  ASSERT_NE(pair, nullptr);
  auto* manager = pair->getComponent<VXUIMobileRadioInputManager>();
  Joystick3DDisplay& left = *manager->joystickLeft;
  Joystick3DDisplay& right = *manager->joystickRight;
  // These frames take the first drawing of both sticks, so the counts below start from a settled
  // picture.
  engine.frame(1.0 / 60);
  engine.frame(1.0 / 60);
  ASSERT_TRUE(left._rt && right._rt);
  // Which of the two sticks drew in one more frame.
  auto drewNext = [&] {
    // Both versions are read before the frame, and the result is the pair (left drew, right drew).
    const auto l = left._rt->version(), r = right._rt->version();
    engine.frame(1.0 / 60);
    return std::pair{left._rt->version() != l, right._rt->version() != r};
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(drewNext(), std::pair(false, false)) << "still sticks, frame " << i;

  // Moving the left stick must redraw it once and leave the right one's picture alone.
  left.SetInput({0.5f, 0.5f});
  EXPECT_EQ(drewNext(), std::pair(true, false));
  EXPECT_EQ(drewNext(), std::pair(false, false));

  // Hiding the parts has to cause one last drawing, or the texture would go on showing the model.
  for (eng::MeshRenderer* r : right.gameObject().getComponentsInChildren<eng::MeshRenderer>()) r->setEnabled(false);
  EXPECT_EQ(drewNext(), std::pair(false, true));
  EXPECT_EQ(drewNext(), std::pair(false, false));

  left.gameObject().setActive(false);
  right.gameObject().setActive(false);
  // New input for a stick that is switched off must not wake its camera. The sticks' cameras are
  // the only ones in this scene, so the recorded frame has to hold none.
  left.SetInput({-1, -1});
  engine.frame(1.0 / 60);
  EXPECT_TRUE(null.lastFrame().cameras.empty());
}

}  // namespace
