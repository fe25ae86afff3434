/*
 * Checks a text format for timed input in two stages: turning text or a file into a list of
 * commands, and replaying that list through the input system. The parser tests call parse or
 * parseFile directly and look at the error string and the commands. The replay tests move the
 * parsed commands into a backend, hand it to the shared input system, then advance an engine by
 * chosen frame times and read the effect back through Input. Loading alone changes no key or
 * pointer, so a frame must run before the effects are read.
 */
#include "engine/input/backends/ScriptedInput.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"
#include "tests/support/TempDir.h"

using eng::Input;
using eng::KeyCode;
using eng::ScriptedInput;

namespace {

struct Malformed {
  const char* text;
  const char* error;  // expected fragment, including "<file>:<line>:"
};

// GoogleTest finds this by argument-dependent lookup and prints the script text when a row fails,
// so it has to stay in the same namespace as the struct.
void PrintTo(const Malformed& m, std::ostream* os) { *os << '"' << m.text << '"'; }

class ScriptedInputMalformedTest : public ::testing::TestWithParam<Malformed> {};

// Looks for a fragment, not the whole message, so a row may stop before the end of the wording.
// The command list must be empty even when earlier lines were good, as in the row whose second
// line goes back from time 2 to time 1.
TEST_P(ScriptedInputMalformedTest, NamesTheFileAndLine) {
  ScriptedInput::ParseResult r = ScriptedInput::parse(GetParam().text, "run.input");
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
  EXPECT_TRUE(r.commands.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptedInputMalformedTest,
    ::testing::Values(Malformed{"0 key W down\n# fine\n\n1 jump\n", "run.input:4: unknown command 'jump'"},
                      Malformed{"x key W down", "run.input:1: 'x' is not a time"},
                      Malformed{"-1 key W down", "run.input:1: '-1' is not a time"},
                      Malformed{"2 key W down\n1 key W up", "run.input:2: time 1 is earlier"},
                      Malformed{"0 key Shift down", "run.input:1: unknown key name 'Shift'"},
                      Malformed{"0 key W sideways", "run.input:1: a key goes down or up"},
                      Malformed{"0 key W", "run.input:1: expected `<seconds> key <Name> down|up`"},
                      Malformed{"0 pointer 0 down 10", "run.input:1: expected `<seconds> pointer"},
                      Malformed{"0 pointer -1 down 10 10", "run.input:1: pointer id '-1'"},
                      Malformed{"0 pointer 0 press 10 10", "run.input:1: a pointer goes down, move or up"},
                      Malformed{"0 pointer 0 down 10 ten", "run.input:1: y 'ten' is not a number"},
                      Malformed{"0 pointer 1 move 10 10", "run.input:1: pointer 1 is not down"},
                      Malformed{"0 pointer 1 down 1 1\n1 pointer 1 down 2 2", "run.input:2: pointer 1 is already down"},
                      Malformed{"0 pointer 1 down 1 1\n1 pointer 1 up 2 2\n2 pointer 1 up 2 2",
                                "run.input:3: pointer 1 is not down"},
                      Malformed{"0 axis 0 1 0.5", "run.input:1: joystick '0'"},
                      Malformed{"0 axis 1 21 0.5", "run.input:1: axis '21'"},
                      Malformed{"0 axis 1 2 1.5", "run.input:1: axis value 1.5 is outside -1..1"},
                      Malformed{"0 joystick plug Pad", "run.input:1: expected `<seconds> joystick add|remove"},
                      Malformed{"0 joystick add", "run.input:1: expected `<seconds> joystick add|remove"},
                      Malformed{"0 click", "run.input:1: expected `<seconds> click <object-name>`"},
                      Malformed{"0 stick middle 0 0", "run.input:1: the stick is left or right"},
                      Malformed{"0 stick left 1.5 0", "run.input:1: stick x 1.5 is outside -1..1"},
                      Malformed{"0 stick right 0 -2", "run.input:1: stick y -2 is outside -1..1"},
                      Malformed{"0 stick right 0 nan", "run.input:1: stick y 'nan' is not a number"},
                      Malformed{"0 quit now", "run.input:1: expected `<seconds> quit`"},
                      Malformed{"5", "run.input:1: expected `<seconds> <command> <args>`"}));

TEST(ScriptedInputTest, ParsesEveryCommandWithNamesKeepingTheirBlanks) {
  const char* text =
      "# a session\n"
      "0    key LeftShift down   # throttle up\n"
      "0.25 pointer 2 down 10.5 20\n"
      "0.5  pointer 2 up 11 20\n"
      "1    joystick add Taranis  X9 Lite\n"
      "1    axis 1 3 -0.25\n"
      "2    click Play Button\n"
      "2    stick right 0.5 -1\n"
      "3    joystick remove Taranis  X9 Lite\n"
      "4    quit\n";
  ScriptedInput::ParseResult r = ScriptedInput::parse(text, "session.input");
  ASSERT_TRUE(r.ok()) << r.error;
  // Asserted rather than expected, because the checks below index up to element 8.
  ASSERT_EQ(r.commands.size(), 9u);
  EXPECT_EQ(r.commands[0].type, ScriptedInput::CommandType::Key);
  EXPECT_EQ(r.commands[0].key, KeyCode::LeftShift);
  EXPECT_EQ(r.commands[0].line, 2);
  EXPECT_FLOAT_EQ(r.commands[1].position.x, 10.5f);
  // Both blanks inside the name must survive; splitting the line into words and joining them with
  // one blank would fail here.
  EXPECT_EQ(r.commands[3].name, "Taranis  X9 Lite");
  EXPECT_EQ(r.commands[4].axis, 3);
  EXPECT_FLOAT_EQ(r.commands[4].value, -0.25f);
  EXPECT_EQ(r.commands[5].name, "Play Button");
  EXPECT_EQ(r.commands[6].side, eng::StickSide::Right);
  EXPECT_EQ(r.commands[8].type, ScriptedInput::CommandType::Quit);
  EXPECT_EQ(r.commands[8].line, 10);
}

// A hostile or mistaken word is quoted by a short prefix only, so one long line cannot flood the
// message, and the cut never splits a character.
TEST(ScriptedInputTest, MessagesQuoteAShortPrefixOfABadWord) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  // The limit is 40 bytes. In the third case 39 letters are followed by a two-byte UTF-8
  // character, so a cut at 40 would halve it and the quote ends at 39 instead. In the last case
  // the two control bytes each become a question mark and the printable rest stays.
  const Case cases[] = {
      {"0 " + std::string(100000, 'a'), "'" + std::string(40, 'a') + "...'"},
      {std::string(5000, '9') + "x key W down", "'" + std::string(40, '9') + "...'"},
      {"0 key " + std::string(39, 'b') + "\xC3\xA9zzz down", "'" + std::string(39, 'b') + "...'"},
      {"0 bad\x01\x1B[2J", "'bad??[2J'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quoted);
    const ScriptedInput::ParseResult r = ScriptedInput::parse(c.text, "run.input");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error.find(c.quoted), std::string::npos) << r.error;
    // Bounds the whole message, not just the quoted word, although the longest input here is over
    // 100000 characters.
    EXPECT_LT(r.error.size(), 200u);
  }
}

// A folder used to run as an empty script and /dev/zero to read until the process died.
TEST(ScriptedInputTest, OnlyARegularFileOfBoundedSizeIsRead) {
  balsa::test::TempDir dir;
  // Opening a pipe for reading normally blocks until a writer appears, and none does here, so a
  // parser that opened it before checking its type could hang the test.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  balsa::test::writeFile(dir / "huge.input", "0 quit\n");
  // Grows the file to one byte past the limit. It still begins with a valid command, so reading
  // only the start would not reveal the problem.
  std::filesystem::resize_file(dir / "huge.input", ScriptedInput::kMaxScriptBytes + 1);
  struct Case {
    std::filesystem::path path;
    const char* error;
  };
  // The byte count is spelled out in the last row, so a change to kMaxScriptBytes has to be
  // repeated there.
  const Case cases[] = {
      {dir.path(), "is a folder, not a script file"},
      {"/dev/zero", "is not a regular file"},
      {dir / "pipe", "is not a regular file"},
      {dir / "huge.input", "is larger than a script may be (4194304 bytes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    const ScriptedInput::ParseResult r = ScriptedInput::parseFile(c.path);
    // Compares the full text: a failure of the file as a whole carries the path but no line
    // number.
    EXPECT_EQ(r.error, c.path.string() + ": " + c.error);
    EXPECT_TRUE(r.commands.empty());
  }
}

TEST(ScriptedInputTest, AnUnreadableFileIsNamed) {
  ScriptedInput::ParseResult r = ScriptedInput::parseFile("/nonexistent/dir/x.input");
  EXPECT_NE(r.error.find("/nonexistent/dir/x.input: cannot read"), std::string::npos) << r.error;
}

TEST(ScriptedInputTest, ParsesAFileFromDisk) {
  balsa::test::TempDir dir;
  // Windows line ends: a carriage return left on the last word would turn "down" into an unknown
  // word and fail the parse.
  balsa::test::writeFile(dir / "ok.input", "0 key W down\r\n1 key W up\r\n");
  ScriptedInput::ParseResult r = ScriptedInput::parseFile(dir / "ok.input");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.commands.size(), 2u);
}

class ScriptedReplayTest : public ::testing::Test {
 protected:
  // The input system takes over the backend, and the reference returned here is only borrowed. The
  // check is an EXPECT because GoogleTest's ASSERT macros cannot be used in a function that
  // returns a value.
  ScriptedInput& load(const char* text) {
    auto r = ScriptedInput::parse(text, "t.input");
    EXPECT_TRUE(r.ok()) << r.error;
    return Input::system().addBackend(std::make_unique<ScriptedInput>(std::move(r.commands), "t.input"));
  }
  eng::Engine engine;
};

TEST_F(ScriptedReplayTest, CommandsRunInTheFrameTheirUnscaledTimeIsReached) {
  ScriptedInput& script = load("0.1 key W down\n0.3 key W up\n");
  eng::Time::setTimeScale(0);  // game time stands still; the script does not
  engine.frame(0.05);
  EXPECT_FALSE(Input::getKey(KeyCode::W));
  // The script clock goes from 0.05 to 0.10 here, which reaches the first command.
  engine.frame(0.05);
  EXPECT_TRUE(Input::getKeyDown(KeyCode::W));
  // Three more frames bring the clock to 0.25, still short of 0.3, so the key stays held and one
  // command remains.
  engine.runFrames(3, 0.05);
  EXPECT_TRUE(Input::getKey(KeyCode::W));
  EXPECT_FALSE(script.finished());
  engine.frame(0.05);
  EXPECT_TRUE(Input::getKeyUp(KeyCode::W));
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(script.replayedCount(), 2u);
}

TEST_F(ScriptedReplayTest, PointersControllersSticksAndQuit) {
  load("0 pointer 3 down 10 20\n"
       "0 joystick add Pad\n"
       "0 axis 1 2 0.75\n"
       "0 stick left -1 0.5\n"
       "0.1 pointer 3 move 15 20\n"
       "0.2 quit\n");
  // One frame of 0.1 covers the commands at time 0 and the move at 0.1, but not the quit at 0.2.
  engine.frame(0.1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).fingerId, 3);
  EXPECT_FLOAT_EQ(Input::getAxis("Joy1Axis2"), 0.75f);
  EXPECT_FLOAT_EQ(Input::scriptedStickLeft().x, -1);
  EXPECT_EQ(Input::getTouch(0).phase, eng::TouchPhase::Began);  // pressed and moved within the frame
  EXPECT_FLOAT_EQ(Input::getTouch(0).position.x, 15);
  EXPECT_FALSE(engine.quitRequested());
  engine.frame(0.1);
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(ScriptedReplayTest, AClickPressesAndReleasesAtTheLocatedCentreWithAFreeFinger) {
  load("0 pointer 0 down 1 1\n0.1 click OK\n");
  std::string asked;
  // Answers with a fixed point for whatever name is asked, and records the name so the test can
  // see what the click looked up. It must be set before the frame that runs the click.
  Input::system().uiElementLocator = [&](std::string_view name) -> std::optional<eng::Vector2> {
    asked = std::string(name);
    return eng::Vector2{300, 200};
  };
  engine.frame(0.1);
  EXPECT_EQ(asked, "OK");
  const auto& log = Input::system().pointerInputs();
  // One entry for finger 0 going down and two for the click, whose press and release fall in the
  // same frame.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1].pointerId, 1);  // finger 0 is held by the script
  EXPECT_EQ(log[1].action, eng::PointerAction::Down);
  EXPECT_EQ(log[2].pointerId, 1);
  EXPECT_EQ(log[2].action, eng::PointerAction::Up);
  EXPECT_FLOAT_EQ(log[2].position.x, 300);
  EXPECT_EQ(Input::system().failureCount(), 0);
}

TEST_F(ScriptedReplayTest, WhatTheGameCannotDoIsAFailureNamingTheLine) {
  // Must exist before the frame runs, as the errors are logged during replay and not while
  // parsing.
  eng::log::Capture capture;
  load("0 click Missing\n0 axis 2 1 0.5\n0 joystick remove Nobody\n");
  engine.frame(0.1);
  // All three commands are due in the same frame, so one failing must not keep the later ones from
  // being tried.
  EXPECT_EQ(Input::system().failureCount(), 3);
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "t.input:1: click: no active UI element is named 'Missing'"));
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "t.input:2: there is no controller 2"));
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "t.input:3: no connected controller is named 'Nobody'"));
}

}  // namespace
