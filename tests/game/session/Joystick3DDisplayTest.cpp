/*
 * Builds sticks in a scratch scene, runs engine frames, and checks the chain each display keeps: a
 * camera draws the stick model into a render texture, and an image on the canvas shows that same
 * texture. Most tests make the canvas first, then the stick, then run a frame before they read
 * sizes and positions. Stick input goes the other way, from a call or a scripted stick into static
 * values, one per side, and into the tilt of the model. Tests that change settings needed at
 * start-up make the stick inactive and switch it on afterwards.
 */
#include "game/session/Joystick3DDisplay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/game/session/SticksFixture.h"

namespace {

using balsa::test::expectRect;
using balsa::test::expectVec;
using balsa::test::screenRect;
using Side = Joystick3DDisplay::SIDE;

class Joystick3DDisplayTest : public balsa::test::SticksFixture {};

TEST_F(Joystick3DDisplayTest, SetupMakesCameraTextureAndImageInItsCorner) {
  eng::Canvas& canvas = makeCanvas();
  Stick s = makeStick(Side::LEFT);
  frame();
  Joystick3DDisplay& d = *s.display;

  EXPECT_EQ(d.targetCanvas.get(), &canvas);
  ASSERT_TRUE(d._raw);
  EXPECT_EQ(d._raw->transform().parent(), &canvas.transform());
  EXPECT_TRUE(d._raw->raycastTarget());
  EXPECT_FALSE(d._raw->maskable());
  ASSERT_TRUE(d.touchHandler);
  EXPECT_EQ(d.touchHandler->joystick3DDisplay.get(), &d);

  ASSERT_TRUE(d.renderCam);
  const eng::Camera& cam = *d.renderCam;
  EXPECT_EQ(cam.gameObject().name(), "Joystick3D_Camera");
  EXPECT_EQ(cam.clearFlags, eng::CameraClearFlags::SolidColor);
  EXPECT_FLOAT_EQ(cam.nearClipPlane, 0.01f);
  EXPECT_FLOAT_EQ(cam.farClipPlane, 100);
  EXPECT_FLOAT_EQ(cam.depth, -100);
  // The mask holds the stick layer's single bit, so anything on another layer stays out of the
  // texture.
  EXPECT_EQ(cam.cullingMask, 1u << balsa::test::kStickLayer);

  ASSERT_TRUE(d._rt);
  EXPECT_EQ(d._rt->width(), 512);
  EXPECT_EQ(d._rt->height(), 512);
  EXPECT_EQ(d._rt->depthBits(), 24);
  EXPECT_EQ(d._rt->wrapMode, eng::TextureWrapMode::Clamp);
  // Pointer equality matters here: camera and image must share one texture object, since two
  // equal-sized textures would leave the image without the camera's picture.
  EXPECT_EQ(cam.targetTexture, d._rt);
  EXPECT_EQ(d._raw->texture(), d._rt);

  expectRect(screenRect(d._raw->rectTransform()), eng::Rect(0, 0, 220, 220));
}

TEST_F(Joystick3DDisplayTest, TheStickCameraDrawsOnlyTheStickLayerIntoItsTexture) {
  makeCanvas();
  Stick s = makeStick(Side::LEFT);
  // The mesh goes on the inner gimbal and its layer is set by hand; the scenery cube below keeps
  // the layer it was created with and must be filtered out.
  eng::GameObject& model = s.leftRight->gameObject();
  model.setLayer(balsa::test::kStickLayer);
  model.addComponent<eng::MeshFilter>().setSharedMesh(eng::Primitives::cube());
  model.addComponent<eng::MeshRenderer>();
  eng::GameObject& scenery = eng::GameObject::create("Scenery");
  scenery.addComponent<eng::MeshFilter>().setSharedMesh(eng::Primitives::cube());
  scenery.addComponent<eng::MeshRenderer>();
  s.display->renderCam->transform().setPosition({0, 0, -5});
  frame();

  // Without this flag the test would pass when no pass targets the stick texture, because the loop
  // skips passes with other targets.
  bool found = false;
  for (const eng::RenderPass& pass : eng::RenderSystem::current().buildPasses()) {
    if (pass.target != s.display->_rt.get()) continue;
    found = true;
    EXPECT_EQ(pass.samples, 2);
    // An assertion that stops the test, because the next line indexes the first renderer.
    ASSERT_EQ(pass.renderers.size(), 1u);
    EXPECT_EQ(&pass.renderers[0]->gameObject(), &model);
  }
  EXPECT_TRUE(found);
}

TEST_F(Joystick3DDisplayTest, WithoutACanvasOneScalingWithTheScreenIsMade) {
  // No canvas is made beforehand, so the display has to create its own during start-up.
  Stick s = makeStick(Side::RIGHT);
  frame();
  ASSERT_TRUE(s.display->targetCanvas);
  eng::GameObject& go = s.display->targetCanvas->gameObject();
  EXPECT_EQ(go.name(), "UI Canvas");
  EXPECT_EQ(s.display->targetCanvas->renderMode(), eng::Canvas::RenderMode::ScreenSpaceOverlay);
  const eng::CanvasScaler* scaler = go.getComponent<eng::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->uiScaleMode(), eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  expectVec(scaler->referenceResolution(), {1920, 1080});
}

TEST_F(Joystick3DDisplayTest, SamplesFollowMsaaWithinOneToEight) {
  struct Case {
    int msaa;
    int samples;
    bool cameraMsaa;
  };
  // Below 1 the count is raised to 1 and above 8 it is cut to 8, so 0 gives 1 and 16 gives 8. The
  // camera's own flag is on only when there is more than one sample.
  const Case cases[] = {{0, 1, false}, {1, 1, false}, {2, 2, true}, {4, 4, true}, {8, 8, true}, {16, 8, true}};
  makeCanvas();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.msaa);
    // The stick is made inactive so that msaa is already set when activation creates the texture.
    // No frame runs before the checks: the texture must exist as soon as the object is switched
    // on.
    Stick s = makeStick(Side::LEFT, false);
    s.display->msaa = c.msaa;
    s.display->gameObject().setActive(true);
    EXPECT_EQ(Joystick3DDisplay::textureSamples(c.msaa), c.samples);
    EXPECT_EQ(s.display->_rt->antiAliasing(), c.samples);
    EXPECT_EQ(s.display->renderCam->allowMSAA, c.cameraMsaa);
  }
}

