// The flight lab's command line: the manoeuvre names, and what goes with them.

#include "apps/balsa-flightlab/FlightLabOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/balsa-flightlab/ManeuverFigures.h"

namespace {

using balsa::flightlab::parseFlightLabCommandLine;

struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string maneuver;  // parsed, when there is no error
  // When true, only the refusal is checked and `maneuver` is ignored.
  bool error;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FlightLabOptionsTest : public ::testing::TestWithParam<Case> {};

TEST_P(FlightLabOptionsTest, ParsesTheManeuver) {
  const Case& c = GetParam();
  const auto parsed = parseFlightLabCommandLine(c.args);
  // Compares both ways: a bad line that is accepted fails as much as a good one refused, and the
  // parser's message is shown for the latter.
  EXPECT_EQ(!parsed.error.empty(), c.error) << parsed.error;
  if (!c.error) {
    EXPECT_EQ(parsed.options.maneuver, c.maneuver);
  }
}

// Row names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, FlightLabOptionsTest,
    ::testing::Values(Case{"NoManeuver", {"--aircraft", "votec351"}, "", false},
                      Case{"Loop", {"--aircraft", "votec351", "--maneuver", "loop"}, "loop", false},
                      Case{"TakeOff", {"--maneuver", "takeoff", "--aircraft", "f15"}, "takeoff", false},
                      Case{"Unknown", {"--aircraft", "votec351", "--maneuver", "spin"}, "", true},
                      Case{"CaseMatters", {"--aircraft", "votec351", "--maneuver", "Loop"}, "", true},
                      Case{"Missing", {"--aircraft", "votec351", "--maneuver"}, "", true},
                      Case{"NotWithScriptedSticks", {"--aircraft", "a", "--maneuver", "land", "--input", "f"}, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ManeuverNamesTest, EveryManeuverIsFoundByItsName) {
  // The round trip also catches two manoeuvres sharing a name, since the lookup could return only
  // one of them.
  for (auto m : balsa::flightlab::kManeuvers) {
    const auto found = balsa::flightlab::maneuverFromName(balsa::flightlab::maneuverName(m));
    // Stops here on a failed lookup, because the next line dereferences the optional.
    ASSERT_TRUE(found.has_value()) << balsa::flightlab::maneuverName(m);
    EXPECT_EQ(*found, m);
  }
  EXPECT_FALSE(balsa::flightlab::maneuverFromName("").has_value());
}

}  // namespace
