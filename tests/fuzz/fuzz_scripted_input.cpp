// The scripted input format (`balsa --input FILE`): a script is refused with one short message naming
// its line, or every command it gives is one the replay can carry out as checked.

#include "engine/input/InputSystem.h"
#include "engine/input/backends/ScriptedInput.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using eng::ScriptedInput;
  const ScriptedInput::ParseResult r = ScriptedInput::parse(balsa::fuzz::bytesOf(data, size), "fuzz.input");
  if (!r.ok()) {
    balsa::fuzz::check(r.commands.empty(), "a refused script gives no commands");
    balsa::fuzz::check(r.error.rfind("fuzz.input:", 0) == 0, "the message names the file and line");
    balsa::fuzz::check(r.error.size() < 300, "the message quotes only a short prefix");
    return 0;
  }
  double previous = 0;
  for (const ScriptedInput::Command& c : r.commands) {
    balsa::fuzz::check(c.time >= previous, "times never decrease");
    previous = c.time;
    if (c.type == ScriptedInput::CommandType::Axis) {
      balsa::fuzz::check(c.value >= -1 && c.value <= 1, "an axis value lies in -1..1");
      balsa::fuzz::check(c.axis >= 1 && c.axis <= eng::InputSystem::kMaxJoystickAxes, "the axis exists");
    }
    if (c.type == ScriptedInput::CommandType::Stick)
      balsa::fuzz::check(c.position.x >= -1 && c.position.x <= 1 && c.position.y >= -1 && c.position.y <= 1,
                         "a stick lies in -1..1");
  }
  return 0;
}
