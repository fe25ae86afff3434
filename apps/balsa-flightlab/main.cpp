// balsa-flightlab: flies one aircraft headless on a flat field through the game's own stick path and
// writes its telemetry, or lets the closed-loop pilot fly a manoeuvre and prints its figures. Exit
// status 0 after a clean run, 1 when the aircraft or a file cannot be used, a scripted step fails or
// the manoeuvre could not be flown, 2 for a bad command line.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "apps/balsa-flightlab/FlightLab.h"
#include "apps/balsa-flightlab/FlightLabOptions.h"
#include "apps/balsa-flightlab/ManeuverPilot.h"
#include "apps/balsa-flightlab/TelemetryWriter.h"
#include "content/Content.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/backends/ScriptedInput.h"
#include "engine/scene/Engine.h"

using namespace balsa::flightlab;

// Everything that can be rejected cheaply, the options and the input script, is checked before the
// engine is built. After that the run takes one of two paths, the closed-loop manoeuvre or the
// plain stepping loop, and each shuts the engine down before it prints its result.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const FlightLabParse parsed = parseFlightLabCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "balsa-flightlab: %s\n%s", parsed.error.c_str(), flightLabUsage().c_str());
    return 2;
  }
  const FlightLabOptions& opt = parsed.options;
  if (opt.help) {
    std::fputs(flightLabUsage().c_str(), stdout);
    return 0;
  }
  // Parsed here but handed to the input system only after the aircraft has spawned; a script that
  // does not parse counts as a bad command line, hence status 2.
  eng::ScriptedInput::ParseResult script;
  if (!opt.inputFile.empty()) {
    script = eng::ScriptedInput::parseFile(opt.inputFile);
    if (!script.ok()) {
      std::fprintf(stderr, "balsa-flightlab: %s\n", script.error.c_str());
      return 2;
    }
  }

  eng::EngineConfig config;
  // The assets folder is set in every run, while the data folder is overridden only when the
  // options name one.
  config.streamingAssetsDir = eng::Paths::defaults().streamingAssetsDir;
  if (!opt.dataDir.empty()) {
    eng::Paths paths = eng::Paths::defaults();
    paths.dataDir = opt.dataDir;
    if (!paths.prepare()) {
      std::fprintf(stderr, "balsa-flightlab: cannot use the data folder %s\n", opt.dataDir.c_str());
      return 1;
    }
    config.dataDir = paths.dataDir;
  }
  eng::Engine engine(config);
  eng::AudioSystem::Options audio;
  // The null backend lets the run go ahead on a machine without a sound device.
  audio.backend = eng::AudioSystem::Backend::Null;
  eng::AudioSystem::install(engine, audio);
  content::registerAll(engine);

  // The cast does no range check, so the option parser has to deliver a valid stick mode.
  FlightLab lab(engine, static_cast<VX_STATICS::JOYSTICK_MODE>(opt.mode));
  std::string why;
  if (!lab.spawn(opt.aircraft, &why)) {
    std::fprintf(stderr, "balsa-flightlab: %s\n", why.c_str());
    return 1;
  }
  const bool scripted = !opt.inputFile.empty();
  if (scripted) {
    // The commands are moved out, so script must not be read for them after this line.
    eng::Input::system().addBackend(std::make_unique<eng::ScriptedInput>(std::move(script.commands), opt.inputFile));
    lab.followScriptedSticks();
  }
  TelemetryWriter telemetry;
  // Without a file name the writer stays unopened, yet the write and close calls below still run
  // on it.
  if (!opt.telemetryFile.empty() && !telemetry.open(opt.telemetryFile, &why)) {
    std::fprintf(stderr, "balsa-flightlab: %s\n", why.c_str());
    return 1;
  }

  if (!opt.maneuver.empty()) {
    ManeuverPilot pilot(lab);
    // The pilot calls this after each fixed step; the capture is by reference, so telemetry has to
    // outlive the flight.
    pilot.onStep = [&](const TelemetryRow& row) { telemetry.write(row); };
    // The name is dereferenced unchecked and must therefore have been validated by the parser.
    const ManeuverFigures figures = pilot.fly(*maneuverFromName(opt.maneuver));
    engine.shutdown();
    std::printf("balsa-flightlab: %s %s\n", opt.aircraft.c_str(), figures.format().c_str());
    // Closing is where incomplete output shows up, so its result overrides even a flown manoeuvre.
    if (!telemetry.close()) {
      std::fprintf(stderr, "balsa-flightlab: the telemetry could not be written completely\n");
      return 1;
    }
    return figures.flown ? 0 : 1;
  }

  // Rounds to the nearest whole step and flies at least one; with a step of 0.02 s, 10 s would
  // make 500.
  const long steps = std::max(1L, std::lround(opt.seconds / FlightLab::kStep));
  float highest = 0;
  long ran = 0;
  for (; ran < steps && !engine.quitRequested(); ++ran) {
    // The sticks are set before the step that uses them, from the pitch left by the previous step.
    // A scripted run skips this, or the climb-out would compete with the script.
    if (!scripted) lab.hold(FlightLab::climbOut(lab.time(), lab.telemetry().pitch));
    lab.step();
    const TelemetryRow row = lab.telemetry();
    highest = std::max(highest, row.altitude);
    telemetry.write(row);
  }
  // The last row and the failure count are read while the engine is still running.
  const TelemetryRow last = lab.telemetry();
  const int inputFailures = scripted ? eng::Input::system().failureCount() : 0;
  engine.shutdown();
  // The time comes from the steps actually run, so a run cut short by a quit request reports its
  // true length.
  std::printf("balsa-flightlab: %s flew %.2f s: highest %.1f m, now %.1f m at %.1f units/s, %s\n", opt.aircraft.c_str(),
              static_cast<double>(ran) * FlightLab::kStep, static_cast<double>(highest),
              static_cast<double>(last.altitude), static_cast<double>(last.speed), last.alive ? "alive" : "crashed");
  // Both checks run before returning, so one failure does not hide the message of the other.
  int status = 0;
  if (!telemetry.close()) {
    std::fprintf(stderr, "balsa-flightlab: the telemetry could not be written completely\n");
    status = 1;
  }
  if (inputFailures > 0) {
    std::fprintf(stderr, "balsa-flightlab: %d scripted input steps failed\n", inputFailures);
    status = 1;
  }
  return status;
}
