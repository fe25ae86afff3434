/*
 * Collects the named figures of one manoeuvre, writes them out as a line of text, and converts
 * world quantities to model scale. Names are looked up by running through the manoeuvres and
 * comparing their printed names, so both directions share one table.
 */
#include "apps/balsa-flightlab/ManeuverFigures.h"

#include <cmath>

#include "engine/core/TextFormat.h"
#include "game/shell/VX_STATICS.h"

namespace balsa::flightlab {

const char* maneuverName(Maneuver m) {
  switch (m) {
    case Maneuver::TakeOff: return "takeoff";
    case Maneuver::Climb: return "climb";
    case Maneuver::Loop: return "loop";
    case Maneuver::Roll: return "roll";
    case Maneuver::Stall: return "stall";
    case Maneuver::Glide: return "glide";
    case Maneuver::Land: return "land";
  }
  // Reached only by a value outside the enum, as each enumerator returns above.
  return "?";
}

std::optional<Maneuver> maneuverFromName(std::string_view name) {
  for (Maneuver m : kManeuvers)
    if (name == maneuverName(m)) return m;
  return std::nullopt;
}

void ManeuverFigures::add(std::string name, float value, std::string unit) {
  figures.push_back({std::move(name), value, std::move(unit)});
}

// add does not look for duplicates; with two figures of one name, the first added is returned.
std::optional<float> ManeuverFigures::get(std::string_view name) const {
  for (const Figure& f : figures)
    if (f.name == name) return f.value;
  return std::nullopt;
}

std::string ManeuverFigures::format() const {
  std::string line = std::string(maneuverName(maneuver)) + ": " + (flown ? "flown" : "not flown") + ", " +
                     (alive ? "alive" : "crashed");
  if (!trouble.empty()) line += " (" + trouble + ")";
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const Figure& f = figures[i];
    line += (i == 0 ? "; " : ", ") + f.name + " " + eng::text::formatF(f.value, 1);
    if (!f.unit.empty()) line += " " + f.unit;
  }
  return line;
}

float modelMetres(float worldUnits) { return worldUnits / VX_STATICS::WORLD_METER; }

float modelMetresPerSecond(float worldUnitsPerSecond) {
  return worldUnitsPerSecond / std::sqrt(VX_STATICS::WORLD_METER);
}

// With a world metre of 3.33, 10 world units a second are 5.48 m/s at model scale, or 19.7 km/h.
float modelKmh(float worldUnitsPerSecond) { return 3.6f * modelMetresPerSecond(worldUnitsPerSecond); }

}  // namespace balsa::flightlab
