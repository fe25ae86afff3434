// The script's text format: parsing and checking, kept apart from the replay so that it can be read
// (and fuzzed) without an engine.

#include "engine/input/backends/ScriptedInput.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/TextFormat.h"
#include "engine/input/InputSystem.h"

namespace eng {

namespace {

// '\r' counts as blank so that lines ending in CRLF parse like those ending in LF. '\n' is absent
// because parse has already cut the text at it.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// A word with its start offset in the line, so that "the rest of the line" keeps inner blanks.
struct Word {
  // A view into the script text, valid only as long as that text is.
  std::string_view text;
  std::size_t begin;
};

std::vector<Word> splitWords(std::string_view line) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    // Only a '#' at the start of a word ends the line: `click Play#2` names Play#2, while `click
    // Play #2` names Play.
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
  // The slice runs from the first wanted word to the end of the last one, so trailing blanks and a
  // comment stay out. In `3 click Main  Menu # go` with first = 2, the words begin at 8 and 14,
  // and 14 + 4 - 8 = 10 bytes give "Main  Menu" with both blanks.
  return std::string(line.substr(words[first].begin, last.begin + last.text.size() - words[first].begin));
}

// The words of one line plus the message for what is wrong with them. A check that fails sets
// error and returns false, and the parse functions return at once, so the message is about the
// first problem found. word() does no bounds check: the word count has to be tested before any
// word past the command name is read.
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
      error = std::string(what) + " " + ScriptedInput::quote(word(i)) + " is not a whole number from " +
              std::to_string(lo) + " to " + std::to_string(hi);
      return false;
    }
    out = *v;
    return true;
  }
  bool number(std::size_t i, const char* what, float& out) {
    auto v = text::parseFloat(word(i));
    // An infinity or NaN is refused here, so a pointer position taken from a script is always
    // finite.
    if (!v || !std::isfinite(*v)) {
      error = std::string(what) + " " + ScriptedInput::quote(word(i)) + " is not a number";
      return false;
    }
    out = *v;
    return true;
  }
  // A number in -1..1.
  bool unit(std::size_t i, const char* what, float& out) {
    // The value is stored before its range is checked, so out holds the rejected number on
    // failure, which the message then prints.
    if (!number(i, what, out)) return false;
    if (out >= -1 && out <= 1) return true;
    error = std::string(what) + " " + text::formatFloat(out) + " is outside -1..1";
    return false;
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
  // "None" is a name in the key list but stands for no key, so it is refused like an unknown one.
  if (!key || *key == KeyCode::None) {
    p.error = "unknown key name " + ScriptedInput::quote(p.word(2));
    return false;
  }
  if (p.word(3) != "down" && p.word(3) != "up") {
    p.error = "a key goes down or up, not " + ScriptedInput::quote(p.word(3));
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
    p.error = "a pointer goes down, move or up, not " + ScriptedInput::quote(action);
    return false;
  }
  if (!p.number(4, "x", c.position.x) || !p.number(5, "y", c.position.y)) return false;
  const bool isHeld = held.count(c.pointerId) > 0;
  // The set reflects every earlier line of the script. After `pointer 3 down` and `pointer 3 up`,
  // another `pointer 3 up` is refused, while `pointer 3 down` is accepted again.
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
  if (!p.integer(2, "joystick", 1, 1000, c.joystick)) return false;
  // The axis count is fixed, so it can be checked now. Whether the controller exists depends on
  // what is connected when the command runs, so that is left to the replay.
  if (!p.integer(3, "axis", 1, InputSystem::kMaxJoystickAxes, c.axis)) return false;
  if (!p.unit(4, "axis value", c.value)) return false;
  c.type = Type::Axis;
  return true;
}

bool parseJoystick(LineParser& p, Command& c) {
  // The count is tested first because word(2) may not exist. Four words are the minimum, as the
  // name needs at least one.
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
    p.error = "the stick is left or right, not " + ScriptedInput::quote(p.word(2));
    return false;
  }
  c.side = p.word(2) == "left" ? StickSide::Left : StickSide::Right;
  // A stick deflects -1..1 each way, like a controller's axis.
  if (!p.unit(3, "stick x", c.position.x) || !p.unit(4, "stick y", c.position.y)) return false;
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
  // Reading word 1 relies on parse having refused lines of fewer than two words.
  const std::string_view name = p.word(1);
  if (name == "key") return parseKey(p, c);
  if (name == "pointer") return parsePointer(p, c, heldPointers);
  if (name == "axis") return parseAxis(p, c);
  if (name == "joystick") return parseJoystick(p, c);
  if (name == "click") return parseClick(p, c);
  if (name == "stick") return parseStick(p, c);
  if (name == "quit") return parseQuit(p, c);
  p.error = "unknown command " + ScriptedInput::quote(name);
  return false;
}

}  // namespace

