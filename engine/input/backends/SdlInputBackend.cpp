/*
 * Translates SDL events into changes of the input system. They are posted, not applied directly,
 * and take effect in order at the start of the next frame; the posted functions therefore capture
 * values and never the event itself. The open controllers and the map from SDL fingers to pointer
 * ids are kept here and change as soon as an event is handled, ahead of the posted changes.
 * Controller events need initJoysticks to have started SDL's joystick subsystem.
 */
#include "engine/input/backends/SdlInputBackend.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {

struct ScancodeKey {
  SDL_Scancode scancode;
  KeyCode key;
};

// Keys that keyFromScancode cannot reach by counting from the start of a run. Keypad0 is here
// because SDL places it after Keypad9. Several scancodes may give the same key, as APPLICATION and
// MENU do; the search takes the first entry whose scancode matches.
constexpr ScancodeKey kScancodeKeys[] = {
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},
    {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
    {SDL_SCANCODE_NONUSHASH, KeyCode::Backslash},
    {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
    {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
    {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_PERIOD, KeyCode::Period},
    {SDL_SCANCODE_SLASH, KeyCode::Slash},
    {SDL_SCANCODE_NONUSBACKSLASH, KeyCode::Less},
    {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
    {SDL_SCANCODE_PRINTSCREEN, KeyCode::Print},
    {SDL_SCANCODE_SCROLLLOCK, KeyCode::ScrollLock},
    {SDL_SCANCODE_PAUSE, KeyCode::Pause},
    {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDL_SCANCODE_KP_MINUS, KeyCode::KeypadMinus},
    {SDL_SCANCODE_KP_PLUS, KeyCode::KeypadPlus},
    {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDL_SCANCODE_KP_EQUALS, KeyCode::KeypadEquals},
    {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    {SDL_SCANCODE_APPLICATION, KeyCode::Menu},
    {SDL_SCANCODE_MENU, KeyCode::Menu},
    {SDL_SCANCODE_HELP, KeyCode::Help},
    {SDL_SCANCODE_SYSREQ, KeyCode::SysReq},
    {SDL_SCANCODE_CLEAR, KeyCode::Clear},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_LGUI, KeyCode::LeftCommand},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_RGUI, KeyCode::RightCommand},
    {SDL_SCANCODE_MODE, KeyCode::AltGr},
};

// Correct only within a run that is consecutive in ENG_KEY_CODE_LIST: offset 2 from A gives C. A
// key inserted into such a run would shift the results after it.
KeyCode offsetKey(KeyCode first, int offset) { return static_cast<KeyCode>(static_cast<int>(first) + offset); }

// SDL's mouse buttons (1 left, 2 middle, 3 right, 4 and 5 extra) as ours (0 left, 1 right, 2 middle).
int mouseButtonFromSdl(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
  }
}

// The raw range is lopsided, -32768 to 32767. Dividing by 32767 makes full positive exactly 1, and
// the clamp brings -32768, which gives about -1.00003, back to -1.
float axisFromSdl(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

SdlInputBackend::SdlInputBackend(InputSystem& input) : input_(input) {}

SdlInputBackend::~SdlInputBackend() {
  // The controllers are closed while the subsystem is still running. It is then shut down only if
  // initJoysticks started it, because SDL counts starts and stops.
  for (auto& [id, joystick] : joysticks_) SDL_JoystickClose(joystick);
  joysticks_.clear();
  if (startedJoysticks_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool SdlInputBackend::initJoysticks() {
  // A second call must not start the subsystem again, as the destructor stops it only once.
  if (startedJoysticks_) return true;
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
    log::warning(std::string("Input: SDL joysticks unavailable: ") + SDL_GetError());
    return false;
  }
  startedJoysticks_ = true;
  return true;
}

KeyCode SdlInputBackend::keyFromScancode(int scancode) {
  // Letters follow each other in both SDL and KeyCode, so the distance from A carries over: SDL's
  // D is 3 after A and gives KeyCode::D.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return offsetKey(KeyCode::A, scancode - SDL_SCANCODE_A);
  // SDL orders the digit row 1..9, 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return offsetKey(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
  if (scancode == SDL_SCANCODE_0) return KeyCode::Alpha0;
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return offsetKey(KeyCode::Keypad1, scancode - SDL_SCANCODE_KP_1);
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return offsetKey(KeyCode::F1, scancode - SDL_SCANCODE_F1);
  // A run of its own, because SDL's F13 does not directly follow F12. Higher function keys have no
  // KeyCode and end up as None.
  if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F15) return offsetKey(KeyCode::F13, scancode - SDL_SCANCODE_F13);
  for (const ScancodeKey& m : kScancodeKeys)
    if (m.scancode == scancode) return m.key;
  return KeyCode::None;
}

Vector2 SdlInputBackend::toScreen(std::uint32_t windowId, float x, float y) const {
  float sx = 1;
  float sy = 1;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // An unknown window or one without an area keeps the scale at 1, which also avoids dividing by
    // zero.
    if (w > 0 && h > 0) {
      sx = static_cast<float>(Screen::width()) / static_cast<float>(w);
      sy = static_cast<float>(Screen::height()) / static_cast<float>(h);
    }
  }
  // SDL counts window units from the top left, so the position is scaled to screen pixels and y is
  // flipped. In a 1280x720 window with a 2560x1440 screen, (100, 50) becomes (200, 1440 - 100) =
  // (200, 1340).
  return {x * sx, static_cast<float>(Screen::height()) - y * sy};
}

Vector2 SdlInputBackend::fingerToScreen(float x, float y) const {
  // SDL gives finger positions as fractions of the window, from the top left. On a 1280x720 screen
  // (0.25, 0.25) becomes (320, 540).
  return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}

// Maps SDL's arbitrary 64-bit finger ids to small pointer ids. An unknown finger gets an id only
// when `create` is set, otherwise -1.
int SdlInputBackend::pointerIdFor(std::int64_t fingerId, bool create) {
  auto it = fingers_.find(fingerId);
  if (it != fingers_.end()) return it->second;
  if (!create) return -1;
  // Starts at 1 because pointer 0 is the mouse. The lowest free id wins: with 1 and 3 in use the
  // new finger gets 2.
  int id = 1;
  for (bool taken = true; taken;) {
    taken = false;
    for (const auto& [finger, pointer] : fingers_)
      if (pointer == id) {
        taken = true;
        ++id;
        break;
      }
  }
  fingers_[fingerId] = id;
  return id;
}

void SdlInputBackend::openJoystick(int deviceIndex) {
  SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
  if (!joystick) {
    log::warning(std::string("Input: cannot open controller ") + std::to_string(deviceIndex) + ": " + SDL_GetError());
    return;
  }
  // The device index is only good for opening and can change as controllers come and go. The
  // instance id stays with this connection, so it serves as the key here and as the device id in
  // the input system.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
  if (joysticks_.count(id)) {
    SDL_JoystickClose(joystick);  // opening again only added a reference
    return;
  }
  joysticks_[id] = joystick;
  const char* name = SDL_JoystickName(joystick);
  // SDL may have no name and return null, which std::string must not be built from. The copy also
  // lets the posted function run after SDL's own text is gone.
  std::string label = name ? name : "";
  log::info("Input: controller connected: " + label);
  input_.post([label, id](InputSystem& in) { in.addJoystick(label, id); });
}

void SdlInputBackend::closeJoystick(std::int32_t instanceId) {
  auto it = joysticks_.find(instanceId);
  if (it == joysticks_.end()) return;
  SDL_JoystickClose(it->second);
  joysticks_.erase(it);
  // Posted behind any axis changes already waiting, so those still find the controller in the
  // list.
  input_.post([instanceId](InputSystem& in) { in.removeJoystickByDevice(instanceId); });
}

// True means the event was an input event, even if it was ignored. Window events return false even
// when a focus loss has been acted on here.
bool SdlInputBackend::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return true;
      const KeyCode key = keyFromScancode(e.key.keysym.scancode);
      if (key == KeyCode::None) return true;
      const bool down = e.type == SDL_KEYDOWN;
      input_.post([key, down](InputSystem& in) { in.setKey(key, down); });
      return true;
    }
    case SDL_MOUSEMOTION: {
      // SDL also generates mouse events from touches and marks them with this id. The finger
      // events already cover those touches, so handling both would report each one twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      const Vector2 p = toScreen(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      input_.post([p](InputSystem& in) { in.setMousePosition(p); });
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      const int button = mouseButtonFromSdl(e.button.button);
      if (button < 0) return true;
      const Vector2 p = toScreen(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      input_.post([p, button, down](InputSystem& in) {
        // The position goes first, so the button change, and touch 0 with it, happens where the
        // click was made even if no motion event came before.
        in.setMousePosition(p);
        in.setMouseButton(button, down);
      });
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
      // With a flipped wheel SDL reports the opposite sign, and multiplying by -1 restores the
      // usual direction.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      const Vector2 d{static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip};
      input_.post([d](InputSystem& in) { in.addMouseScroll(d); });
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only a press creates an id. A move or release of a finger that is not in the map gives -1
      // and is dropped.
      const int id = pointerIdFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return true;
      // The id is looked up before the entry goes. It can be reused at once, since the posted
      // release is applied before any later press.
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      const Vector2 p = fingerToScreen(e.tfinger.x, e.tfinger.y);
      const PointerAction action = e.type == SDL_FINGERDOWN   ? PointerAction::Down
                                   : e.type == SDL_FINGERUP ? PointerAction::Up
                                                            : PointerAction::Move;
      input_.post([id, action, p](InputSystem& in) { in.setPointer(id, action, p); });
      return true;
    }
    case SDL_JOYDEVICEADDED:
      // For an added device `which` is a device index, while for a removed one it is the instance
      // id; hence the different parameters of the two functions.
      openJoystick(e.jdevice.which);
      return true;
    case SDL_JOYDEVICEREMOVED:
      closeJoystick(e.jdevice.which);
      return true;
    case SDL_JOYAXISMOTION: {
      const SDL_JoystickID id = e.jaxis.which;
      // SDL counts axes from 0, the input system from 1.
      const int axis = e.jaxis.axis + 1;
      const float value = axisFromSdl(e.jaxis.value);
      input_.post([id, axis, value](InputSystem& in) { in.setJoystickAxisByDevice(id, axis, value); });
      return true;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_JOYHATMOTION:
    case SDL_JOYBALLMOTION:
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // releaseAll cancels the touches, so their ids are forgotten too. A finger still on the
        // screen is then ignored until it is pressed anew.
        fingers_.clear();
        input_.post([](InputSystem& in) { in.releaseAll(); });
      }
      return false;
    default:
      return false;
  }
}

}  // namespace eng
