/*
 * Feeds hand-built SDL events to the input backend, advances the engine by a frame and reads the
 * outcome through the static Input calls. The fixture holds the engine and a reference to the
 * registered backend. Events take effect at the next frame, so the cases that read Input call
 * handleEvent, then engine.frame, then check. The last case draws its events from SDL's own queue
 * by way of a virtual joystick.
 */
#include "engine/input/backends/SdlInputBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"

using eng::Input;
using eng::KeyCode;

namespace {

class SdlInputBackendTest : public ::testing::Test {
 protected:
  // Ownership of the backend moves into the input system and the fixture keeps a reference. The
  // engine member is declared before sdl, so it already exists when this initialiser calls
  // Input::system().
  SdlInputBackendTest() : sdl(Input::system().addBackend(std::make_unique<eng::SdlInputBackend>(Input::system()))) {
    // The expected pixels below follow from this size: a mouse y of 20 becomes 720 - 20 = 700, and
    // a finger at (0.25, 0.25) becomes (320, 540).
    eng::Screen::setResolution(1280, 720);
  }

  SDL_Event key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat;
    return e;
  }
  SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }

  eng::Engine engine;
  eng::SdlInputBackend& sdl;
};

TEST_F(SdlInputBackendTest, ScancodesMapToKeysByPosition) {
  EXPECT_EQ(eng::SdlInputBackend::keyFromScancode(SDL_SCANCODE_W), KeyCode::W);
  EXPECT_EQ(eng::SdlInputBackend::keyFromScancode(SDL_SCANCODE_1), KeyCode::Alpha1);
  EXPECT_EQ(eng::SdlInputBackend::keyFromScancode(SDL_SCANCODE_0), KeyCode::Alpha0);
  EXPECT_EQ(eng::SdlInputBackend::keyFromScancode(SDL_SCANCODE_KP_9), KeyCode::Keypad9);
  EXPECT_EQ(eng::SdlInputBackend::keyFromScancode(SDL_SCANCODE_F15), KeyCode::F15);
  EXPECT_EQ(eng::SdlInputBackend::keyFromScancode(SDL_SCANCODE_LSHIFT), KeyCode::LeftShift);
  EXPECT_EQ(eng::SdlInputBackend::keyFromScancode(SDL_SCANCODE_UP), KeyCode::UpArrow);
  EXPECT_EQ(eng::SdlInputBackend::keyFromScancode(SDL_SCANCODE_AUDIOPLAY), KeyCode::None);
}

TEST_F(SdlInputBackendTest, KeysCountFromTheNextFrameAndRepeatsAreIgnored) {
  EXPECT_TRUE(sdl.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)));
  EXPECT_FALSE(Input::getKey(KeyCode::Escape));
  engine.frame(1.0 / 60);
  EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
  // The 1 marks an auto-repeat of a key still held, which must not raise a second key-down.
  sdl.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1));
  engine.frame(1.0 / 60);
  EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape));
  sdl.handleEvent(key(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
  engine.frame(1.0 / 60);
  EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
}

TEST_F(SdlInputBackendTest, MouseYIsFlippedToTheBottomLeftOrigin) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 20;
  sdl.handleEvent(e);
  engine.frame(1.0 / 60);
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 100);
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 700);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::touchCount(), 1);

  SDL_Event synthetic{};
  synthetic.type = SDL_MOUSEMOTION;
  synthetic.motion.which = SDL_TOUCH_MOUSEID;
  synthetic.motion.x = 500;
  EXPECT_TRUE(sdl.handleEvent(synthetic));
  engine.frame(1.0 / 60);
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 100);  // a finger's echo is not the mouse
}

TEST_F(SdlInputBackendTest, FingersGetSmallPointerIdsFromOne) {
  sdl.handleEvent(finger(SDL_FINGERDOWN, 7001, 0.25f, 0.25f));
  sdl.handleEvent(finger(SDL_FINGERDOWN, 9002, 0.75f, 0.5f));
  engine.frame(1.0 / 60);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::getTouch(0).fingerId, 1);
  EXPECT_EQ(Input::getTouch(1).fingerId, 2);
  EXPECT_FLOAT_EQ(Input::getTouch(0).position.x, 320);
  EXPECT_FLOAT_EQ(Input::getTouch(0).position.y, 540);

  // Both events arrive before one frame, yet the count stays at two: index 0 shows the new finger
  // as Began, and the lifted one gets no entry of its own.
  sdl.handleEvent(finger(SDL_FINGERUP, 7001, 0.25f, 0.25f));
  sdl.handleEvent(finger(SDL_FINGERDOWN, 5555, 0.5f, 0.5f));  // takes the freed id
  engine.frame(1.0 / 60);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::getTouch(0).fingerId, 1);
  EXPECT_EQ(Input::getTouch(0).phase, eng::TouchPhase::Began);
  EXPECT_FLOAT_EQ(Input::getTouch(0).position.x, 640);
  EXPECT_EQ(Input::getTouch(1).fingerId, 2);
}

TEST_F(SdlInputBackendTest, WindowEventsAreLeftToTheWindow) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  EXPECT_FALSE(sdl.handleEvent(e));
}

TEST_F(SdlInputBackendTest, VirtualControllerHotPlugAndAxes) {
  if (!sdl.initJoysticks()) GTEST_SKIP() << "no SDL joystick subsystem here";
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 4, 0, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  auto pump = [&] {
    SDL_JoystickUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) sdl.handleEvent(e);
    engine.frame(1.0 / 60);
  };
  pump();
  ASSERT_EQ(Input::getJoystickNames().size(), 1u);
  EXPECT_EQ(sdl.openJoystickCount(), 1);

  // SDL finds a joystick by instance id only once it is open, so this lookup relies on the backend
  // having opened the device during the first pump.
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(joystick, nullptr);
  // SDL counts axes from 0 and the engine's names count from 1, so axis 2 is read as Joy1Axis3.
  // The lowest raw value, -32768, becomes -1.
  SDL_JoystickSetVirtualAxis(joystick, 2, -32768);
  pump();
  EXPECT_FLOAT_EQ(Input::getAxis("Joy1Axis3"), -1);

  SDL_JoystickDetachVirtual(device);
  pump();
  EXPECT_TRUE(Input::getJoystickNames().empty());
  EXPECT_EQ(sdl.openJoystickCount(), 0);
}

}  // namespace
