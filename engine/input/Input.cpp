/*
 * A static front for game code that looks up the current engine's InputSystem on each access and
 * forwards to it. No input state is kept here, so results follow whichever engine is current. Only
 * the touch access by index adds a check of its own.
 */
#include "engine/input/Input.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"

namespace eng {

InputSystem& Input::system() {
  Engine& e = Engine::current();
  // Even a plain query may create the system; the engine owns it, and callers get just a
  // reference.
  if (auto* s = e.system<InputSystem>()) return *s;
  return e.addSystem(std::make_unique<InputSystem>());
}

bool Input::getKey(KeyCode key) { return system().key(key); }
bool Input::getKeyDown(KeyCode key) { return system().keyDown(key); }
bool Input::getKeyUp(KeyCode key) { return system().keyUp(key); }
bool Input::anyKey() { return system().anyKey(); }
bool Input::anyKeyDown() { return system().anyKeyDown(); }

Vector2 Input::mousePosition() { return system().mousePosition(); }
Vector2 Input::mouseScrollDelta() { return system().mouseScrollDelta(); }
bool Input::getMouseButton(int button) { return system().mouseButton(button); }
bool Input::getMouseButtonDown(int button) { return system().mouseButtonDown(button); }
bool Input::getMouseButtonUp(int button) { return system().mouseButtonUp(button); }

int Input::touchCount() { return static_cast<int>(system().touches().size()); }

Touch Input::getTouch(int index) {
  const auto& touches = system().touches();
  // With no touches every index fails, and the message reads "outside 0..-1".
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    log::error("Input.getTouch: index " + std::to_string(index) + " is outside 0.." +
               std::to_string(static_cast<int>(touches.size()) - 1));
    return Touch{};
  }
  return touches[static_cast<std::size_t>(index)];
}

// Refers to the live list, which changes as frames advance; copy it to keep a snapshot.
const std::vector<Touch>& Input::touches() { return system().touches(); }

std::vector<std::string> Input::getJoystickNames() { return system().joystickNames(); }
// The flag asks for the raw value: false smoothed, true unsmoothed.
float Input::getAxis(std::string_view name) { return system().axis(name, false); }
float Input::getAxisRaw(std::string_view name) { return system().axis(name, true); }
AxisRegistry& Input::axes() { return system().axes(); }

Vector2 Input::scriptedStickLeft() { return system().scriptedStick(StickSide::Left); }
Vector2 Input::scriptedStickRight() { return system().scriptedStick(StickSide::Right); }
// Hands out the event that setScriptedStick invokes, not a copy.
Event<StickSide, Vector2>& Input::onScriptedStick() { return system().onScriptedStick; }

}  // namespace eng
