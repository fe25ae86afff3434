#pragma once
// The command line of balsa-flightlab:
//   --aircraft KEY      the catalogue key of the model to fly (required)
//   --mode 1..4         the transmitter stick mode (default 2)
//   --input FILE        scripted input (`stick left|right x y` lines move the on-screen sticks);
//                       without it the lab takes off and climbs out: full throttle from the start, half
//                       up-elevator from 3 s until the nose is up, then a steady 20 degree climb
//   --seconds S         simulated time (default 30)
//   --telemetry FILE    CSV telemetry, one row per fixed step
//   --data-dir DIR      the data folder (stored sensitivities, log); default: none, nothing is written
//   --maneuver NAME     the closed-loop pilot flies takeoff, climb, loop, roll, stall, glide or land and
//                       prints its figures (no --input then; --seconds is ignored)

#include <string>
#include <vector>

namespace balsa::flightlab {

struct FlightLabOptions {
  std::string aircraft;
  int mode = 2;
  std::string inputFile;
  double seconds = 30;
  std::string telemetryFile;
  std::string dataDir;
  std::string maneuver;  // empty: none
  bool help = false;
};

struct FlightLabParse {
  FlightLabOptions options;
  std::string error;  // non-empty: the command line is wrong (exit status 2)
};

FlightLabParse parseFlightLabCommandLine(const std::vector<std::string>& args);
std::string flightLabUsage();

}  // namespace balsa::flightlab
