/*
 * Turns a timed text script into a list of commands and feeds them to the input system as the
 * engine's clock reaches them. Parsing is all or nothing: a line is split into words, the function
 * for its command checks them through a LineParser, and the first error discards everything parsed
 * so far. Replay moves a single cursor through the list, which works because the parser refuses
 * times that go backwards. A command that the running game cannot carry out is reported as a
 * failure and replay goes on with the next one.
 */
#include "engine/input/backends/ScriptedInput.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"

namespace eng {

namespace {

// The carriage return counts as a blank because parseFile reads in binary mode, so lines ending in
// CR LF split into the same words as lines ending in LF.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// A word with its start offset in the line, so that "the rest of the line" keeps inner blanks.
struct Word {
  // A view into the script text, valid only while the string given to parse exists.
  std::string_view text;
  std::size_t begin;
};

std::vector<Word> splitWords(std::string_view line) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    // A '#' starts a comment only at the start of a word: `click Play#2` looks for "Play#2", while
    // `click Play #2` looks for "Play".
    if (i >= line.size() || line[i] == '#') break;
    const std::size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    words.push_back(Word{line.substr(start, i - start), start});
  }
  return words;
}

// The line from word `first` to the last word, inner blanks kept.
std::string restOfLine(std::string_view line, const std::vector<Word>& words, std::size_t first) {
  if (first >= words.size()) return {};
  const Word& last = words.back();
  // For `3 click Main  Menu # go` and first = 2, "Main" begins at 8 and "Menu" at 14, so the
  // length is 14 + 4 - 8 = 10 and both inner blanks survive. The comment and trailing blanks are
  // left out.
  return std::string(line.substr(words[first].begin, last.begin + last.text.size() - words[first].begin));
}

// The words of one line with the checks shared by the command parsers. A check that fails sets
// `error` and returns false, and the parser passes that straight up to ScriptedInput::parse.
// word() does not check its index, so the word count has to be verified before any word is read.
class LineParser {
 public:
  LineParser(std::string_view line, std::vector<Word> words) : line_(line), words_(std::move(words)) {}

  std::string error;

  std::size_t count() const { return words_.size(); }
  std::string_view word(std::size_t i) const { return words_[i].text; }
  std::string rest(std::size_t first) const { return restOfLine(line_, words_, first); }

  bool expectCount(std::size_t n, const char* usage) {
    if (words_.size() == n) return true;
    error = std::string("expected `") + usage + "`";
    return false;
  }
  bool integer(std::size_t i, const char* what, int lo, int hi, int& out) {
    auto v = text::parseInt(word(i));
    if (!v || *v < lo || *v > hi) {
      error = std::string(what) + " '" + std::string(word(i)) + "' is not a whole number from " + std::to_string(lo) +
              " to " + std::to_string(hi);
      return false;
    }
    out = *v;
    return true;
  }
  bool number(std::size_t i, const char* what, float& out) {
    auto v = text::parseFloat(word(i));
    // Infinities and NaN are refused here because later checks rely on it: both range comparisons
    // in parseAxis are false for NaN and would let it through.
    if (!v || !std::isfinite(*v)) {
      error = std::string(what) + " '" + std::string(word(i)) + "' is not a number";
      return false;
    }
    out = *v;
    return true;
  }

 private:
  std::string_view line_;
  std::vector<Word> words_;
};

using Command = ScriptedInput::Command;
using Type = ScriptedInput::CommandType;

bool parseKey(LineParser& p, Command& c) {
  if (!p.expectCount(4, "<seconds> key <Name> down|up")) return false;
  auto key = keyCodeFromName(p.word(2));
  // "None" is in the name table and so is found, but it is no key that could be pressed.
  if (!key || *key == KeyCode::None) {
    p.error = "unknown key name '" + std::string(p.word(2)) + "'";
    return false;
  }
  if (p.word(3) != "down" && p.word(3) != "up") {
    p.error = "a key goes down or up, not '" + std::string(p.word(3)) + "'";
    return false;
  }
  c.type = Type::Key;
  c.key = *key;
  c.down = p.word(3) == "down";
  return true;
}

