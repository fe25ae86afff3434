#pragma once
// One record of data/aircraft.json: what kind of airframe an aircraft is and the numbers that make it
// that aircraft. Sizes are metres, masses kilograms, forces newtons, angles degrees, speeds km/h, all
// of the RC model as flown (data/aircraft-format.md describes every field).

#include <array>
#include <filesystem>
#include <optional>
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
  // The fuselage's outline family, each with its own side and plan outline.
  enum class FuselageStyle {
    Warbird, Sport, Cabin, Profile, Jet, JetNoseIntake, JetWide, Airliner, Transport, Slender, Glider,
    Hull, Pod, Shuttle, XWing, YWing, Drone, CanardBody,
  };
  // Where the engines sit on the airframe.
  enum class EnginePlacement {
    NoseTractor, WingTractors, BoomTractors, TailPusher, PodPusher, JetTail, JetPods, JetWingTips,
    JetTopPods, JetRearPods, XWingEngines, YWingEngines, Rockets, None,
  };
  // clang-format on
  // What stands on a tailless airframe: nothing, fins on the wing tips, one fin without a rudder, or
  // one big fin with a rudder.
  enum class TaillessFin { None, Winglets, Centre, Rudder };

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

  // What sets one type's airframe apart from what its archetype, wing, tail and engines make of it.
  // Every field may be left out of the data; these defaults are then the archetype's habit.
  struct Shape {
    std::optional<FuselageStyle> fuselageStyle;      // instead of the archetype's
    std::optional<EnginePlacement> enginePlacement;  // instead of the archetype's
    bool radialCowling = false;                      // a big round cowling at a propelled nose
    std::optional<float> radiusOfLength;             // the fuselage's radius, share of lengthM
    std::optional<float> fuselageEndShare;  // a short central pod ends this share of lengthM ahead of the tail
    // A raised top (a double deck, a hump, a cargo bulge): the outline gains `keys` (t from nose 0 to
    // tail 1, half-width, height above and depth below the thrust line, in fuselage radii), then is
    // at least `top` radii high from `from` to `to`.
    struct UpperDeck {
      float from = 0.0f;
      float to = 0.0f;
      float top = 1.0f;
      std::vector<std::array<float, 4>> keys;
    };
    std::optional<UpperDeck> upperDeck;
    // A leading-edge extension (glove, strake) of the main wing: it reaches `length` (share of
    // lengthM) ahead of the leading edge at the root and ends at `span` (share of the half span).
    struct Strake {
      float span = 0.0f;
      float length = 0.0f;
    };
    std::optional<Strake> strake;
    // The main wing's thickness at root and tip, shares of the chord, instead of the archetype's.
    struct WingThickness {
      float root = 0.1f;
      float tip = 0.1f;
    };
    std::optional<WingThickness> wingThickness;
    bool crossedWings = false;                 // wing.count 2: one pair falling, one rising
    std::optional<float> tailplaneSpanShare;   // tailplane half span, share of the wing's half span
    struct VTail {
      float dihedralDeg = 40.0f;  // of each surface; negative for an inverted V
      float sweepDeg = 10.0f;     // at least
      bool ventralFin = false;    // a fin with a rudder under it
    };
    VTail vTail;
    float finCantDeg = 8.0f;  // outward lean of a jet's twin fins, degrees
    // On a tailless airframe; by default winglets on the foam and flying wings, a rudder fin on the
    // delta jets and nothing on the others.
    struct Fin {
      TaillessFin kind = TaillessFin::None;
      float heightShare = 0.2f;  // of a rudder fin, share of lengthM
      float rootShare = 0.33f;   // its root chord, share of lengthM
      float sweepDeg = 55.0f;
    };
    std::optional<Fin> taillessFin;
    // The side intakes of the jets that breathe through them.
    struct Intakes {
      bool fitted = true;
      float widthScale = 1.0f;  // of the usual size
      float heightScale = 1.0f;
    };
    Intakes intakes;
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
  Shape shape;  // "shape", optional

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
