/*
 * Turns the lab's argument list into options or a single error message, and holds the usage text.
 * Arguments are read from left to right up to the first bad one; rules that involve several
 * options are checked only when the whole list has been read.
 */
#include "apps/balsa-flightlab/FlightLabOptions.h"

#include <optional>

#include "apps/balsa-flightlab/ManeuverFigures.h"

#include "engine/core/TextFormat.h"

namespace balsa::flightlab {

FlightLabParse parseFlightLabCommandLine(const std::vector<std::string>& args) {
  FlightLabParse out;
  FlightLabOptions& o = out.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value, so the loop does not read it again as an option. The next argument
    // is taken as it stands, even when it starts with dashes. At the end of the list it sets the
    // error and returns null, which each caller tests before use.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        out.error = a + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--aircraft") {
      if (const std::string* v = value()) o.aircraft = *v;
    } else if (a == "--mode") {
      if (const std::string* v = value()) {
        const std::optional<int> mode = eng::text::parseInt(*v);
        if (!mode || *mode < 1 || *mode > 4)
          out.error = "--mode must be 1, 2, 3 or 4, not '" + *v + "'";
        else
          o.mode = *mode;
      }
    } else if (a == "--input") {
      if (const std::string* v = value()) o.inputFile = *v;
    } else if (a == "--seconds") {
      if (const std::string* v = value()) {
        const std::optional<double> s = eng::text::parseDouble(*v);
        // Written as !(*s > 0) because NaN fails every comparison: it is refused here, while *s <=
        // 0 would let it through.
        if (!s || !(*s > 0))
          out.error = "--seconds must be a positive number, not '" + *v + "'";
        else
          o.seconds = *s;
      }
    } else if (a == "--telemetry") {
      if (const std::string* v = value()) o.telemetryFile = *v;
    } else if (a == "--data-dir") {
      if (const std::string* v = value()) o.dataDir = *v;
    } else if (a == "--maneuver") {
      if (const std::string* v = value()) {
        // Only checks that the name is known; the option keeps the text, not the enum value.
        if (!maneuverFromName(*v))
          out.error = "--maneuver must be takeoff, climb, loop, roll, stall, glide or land, not '" + *v + "'";
        else
          o.maneuver = *v;
      }
    } else {
      out.error = "unknown option '" + a + "'";
    }
    if (!out.error.empty()) return out;
  }
  // Asking for help excuses a missing aircraft. When both of these last checks fail, the second
  // message replaces the first.
  if (!o.help && o.aircraft.empty()) out.error = "--aircraft KEY is required";
  if (!o.maneuver.empty() && !o.inputFile.empty()) out.error = "--maneuver flies by itself: drop --input";
  return out;
}

std::string flightLabUsage() {
  return "usage: balsa-flightlab --aircraft KEY [--mode 1..4] [--input FILE | --maneuver NAME] [--seconds S]\n"
         "                       [--telemetry FILE] [--data-dir DIR]\n"
         "  Flies one aircraft headless from the origin of a flat field through the game's stick path.\n"
         "  Without --input it takes off and climbs out: full throttle, half up-elevator from 3 s until the\n"
         "  nose is up, then a steady 20 degree climb.\n"
         "  --maneuver takeoff|climb|loop|roll|stall|glide|land: a closed-loop pilot flies the manoeuvre\n"
         "  from the standing start and prints its figures at model scale.\n";
}

}  // namespace balsa::flightlab