TEST_F(Joystick3DDisplayTest, ImagesStandInFromTheEdgesOnlyOnWideScreens) {
  struct Case {
    int width;
    int height;
    float leftX;     // screen x of the left image's left edge
    float rightGap;  // from the right image's right edge to the screen's
  };
  // 2000 by 1000 is exactly 2:1 and still sits flush with the edges; 2400 by 1080, about 2.22:1,
  // moves each image 50 pixels inwards.
  const Case cases[] = {{1920, 1080, 0, 0}, {2000, 1000, 0, 0}, {2400, 1080, 50, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    eng::Screen::setResolution(c.width, c.height);
    eng::Canvas& canvas = makeCanvas();
    Stick l = makeStick(Side::LEFT, false);
    Stick r = makeStick(Side::RIGHT, false);
    // Canvases from earlier rounds are not destroyed here, so each stick is tied to this round's
    // canvas before it is switched on.
    l.display->targetCanvas = canvas;
    r.display->targetCanvas = canvas;
    l.display->gameObject().setActive(true);
    r.display->gameObject().setActive(true);
    frame();
    const eng::Rect leftRect = screenRect(l.display->_raw->rectTransform());
    const eng::Rect rightRect = screenRect(r.display->_raw->rectTransform());
    EXPECT_NEAR(leftRect.x, c.leftX, 1e-3f);
    EXPECT_NEAR(leftRect.y, 0, 1e-3f);
    EXPECT_NEAR(static_cast<float>(c.width) - rightRect.xMax(), c.rightGap, 1e-3f);
    EXPECT_NEAR(rightRect.y, 0, 1e-3f);
  }
}

TEST_F(Joystick3DDisplayTest, SizeFollowsScaleAndWidthEveryFrame) {
  makeCanvas();
  Stick s = makeStick(Side::LEFT);
  // The default width of 220 at 1 % gives 2.2, so a zero scale never collapses the image to
  // nothing.
  s.display->uiScale = 0;  // counts as 1 %
  frame();
  expectVec(s.display->_raw->rectTransform().sizeDelta(), {2.2f, 2.2f});

  s.display->uiScale = 2;
  // Width decides when the image is square: 100 times 2 gives 200 on both sides, and the height of
  // 40 is ignored.
  s.display->size = {100, 40};  // kept square
  frame();
  expectVec(s.display->_raw->rectTransform().sizeDelta(), {200, 200});

  s.display->keepSquare = false;
  // Set again so the result does not depend on what the square pass left in the field. Both sides
  // now scale separately, to 200 and 80.
  s.display->size = {100, 40};
  frame();
  expectVec(s.display->_raw->rectTransform().sizeDelta(), {200, 80});
}

TEST_F(Joystick3DDisplayTest, DisablingReleasesTheTextureAndEnablingMakesANewOne) {
  makeCanvas();
  Stick s = makeStick(Side::LEFT);
  frame();
  Joystick3DDisplay& d = *s.display;
  const eng::RawImage* image = d._raw.get();
  const eng::Camera* cam = d.renderCam.get();
  // A weak pointer, because a shared one held here would keep the texture alive. It expires only
  // once the display, the camera and the image have all let go.
  std::weak_ptr<eng::RenderTexture> first = d._rt;

  d.gameObject().setActive(false);
  EXPECT_EQ(d._rt, nullptr);
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(d._raw->texture(), nullptr);
  EXPECT_EQ(d.renderCam->targetTexture, nullptr);
  EXPECT_FALSE(d._raw->gameObject().activeInHierarchy()) << "an image without texture draws a white square";

  d.gameObject().setActive(true);
  frame();
  EXPECT_TRUE(d._raw->gameObject().activeInHierarchy());
  // Only the texture is replaced; the image and the camera are the same objects as before, so
  // references to them survive a switch off and on.
  EXPECT_EQ(d._raw.get(), image);
  EXPECT_EQ(d.renderCam.get(), cam);
  ASSERT_TRUE(d._rt);
  EXPECT_EQ(d._raw->texture(), d._rt);
  EXPECT_EQ(d.renderCam->targetTexture, d._rt);
}

// The fly-by intro switches the pair's root off, not the stick objects themselves.
TEST_F(Joystick3DDisplayTest, ASwitchedOffParentHidesTheImageUntilItComesBack) {
  makeCanvas();
  eng::GameObject& pair = eng::GameObject::create("Pair");
  Stick s = makeStick(Side::RIGHT);
  s.display->transform().setParent(&pair.transform(), false);
  frame();
  ASSERT_TRUE(s.display->_raw);
  // The image hangs under the canvas, not under the pair, so switching the pair off does not reach
  // it through the hierarchy. The display has to hide it.
  pair.setActive(false);
  frame();
  EXPECT_FALSE(s.display->_raw->gameObject().activeInHierarchy());
  pair.setActive(true);
  frame();
  EXPECT_TRUE(s.display->_raw->gameObject().activeInHierarchy());
  EXPECT_EQ(s.display->_raw->texture(), s.display->_rt);
}

TEST_F(Joystick3DDisplayTest, ChangedTextureSizeAndLostImageAreMadeAgain) {
  makeCanvas();
  Stick s = makeStick(Side::RIGHT);
  frame();
  Joystick3DDisplay& d = *s.display;
  const std::shared_ptr<eng::RenderTexture> before = d._rt;
  frame();
  EXPECT_EQ(d._rt, before);  // unchanged sizes keep the texture

  d.textureWidth = 256;
  frame();
  ASSERT_TRUE(d._rt);
  EXPECT_EQ(d._rt->width(), 256);
  EXPECT_EQ(d.renderCam->targetTexture, d._rt);

  // The size check has to compare clamped values: a raw 0 never equals the texture's height of 1,
  // and the texture would be made anew every frame.
  d.textureHeight = 0;  // the texture takes 1: made once, then kept
  frame();
  const std::shared_ptr<eng::RenderTexture> clamped = d._rt;  // held, so no new one shares its address
  frame();
  EXPECT_EQ(d._rt, clamped);
  d.textureHeight = 512;
  frame();

  eng::destroy(&d._raw->gameObject());
  frame();  // destroyed at the end of this frame
  // The first frame that starts with the image gone; here the display makes another and links the
  // touch handler and texture to it again.
  frame();
  ASSERT_TRUE(d._raw);
  EXPECT_EQ(d._raw->texture(), d._rt);
  ASSERT_TRUE(d.touchHandler);
  EXPECT_EQ(d.touchHandler->joystick3DDisplay.get(), &d);
  expectRect(screenRect(d._raw->rectTransform()), eng::Rect(1920 - 220, 0, 220, 220));
}

TEST_F(Joystick3DDisplayTest, SetInputWritesItsStaticWithTheOffsetAndTurnsTheGimbals) {
  makeCanvas();
  Stick l = makeStick(Side::LEFT);
  Stick r = makeStick(Side::RIGHT);
  frame();
  VX_STATICS::INPUT_MOBILE_LEFT_INDIRECT = {0.1f, 0};

  // The indirect offset is added first: 0.4 + 0.1 = 0.5. The tilt uses that sum too, so a 25
  // degree limit gives -12.5, where the bare input would give -10.
  l.display->SetInput({0.4f, 1});
  expectVec(VX_STATICS::INPUT_MOBILE_LEFT, {0.5f, 1});
  // Full upward deflection is the negated down limit; right is the negated left limit.
  EXPECT_FLOAT_EQ(l.display->upDownX, -30);
  EXPECT_FLOAT_EQ(l.display->leftRightZ, -12.5f);
  EXPECT_NEAR(eng::Quaternion::angle(l.upDown->localRotation(), eng::Quaternion::euler(-30, 0, 0)), 0, 1e-2f);
  EXPECT_NEAR(eng::Quaternion::angle(l.leftRight->localRotation(), eng::Quaternion::euler(0, 0, -12.5f)), 0, 1e-2f);

  r.display->SetInput({-1, -1});
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, {-1, -1});
  // The right stick must leave the left static as the earlier call set it.
  expectVec(VX_STATICS::INPUT_MOBILE_LEFT, {0.5f, 1});
  EXPECT_FLOAT_EQ(r.display->upDownX, 30);
  EXPECT_FLOAT_EQ(r.display->leftRightZ, 25);
}

