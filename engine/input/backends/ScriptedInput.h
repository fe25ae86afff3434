#pragma once
// Replays a timed input file, for tests and headless runs (`balsa --input FILE`).
//
// One command per line, `<seconds> <command> <args>`, times in the engine's unscaled seconds and never
// decreasing; blank lines are skipped and a word starting with '#' begins a comment:
//
//   0.5  key W down                    a key by its KeyCode name (any case), down or up
//   1    pointer 0 down 640 360        finger 0 pressed at (x, y) pixels, origin bottom-left
//   1.2  pointer 0 move 700 360        ... moved, then released with `up`
//   2    joystick add Taranis X9       a controller connects (the rest of the line is its name)
//   2    axis 1 3 -0.5                 controller 1, axis 3 (both from 1) takes a value in -1..1
//   3    click Play                    press and release at the centre of the first active UI element
//                                      of that object name (the rest of the line)
//   3    stick left 0 -1               the left on-screen stick takes (x, y)
//   4    joystick remove Taranis X9
//   9    quit                          the run ends after this frame
//
// A command runs in the first frame whose unscaled time has reached its time. Anything the parser can
// check is checked before the run (a pointer moved or released while not down is an error, axis and
// stick values lie in -1..1); what only the running game can tell (no UI element of that name, no such
// controller) is reported to the input system as a failure, which makes the run exit non-zero. A
// script is a regular file of at most kMaxScriptBytes; messages quote at most kMaxQuotedBytes of a
// bad word.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerAction.h"
#include "engine/input/StickSide.h"

namespace eng {

class ScriptedInput : public InputBackend {
 public:
  enum class CommandType { Key, Pointer, Axis, JoystickAdd, JoystickRemove, Click, Stick, Quit };

  struct Command {
    double time = 0;  // unscaled seconds
    int line = 0;     // 1-based line in the file
    CommandType type = CommandType::Quit;
    KeyCode key = KeyCode::None;
    bool down = false;
    int pointerId = 0;
    PointerAction action = PointerAction::Down;
    Vector2 position;  // pointer pixels, or the stick value
    int joystick = 0;  // from 1
    int axis = 0;      // from 1
    float value = 0;
    std::string name;  // controller or UI object name
    StickSide side = StickSide::Left;
  };

  struct ParseResult {
    std::vector<Command> commands;
    // Empty when the text is well formed, else "<file>:<line>: <what is wrong>".
    std::string error;
    bool ok() const { return error.empty(); }
  };

  // Far more than any hand-written or recorded session needs.
  static constexpr std::size_t kMaxScriptBytes = std::size_t{4} * 1024 * 1024;
  static constexpr std::size_t kMaxQuotedBytes = 40;

  // `fileName` only names the source in messages.
  static ParseResult parse(std::string_view text, std::string_view fileName);
  // Reads and parses a file. Refused with "<file>: <why>" when it cannot be read, is no regular file
  // (a folder, a device, a pipe) or is larger than kMaxScriptBytes.
  static ParseResult parseFile(const std::filesystem::path& path);

  // A word of the script in single quotes for a message: at most kMaxQuotedBytes of it (cut at a
  // character boundary and marked "..."), control characters shown as '?'.
  static std::string quote(std::string_view word);

  ScriptedInput(std::vector<Command> commands, std::string fileName);

  void update(InputSystem& input) override;

  const std::vector<Command>& commands() const { return commands_; }
  std::size_t replayedCount() const { return next_; }
  bool finished() const { return next_ >= commands_.size(); }

 private:
  void run(const Command& c, InputSystem& input);
  std::string where(const Command& c) const;

  std::vector<Command> commands_;
  std::string fileName_;
  std::size_t next_ = 0;
};

}  // namespace eng
