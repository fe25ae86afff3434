/*
 * Checks balsa::parseCommandLine from two sides: a table of argument lists that must either parse
 * or fail with a given piece of message, and single tests that read the parsed values back from
 * the result's options. The table runs through one parameterised test that looks only at the error
 * string, so a wrong value in an accepted row would go unnoticed there; the tests after it cover
 * the values. Throughout, an empty error string means that parsing succeeded.
 */
#include "apps/balsa/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
  std::vector<std::string> args;
  bool ok;
  // Needed in a failing row: searching for an empty fragment finds it at position 0, so such a row
  // would pass even if no error was reported. Rows that parse leave it empty, and it is not read
  // for them.
  std::string errorFragment;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// A failing row then prints as a command line, such as "balsa --frames ten".
void PrintTo(const Case& c, std::ostream* os) {
  *os << "balsa";
  for (const auto& a : c.args) *os << ' ' << a;
}

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, ParsesOrNamesTheFault) {
  balsa::ParseResult r = balsa::parseCommandLine(GetParam().args);
  if (GetParam().ok) {
    EXPECT_TRUE(r.error.empty()) << r.error;
  } else {
    // Matching a fragment leaves the rest of the message free to change.
    EXPECT_NE(r.error.find(GetParam().errorFragment), std::string::npos) << r.error;
  }
}

// Several rows sit on the edge of a range. The seed 4294967296 is 2^32, one more than 32 unsigned
// bits hold. Sizes 1X16384 and 1280x16385 put the largest side at 16384, and 0x720 shows that a
// side of 0 is refused. The first of them also shows that a capital X separates the sides.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineTest,
    ::testing::Values(Case{{}, true, ""}, Case{{"--headless", "--frames", "10"}, true, ""},
                      Case{{"--seconds", "2.5", "--fixed-frame-rate", "60", "--seed", "42"}, true, ""},
                      Case{{"--data-dir", "/tmp/x", "--scene", "MENU_SCENE"}, true, ""},
                      Case{{"--no-such-option"}, false, "unknown option --no-such-option"},
                      Case{{"--frames"}, false, "--frames needs"}, Case{{"--frames", "-1"}, false, "not a frame count"},
                      Case{{"--frames", "ten"}, false, "not a frame count"},
                      Case{{"--seconds", "abc"}, false, "not a number of seconds"},
                      Case{{"--fixed-frame-rate", "0"}, false, "above 0"},
                      Case{{"--seed", "4294967296"}, false, "not a seed"}, Case{{"--data-dir", ""}, false, "needs"},
                      Case{{"--screenshot", "0", "shot.png"}, true, ""},
                      Case{{"--screenshot", "2.5"}, false, "--screenshot needs a file"},
                      Case{{"--screenshot", "-1", "shot.png"}, false, "not a time in seconds"},
                      Case{{"--screenshot", "soon", "shot.png"}, false, "not a time in seconds"},
                      Case{{"--input", "run.input", "--size", "2400x1080"}, true, ""},
                      Case{{"--size", "1X16384"}, true, ""}, Case{{"--input"}, false, "--input needs"},
                      Case{{"--input", ""}, false, "--input needs"}, Case{{"--size", "0x720"}, false, "not a size WxH"},
                      Case{{"--size", "1280x16385"}, false, "not a size WxH"},
                      Case{{"--size", "1280"}, false, "not a size WxH"},
                      Case{{"--size", "axb"}, false, "not a size WxH"}, Case{{"--size"}, false, "--size needs"},
                      Case{{"--device", "mobile"}, true, ""}, Case{{"--device", "desktop"}, true, ""},
                      Case{{"--device", "tablet"}, false, "not a device (mobile or desktop)"},
                      Case{{"--device"}, false, "--device needs"},
                      Case{{"--ads", "no-fill", "--consent", "refuse", "--signin", "fail"}, true, ""},
                      Case{{"--ads", "sometimes"}, false, "'sometimes' is not a mode (fill, no-fill, fail-open or slow)"},
                      Case{{"--consent", "yes"}, false, "not a mode (ask, not-required, refuse or fail)"},
                      Case{{"--signin", "later"}, false, "not a mode (ok or fail)"},
                      Case{{"--ads"}, false, "--ads needs a mode"},
                      Case{{"--telemetry", "run.csv", "--autopilot"}, true, ""},
                      Case{{"--telemetry"}, false, "--telemetry needs"}, Case{{"--telemetry", ""}, false, "--telemetry needs"}));