// Goes through the text line by line and stops at the first error, so a result holds either the
// whole script or a message and no commands. The commands come out in file order with times that
// never decrease, which the replay depends on. The set of held pointers lives across lines, since
// a press and its release are on different ones.
ScriptedInput::ParseResult ScriptedInput::parse(std::string_view text, std::string_view fileName) {
  ParseResult result;
  std::set<int> heldPointers;
  double previousTime = 0;
  int lineNumber = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    // find gives npos when no newline is left, and min turns that into the end of the text, so a
    // last line without a newline is still parsed.
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    std::vector<Word> words = splitWords(line);
    if (words.empty()) {
      if (end >= text.size()) break;
      continue;
    }
    auto fail = [&](const std::string& what) {
      result.error = std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + what;
      result.commands.clear();
      return result;
    };
    if (words.size() < 2) return fail("expected `<seconds> <command> <args>`");
    auto time = text::parseDouble(words[0].text);
    if (!time || !std::isfinite(*time) || *time < 0)
      return fail(quote(words[0].text) + " is not a time in seconds (0 or more)");
    // Equal times are allowed; such commands run in the same frame, in file order.
    if (*time < previousTime)
      return fail("time " + text::formatDouble(*time) + " is earlier than the line before (" +
                  text::formatDouble(previousTime) + ")");
    previousTime = *time;

    Command c;
    c.time = *time;
    c.line = lineNumber;
    // The words are moved away here, so the time has to be read from them before this point.
    LineParser parser(line, std::move(words));
    if (!parseCommand(parser, c, heldPointers)) return fail(parser.error);
    result.commands.push_back(std::move(c));
    if (end >= text.size()) break;
  }
  return result;
}

ScriptedInput::ParseResult ScriptedInput::parseFile(const std::filesystem::path& path) {
  auto refuse = [&](const std::string& why) {
    ParseResult r;
    r.error = path.string() + ": " + why;
    return r;
  };
  // A folder would read as an empty script and a device such as /dev/zero would never end.
  struct stat st {};
  // stat follows symbolic links, so a link to a regular file is accepted.
  if (::stat(path.c_str(), &st) != 0) return refuse("cannot read the file");
  if (!S_ISREG(st.st_mode)) return refuse(S_ISDIR(st.st_mode) ? "is a folder, not a script file" : "is not a regular file");
  // A file of exactly kMaxScriptBytes still passes.
  if (static_cast<std::uint64_t>(st.st_size) > kMaxScriptBytes)
    return refuse("is larger than a script may be (" + std::to_string(kMaxScriptBytes) + " bytes)");
  // The cap holds on what is read too, should the file grow in between.
  std::optional<std::string> text = files::readAll(path, kMaxScriptBytes);
  if (!text) return refuse("cannot read the file");
  return parse(*text, path.string());
}

std::string ScriptedInput::quote(std::string_view word) {
  std::string_view shown = word;
  // Indexing word at shown.size() stays in range because shown is always shorter than word here.
  // For 41 bytes ending in a two-byte character, the cut at 40 would split it: byte 40 is a
  // continuation byte, so one more is dropped and 39 are shown.
  if (shown.size() > kMaxQuotedBytes) {
    shown = shown.substr(0, kMaxQuotedBytes);
    // Not inside a UTF-8 sequence: back up over continuation bytes to the start of a character.
    while (!shown.empty() && (static_cast<unsigned char>(word[shown.size()]) & 0xC0) == 0x80) shown.remove_suffix(1);
  }
  std::string out = "'";
  for (char ch : shown) {
    // Where char is signed, bytes of multi-byte characters are negative and would compare below
    // 0x20; the cast keeps them from turning into '?'.
    const auto b = static_cast<unsigned char>(ch);
    out.push_back(b < 0x20 || b == 0x7F ? '?' : ch);
  }
  // The dots go inside the closing quote.
  if (shown.size() < word.size()) out += "...";
  out.push_back('\'');
  return out;
}

}  // namespace eng
