#pragma once
// The options of the balsa executable.

#include <optional>
#include <string>
#include <vector>

namespace balsa {

struct Options {
  bool headless = false;
  std::string dataDir;        // empty: the default data folder
  long frames = -1;           // < 0: run until quit
  double seconds = -1;        // < 0: run until quit
  double fixedFrameRate = 0;  // 0: real clock
  std::optional<unsigned> seed;
  std::string scene;          // empty: the build's first scene; else loaded through "LoadingScene"
  bool desktop = false;       // --device desktop: the game presents itself as a desktop build
  double screenshotTime = -1;  // < 0: no screenshot (--screenshot T FILE, windowed only)
  std::string screenshotFile;
  std::string inputFile;      // empty: no scripted input
  bool capture = false;       // --capture: the fleet capture tool in the menu scene
  std::string telemetryFile;  // empty: no telemetry (--telemetry FILE)
  bool autopilot = false;     // --autopilot: the scripted pilot flies
  int screenWidth = 0;        // 0: the default screen size
  int screenHeight = 0;
  // How the stand-in SDKs answer (empty: their defaults); one of the modes each SDK lists.
  std::string adsMode;      // --ads fill|no-fill|fail-open|slow
  std::string consentMode;  // --consent ask|not-required|refuse|fail
  std::string signInMode;   // --signin ok|fail
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // non-empty: the command line is wrong (exit status 2)
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

}  // namespace balsa
