#pragma once
// One record of data/aircraft.json: what kind of airframe an aircraft is and the numbers that make it
// that aircraft. Sizes are metres, masses kilograms, forces newtons, angles degrees, speeds km/h, all
// of the RC model as flown (data/aircraft-format.md describes every field).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace content {

class DataRecord;

struct AircraftRecord {
  // clang-format off
  enum class Archetype {
    PropLowWing, PropMidWing, PropHighWing, Biplane, Triplane, TwinProp, MultiProp, JetFighter,
    JetTrainer, JetAirliner, JetBomber, DeltaJet, FlyingWing, VtolJet, TailSitter, Glider,
    MotorGlider, Foamie3d, FoamieWing, Floatplane, FlyingBoat, Canard, Scifi, Drone,
  };
  enum class WingPosition { Low, Mid, High, Shoulder, Parasol };
  enum class Planform { Rectangular, Tapered, Elliptical, Delta, Swept };
  enum class Tail { Conventional, TTail, VTail, TwinTail, TwinBoom, Canard, Tailless };
  enum class EngineKind { Glow, Gas, Electric, Turbine, Edf, Rocket, None };
  enum class GearLayout { Tricycle, Taildragger, Floats, Hull, Skids, Belly, TailSitter };
  enum class Marking {
    None, Raf, Rcaf, Usaaf, Usaf, Usn, Uscg, Luftwaffe, IronCross, Hinomaru, Soviet, Paf, Nasa,
    Racing, Airline,
  };
  // clang-format on

  struct Wing {
    WingPosition position = WingPosition::Mid;  // of the lowest wing when stacked
    float sweepDeg = 0.0f;                      // leading edge; negative is forward sweep
    float dihedralDeg = 0.0f;                   // each half; for the crossed pairs the half-angle
    float rootChordM = 0.25f;                   // at the centre line
    float tipChordM = 0.2f;                     // never 0
    Planform planform = Planform::Tapered;
    int count = 1;  // identical stacked (or crossed) wings
  };

  struct Engine {
    EngineKind kind = EngineKind::Electric;
    int count = 1;               // 0 only with EngineKind::None
    float thrustN = 10.0f;       // all engines together at full throttle
    float propDiameterM = 0.0f;  // each propeller; 0 for the kinds without one
    int propBlades = 0;          // 2 to 5; 0 without a propeller
  };

  struct Gear {
    GearLayout layout = GearLayout::Tricycle;
    bool retracts = false;  // only with Tricycle or Taildragger
  };

  struct Colors {
    eng::Color32 primary{255, 255, 255};
    eng::Color32 secondary{200, 16, 46};
    eng::Color32 trim{17, 17, 17};
  };

  std::string key;             // catalogue key
  std::string title;           // display name, UTF-8
  std::string family;          // menu family key ("packtrainer", ...)
  std::string aircraftFamily;  // AIRCRAFT_FAMILY member name
  Archetype archetype = Archetype::PropLowWing;
  bool scaleModel = false;  // "scale": a model of a full-size type; "model": an RC design of its own
  float wingspanM = 1.5f;
  float lengthM = 1.2f;
  float massKg = 2.0f;
  Wing wing;
  Tail tail = Tail::Conventional;
  Engine engine;
  float topSpeedKmh = 100.0f;
  Gear gear;
  int flapSteps = 0;  // 0 (no flaps) to 3
  bool smoke = false;
  float startAngleDeg = 0.0f;  // nose-up pitch resting on the gear
  Colors colors;
  Marking markings = Marking::None;

  // The record as data/aircraft.json holds it. Throws DataError naming the first missing, mistyped or
  // out-of-range field.
  static AircraftRecord read(const DataRecord& record);

  // True for engines that turn a propeller (glow, gas, electric with a diameter above 0).
  bool hasPropeller() const;
};

// The table as the game reads it: a bad record (or one whose key repeats an earlier one) is skipped
// with one problem line naming the source, the record (index and key) and the field, and the others
// still serve. Throws DataError, naming the source, for a file that is no table: not JSON, another
// format version, no "aircraft" list.
struct AircraftCatalogue {
  std::vector<AircraftRecord> records;
  std::vector<std::string> problems;
};
AircraftCatalogue readAircraftCatalogue(std::string_view jsonText, std::string_view sourceName);

// The whole table, every record sound: throws (DataError, a std::runtime_error) at the first problem
// readAircraftCatalogue would report, or for an unreadable file. For tools and tests.
std::vector<AircraftRecord> loadAircraftTable(const std::filesystem::path& path);
std::vector<AircraftRecord> parseAircraftTable(std::string_view jsonText, std::string_view sourceName);

// The record with that key, or nullptr.
const AircraftRecord* findAircraftRecord(const std::vector<AircraftRecord>& table, std::string_view key);

}  // namespace content