// `held` tracks the fingers the script keeps down, so moves and releases of others are refused.
bool parsePointer(LineParser& p, Command& c, std::set<int>& held) {
  if (!p.expectCount(6, "<seconds> pointer <id> down|move|up <x> <y>")) return false;
  if (!p.integer(2, "pointer id", 0, 1000000, c.pointerId)) return false;
  const std::string_view action = p.word(3);
  if (action == "down") {
    c.action = PointerAction::Down;
  } else if (action == "move") {
    c.action = PointerAction::Move;
  } else if (action == "up") {
    c.action = PointerAction::Up;
  } else {
    p.error = "a pointer goes down, move or up, not '" + std::string(action) + "'";
    return false;
  }
  if (!p.number(4, "x", c.position.x) || !p.number(5, "y", c.position.y)) return false;
  // Replay follows file order, so tracking the fingers while parsing finds a misplaced change
  // before the run starts. After `down` and `up` of pointer 3, a further `move` of 3 fails with
  // "pointer 3 is not down".
  const bool isHeld = held.count(c.pointerId) > 0;
  if (c.action == PointerAction::Down && isHeld) {
    p.error = "pointer " + std::to_string(c.pointerId) + " is already down";
    return false;
  }
  if (c.action != PointerAction::Down && !isHeld) {
    p.error = "pointer " + std::to_string(c.pointerId) + " is not down";
    return false;
  }
  if (c.action == PointerAction::Down) held.insert(c.pointerId);
  if (c.action == PointerAction::Up) held.erase(c.pointerId);
  c.type = Type::Pointer;
  return true;
}

bool parseAxis(LineParser& p, Command& c) {
  if (!p.expectCount(5, "<seconds> axis <joystick> <axis> <value>")) return false;
  // The upper limit only bounds the number. Whether that controller is connected is known only
  // when the command runs.
  if (!p.integer(2, "joystick", 1, 1000, c.joystick)) return false;
  if (!p.integer(3, "axis", 1, InputSystem::kMaxJoystickAxes, c.axis)) return false;
  if (!p.number(4, "value", c.value)) return false;
  if (c.value < -1 || c.value > 1) {
    p.error = "axis value " + std::string(p.word(4)) + " is outside -1..1";
    return false;
  }
  c.type = Type::Axis;
  return true;
}

bool parseJoystick(LineParser& p, Command& c) {
  // The name may contain blanks, so there is a minimum word count instead of an exact one.
  if (p.count() < 4 || (p.word(2) != "add" && p.word(2) != "remove")) {
    p.error = "expected `<seconds> joystick add|remove <name>`";
    return false;
  }
  c.type = p.word(2) == "add" ? Type::JoystickAdd : Type::JoystickRemove;
  c.name = p.rest(3);
  return true;
}

bool parseClick(LineParser& p, Command& c) {
  if (p.count() < 3) {
    p.error = "expected `<seconds> click <object-name>`";
    return false;
  }
  c.type = Type::Click;
  c.name = p.rest(2);
  return true;
}

bool parseStick(LineParser& p, Command& c) {
  if (!p.expectCount(5, "<seconds> stick left|right <x> <y>")) return false;
  if (p.word(2) != "left" && p.word(2) != "right") {
    p.error = "the stick is left or right, not '" + std::string(p.word(2)) + "'";
    return false;
  }
  c.side = p.word(2) == "left" ? StickSide::Left : StickSide::Right;
  // Here `position` carries the stick value, not pixels. Any finite pair is accepted.
  if (!p.number(3, "x", c.position.x) || !p.number(4, "y", c.position.y)) return false;
  c.type = Type::Stick;
  return true;
}

bool parseQuit(LineParser& p, Command& c) {
  if (!p.expectCount(2, "<seconds> quit")) return false;
  c.type = Type::Quit;
  return true;
}

// The words after the time.
bool parseCommand(LineParser& p, Command& c, std::set<int>& heldPointers) {
  const std::string_view name = p.word(1);
  if (name == "key") return parseKey(p, c);
  if (name == "pointer") return parsePointer(p, c, heldPointers);
  if (name == "axis") return parseAxis(p, c);
  if (name == "joystick") return parseJoystick(p, c);
  if (name == "click") return parseClick(p, c);
  if (name == "stick") return parseStick(p, c);
  if (name == "quit") return parseQuit(p, c);
  p.error = "unknown command '" + std::string(name) + "'";
  return false;
}

}  // namespace

