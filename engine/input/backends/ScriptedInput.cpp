/*
 * Feeds parsed commands into the input system as the engine's unscaled clock passes their times.
 * Each update resumes at the position the previous one left and runs whatever has come due, in
 * list order, so the list must already be sorted by time, as the parser ensures. Commands act
 * straight on the InputSystem they are given; a missing controller or UI element is reported there
 * as a failure and the replay goes on.
 */
#include "engine/input/backends/ScriptedInput.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"

namespace eng {

ScriptedInput::ScriptedInput(std::vector<Command> commands, std::string fileName)
    : commands_(std::move(commands)), fileName_(std::move(fileName)) {}

std::string ScriptedInput::where(const Command& c) const { return fileName_ + ":" + std::to_string(c.line); }

void ScriptedInput::update(InputSystem& input) {
  // A small tolerance keeps a command at exactly a frame's time from slipping a frame.
  const double now = Time::state().unscaledTime + 1e-9;
  // One long frame can run several commands: with times 1.0 and 1.2 and a clock that jumps from
  // 0.9 to 1.3, both run here, in order.
  while (next_ < commands_.size() && commands_[next_].time <= now) {
    run(commands_[next_], input);
    ++next_;
    if (finished())
      log::info("Scripted input: replayed all " + std::to_string(commands_.size()) + " commands of " + fileName_);
  }
}

void ScriptedInput::run(const Command& c, InputSystem& input) {
  switch (c.type) {
    case CommandType::Key:
      input.setKey(c.key, c.down);
      break;
    case CommandType::Pointer:
      input.setPointer(c.pointerId, c.action, c.position);
      break;
    case CommandType::Axis:
      if (!input.setJoystickAxis(c.joystick, c.axis, c.value))
        input.reportFailure(where(c) + ": there is no controller " + std::to_string(c.joystick));
      break;
    case CommandType::JoystickAdd:
      input.addJoystick(c.name);
      break;
    case CommandType::JoystickRemove:
      if (!input.removeJoystickByName(c.name))
        input.reportFailure(where(c) + ": no connected controller is named " + quote(c.name));
      break;
    case CommandType::Click: {
      // The locator is an empty std::function while no UI event system exists, and calling it then
      // would throw.
      auto centre = input.uiElementLocator ? input.uiElementLocator(c.name) : std::nullopt;
      if (!centre) {
        input.reportFailure(where(c) + ": click: no active UI element is named " + quote(c.name));
        break;
      }
      // The lowest finger id not held, so a click never disturbs a finger the script keeps down.
      int id = 0;
      // The scan restarts after every increment because touches need not be sorted by id: with
      // fingers 1 and 0 held in that order, id goes 0, 1, 2 and stays at 2.
      for (bool taken = true; taken; ) {
        taken = false;
        for (const Touch& t : input.touches())
          if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            taken = true;
            ++id;
            break;
          }
      }
      input.setPointer(id, PointerAction::Down, *centre);
      input.setPointer(id, PointerAction::Up, *centre);
      break;
    }
    case CommandType::Stick:
      input.setScriptedStick(c.side, c.position);
      break;
    case CommandType::Quit:
      log::info("Scripted input: " + where(c) + ": quit");
      if (Engine* e = Engine::tryCurrent()) e->requestQuit();
      break;
  }
}

}  // namespace eng