TEST_F(Joystick3DDisplayTest, AScriptedStickMovesOnlyItsSideWhileEnabled) {
  makeCanvas();
  Stick l = makeStick(Side::LEFT);
  Stick r = makeStick(Side::RIGHT);
  frame();
  // Cleared so that the zero expected below cannot be a leftover from start-up.
  VX_STATICS::INPUT_MOBILE_RIGHT = {0, 0};
  eng::Input::system().setScriptedStick(eng::StickSide::Left, {0.25f, 1});
  expectVec(VX_STATICS::INPUT_MOBILE_LEFT, {0.25f, 1});
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, {0, 0});
  EXPECT_FLOAT_EQ(l.display->upDownX, -30);

  r.display->gameObject().setActive(false);
  // A disabled display must no longer react, so full deflection leaves the right static at zero.
  eng::Input::system().setScriptedStick(eng::StickSide::Right, {1, 1});
  expectVec(VX_STATICS::INPUT_MOBILE_RIGHT, {0, 0});
}

TEST_F(Joystick3DDisplayTest, AutoFrameLooksAtTheModelFromInFrontAndBelowLeft) {
  eng::GameObject& model = eng::GameObject::create("Model");
  model.transform().setPosition({10, 2, 0});
  eng::GameObject& part = model.addChild("Part");
  part.setActive(false);  // inactive renderers count
  part.addComponent<eng::MeshFilter>().setSharedMesh(eng::Primitives::cube(2));
  part.addComponent<eng::MeshRenderer>();
  eng::Camera& cam = eng::GameObject::create("Cam").addComponent<eng::Camera>();

  Joystick3DDisplay::AutoFrame(cam, model.transform());
  const eng::Vector3 centre{10, 2, 0};
  // A cube of side 2 has a bounding sphere of radius √3. Half of a 60° view is 30°, so the
  // distance is √3 / 0.5 * 0.9, about 3.12.
  const float distance = std::sqrt(3.0f) / std::sin(30 * eng::math::kDeg2Rad) * 0.9f;
  const eng::Vector3 offset = cam.transform().position() - centre;
  EXPECT_NEAR(offset.magnitude(), distance, 1e-3f);
  // This is (-0.35, -0.25, -1) scaled to length one.
  expectVec(offset.normalized(), {-0.3215207f, -0.2296576f, -0.9186304f});
  expectVec(cam.transform().forward(), -offset.normalized());

  cam.fieldOfView = 10;  // narrower views frame as 20°
  Joystick3DDisplay::AutoFrame(cam, model.transform());
  // Half of the 20° minimum gives about 8.98; the real 10° view would put the camera at about
  // 17.9.
  EXPECT_NEAR((cam.transform().position() - centre).magnitude(), std::sqrt(3.0f) / std::sin(10 * eng::math::kDeg2Rad) * 0.9f,
              1e-3f);

  // With no renderer below the transform there are no bounds to frame, so the camera must stay
  // where it was.
  const eng::Vector3 before = cam.transform().position();
  Joystick3DDisplay::AutoFrame(cam, eng::GameObject::create("Empty").transform());
  expectVec(cam.transform().position(), before);
}

}  // namespace
