#pragma once
// What the flight lab's pilot measures when it flies a manoeuvre: a list of named figures, converted
// back to the model's own scale the way a flying-field observer would see them. The world is the
// model scaled by the world metre (3.33 world units per metre) under the same gravity, so lengths are
// world units / 3.33 and speeds world units per second / sqrt(3.33); times and rates stay in game
// seconds, as the player sees them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace balsa::flightlab {

enum class Maneuver { TakeOff, Climb, Loop, Roll, Stall, Glide, Land };

inline constexpr Maneuver kManeuvers[] = {Maneuver::TakeOff, Maneuver::Climb, Maneuver::Loop, Maneuver::Roll,
                                          Maneuver::Stall,   Maneuver::Glide, Maneuver::Land};

// "takeoff", "climb", "loop", "roll", "stall", "glide", "land".
const char* maneuverName(Maneuver m);
std::optional<Maneuver> maneuverFromName(std::string_view name);

struct ManeuverFigures {
  struct Figure {
    std::string name;  // e.g. "diameter"
    float value = 0;
    std::string unit;  // e.g. "m"
  };

  Maneuver maneuver = Maneuver::TakeOff;
  bool flown = false;   // the pilot got through every step of the manoeuvre
  bool alive = true;    // the aircraft is intact at the end
  std::string trouble;  // what stopped the pilot, when not flown
  std::vector<Figure> figures;

  void add(std::string name, float value, std::string unit);
  // The figure's value; nullopt when the pilot did not get as far as measuring it.
  std::optional<float> get(std::string_view name) const;
  // One line: "loop: flown, alive; diameter 41.2 m, ...", or the trouble.
  std::string format() const;
};

// Model-scale conversions of world quantities.
float modelMetres(float worldUnits);
float modelKmh(float worldUnitsPerSecond);
float modelMetresPerSecond(float worldUnitsPerSecond);

}  // namespace balsa::flightlab