TEST(CommandLine, DeviceIsMobileUnlessAskedForDesktop) {
  EXPECT_FALSE(balsa::parseCommandLine({}).options.desktop);
  EXPECT_FALSE(balsa::parseCommandLine({"--device", "mobile"}).options.desktop);
  EXPECT_TRUE(balsa::parseCommandLine({"--device", "desktop"}).options.desktop);
}

TEST(CommandLine, TheCaptureToolOnlyWhenAskedFor) {
  // The scene alone must leave capture off, so the same scene is parsed with and without the flag.
  EXPECT_FALSE(balsa::parseCommandLine({"--scene", "MENU_SCENE"}).options.capture);
  EXPECT_TRUE(balsa::parseCommandLine({"--scene", "MENU_SCENE", "--capture"}).options.capture);
  EXPECT_NE(balsa::usageText().find("--capture"), std::string::npos);
}

TEST(CommandLine, ValuesLandInOptions) {
  // Options with and without a value are mixed: --headless takes none, so --data-dir right after
  // it must be read as the next option.
  auto r = balsa::parseCommandLine({"--headless", "--data-dir", "D", "--frames", "7", "--seconds", "1.5",
                                    "--fixed-frame-rate", "50", "--seed", "9", "--scene", "S"});
  ASSERT_TRUE(r.error.empty());
  const balsa::Options& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "D");
  EXPECT_EQ(o.frames, 7);
  EXPECT_DOUBLE_EQ(o.seconds, 1.5);
  EXPECT_DOUBLE_EQ(o.fixedFrameRate, 50);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_EQ(o.scene, "S");
  // Options that were not given keep values no accepted argument produces: the time is negative
  // because 0 is a valid screenshot time, and the width is 0, which --size refuses.
  EXPECT_LT(o.screenshotTime, 0);
  EXPECT_TRUE(o.inputFile.empty());
  EXPECT_EQ(o.screenWidth, 0);
}

TEST(CommandLine, ScreenshotTakesATimeAndAFile) {
  // --frames follows to show that the parser steps over both values of --screenshot before it
  // reads the next option.
  auto r = balsa::parseCommandLine({"--screenshot", "1.25", "out/shot.png", "--frames", "3"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_DOUBLE_EQ(r.options.screenshotTime, 1.25);
  EXPECT_EQ(r.options.screenshotFile, "out/shot.png");
  EXPECT_EQ(r.options.frames, 3);
}

TEST(CommandLine, InputFileAndSizeLandInOptions) {
  auto r = balsa::parseCommandLine({"--input", "menu.input", "--size", "2400x1080"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.options.inputFile, "menu.input");
  EXPECT_EQ(r.options.screenWidth, 2400);
  EXPECT_EQ(r.options.screenHeight, 1080);
}

TEST(CommandLine, StandInModesLandInOptions) {
  auto r = balsa::parseCommandLine({"--ads", "fail-open", "--consent", "not-required", "--signin", "ok"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.options.adsMode, "fail-open");
  EXPECT_EQ(r.options.consentMode, "not-required");
  EXPECT_EQ(r.options.signInMode, "ok");
  // An omitted mode stays empty instead of being filled in with a mode name.
  EXPECT_TRUE(balsa::parseCommandLine({}).options.adsMode.empty()) << "the stand-ins' defaults";
}

TEST(CommandLine, TelemetryAndAutopilotLandInOptions) {
  EXPECT_FALSE(balsa::parseCommandLine({}).options.autopilot);
  EXPECT_TRUE(balsa::parseCommandLine({}).options.telemetryFile.empty());
  auto r = balsa::parseCommandLine({"--autopilot", "--telemetry", "out/flight.csv"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_TRUE(r.options.autopilot);
  EXPECT_EQ(r.options.telemetryFile, "out/flight.csv");
}

}  // namespace