ScriptedInput::ParseResult ScriptedInput::parse(std::string_view text, std::string_view fileName) {
  ParseResult result;
  std::set<int> heldPointers;
  double previousTime = 0;
  int lineNumber = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    // On the last line find returns npos, which min turns into text.size(); that value is what
    // ends the loop. For "a\nb" the ends are 1 and 3, and 3 equals the size.
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    std::vector<Word> words = splitWords(line);
    if (words.empty()) {
      if (end >= text.size()) break;
      continue;
    }
    // Clears the commands as well as setting the error, so a caller that overlooks the error
    // cannot replay half a script.
    auto fail = [&](const std::string& what) {
      result.error = std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + what;
      result.commands.clear();
      return result;
    };
    if (words.size() < 2) return fail("expected `<seconds> <command> <args>`");
    auto time = text::parseDouble(words[0].text);
    if (!time || !std::isfinite(*time) || *time < 0)
      return fail("'" + std::string(words[0].text) + "' is not a time in seconds (0 or more)");
    // Equal times are allowed; such commands run in the same frame, in file order.
    if (*time < previousTime)
      return fail("time " + std::string(words[0].text) + " is earlier than the line before (" +
                  text::formatDouble(previousTime) + ")");
    previousTime = *time;

    Command c;
    c.time = *time;
    c.line = lineNumber;
    // The words are moved away here, so the time has to be taken from words[0] before this point.
    LineParser parser(line, std::move(words));
    if (!parseCommand(parser, c, heldPointers)) return fail(parser.error);
    result.commands.push_back(std::move(c));
    if (end >= text.size()) break;
  }
  return result;
}

ScriptedInput::ParseResult ScriptedInput::parseFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ParseResult r;
    r.error = path.string() + ": cannot read the file";
    return r;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // The temporary string lives until parse returns, and the result holds its own copies of names
  // and messages, so no view into the text outlives it.
  return parse(buffer.str(), path.string());
}

ScriptedInput::ScriptedInput(std::vector<Command> commands, std::string fileName)
    : commands_(std::move(commands)), fileName_(std::move(fileName)) {}

std::string ScriptedInput::where(const Command& c) const { return fileName_ + ":" + std::to_string(c.line); }

void ScriptedInput::update(InputSystem& input) {
  // A small tolerance keeps a command at exactly a frame's time from slipping a frame.
  const double now = Time::state().unscaledTime + 1e-9;
  // Runs everything that has come due, so a long frame skips nothing. If one frame is at 0.9 and
  // the next at 1.3, commands at 1, 1.2 and 1.3 all run in the second, in file order.
  while (next_ < commands_.size() && commands_[next_].time <= now) {
    run(commands_[next_], input);
    ++next_;
    // Tested after the cursor moves, so it holds once, right after the last command. A script
    // without commands logs nothing.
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
      // The parser has already limited the axis to the range a controller has, so for a parsed
      // command a refusal means the controller is missing.
      if (!input.setJoystickAxis(c.joystick, c.axis, c.value))
        input.reportFailure(where(c) + ": there is no controller " + std::to_string(c.joystick));
      break;
    case CommandType::JoystickAdd:
      // Without a device id the system assigns a fresh one. The controller joins the end of the
      // list, so the number that `axis` commands use depends on how many are already connected.
      input.addJoystick(c.name);
      break;
    case CommandType::JoystickRemove:
      if (!input.removeJoystickByName(c.name))
        input.reportFailure(where(c) + ": no connected controller is named '" + c.name + "'");
      break;
    case CommandType::Click: {
      // The locator is empty while no UI event system exists, and calling an empty std::function
      // would throw. That case is treated like an element that was not found.
      auto centre = input.uiElementLocator ? input.uiElementLocator(c.name) : std::nullopt;
      if (!centre) {
        input.reportFailure(where(c) + ": click: no active UI element is named '" + c.name + "'");
        break;
      }
      // The lowest finger id not held, so a click never disturbs a finger the script keeps down.
      int id = 0;
      // Each time an id turns out to be taken, the scan restarts with the next one, since the
      // touches need not be sorted by id. With fingers 0 and 1 held the result is 2. Ended and
      // canceled touches stay listed until the next frame but no longer hold their id.
      for (bool taken = true; taken; ) {
        taken = false;
        for (const Touch& t : input.touches())
          if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            taken = true;
            ++id;
            break;
          }
      }
      // The press has to come first, because setPointer refuses the release of a finger that is
      // not down.
      input.setPointer(id, PointerAction::Down, *centre);
      input.setPointer(id, PointerAction::Up, *centre);
      break;
    }
    case CommandType::Stick:
      input.setScriptedStick(c.side, c.position);
      break;
    case CommandType::Quit:
      log::info("Scripted input: " + where(c) + ": quit");
      // This is only a request: the loop in update keeps going, so commands after `quit` that are
      // due in this frame still run.
      if (Engine* e = Engine::tryCurrent()) e->requestQuit();
      break;
  }
}

}  // namespace eng
