/*
 * Reads the arguments from left to right into an options structure and stops at the first error.
 * Options read before the error stay in the result, so a caller must look at error before using
 * them. Asking for help does not end the scan, so a bad argument after --help is still reported as
 * an error.
 */
#include "apps/balsa-flightlab/FlightLabOptions.h"

#include <optional>

#include "engine/core/TextFormat.h"

namespace balsa::flightlab {

FlightLabParse parseFlightLabCommandLine(const std::vector<std::string>& args) {
  FlightLabParse out;
  FlightLabOptions& o = out.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i past the argument it returns, so the loop does not read it again as an option. The
    // name a refers to the element, not the index, and still names the option afterwards.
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
        // main casts this number straight to the stick mode type, so the range has to be enforced
        // here.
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
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused along with zero and negatives.
        if (!s || !(*s > 0))
          out.error = "--seconds must be a positive number, not '" + *v + "'";
        else
          o.seconds = *s;
      }
    } else if (a == "--telemetry") {
      if (const std::string* v = value()) o.telemetryFile = *v;
    } else if (a == "--data-dir") {
      if (const std::string* v = value()) o.dataDir = *v;
    } else {
      out.error = "unknown option '" + a + "'";
    }
    if (!out.error.empty()) return out;
  }
  // Checked after the loop because options may come in any order; --help lifts the requirement.
  if (!o.help && o.aircraft.empty()) out.error = "--aircraft KEY is required";
  return out;
}

std::string flightLabUsage() {
  return "usage: balsa-flightlab --aircraft KEY [--mode 1..4] [--input FILE] [--seconds S] [--telemetry FILE]\n"
         "                       [--data-dir DIR]\n"
         "  Flies one aircraft headless from the origin of a flat field through the game's stick path.\n"
         "  Without --input it takes off and climbs out: full throttle, half up-elevator from 3 s until the\n"
         "  nose is up, then a steady 20 degree climb.\n";
}

}  // namespace balsa::flightlab
