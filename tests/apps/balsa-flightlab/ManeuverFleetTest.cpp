// Every aircraft flown by the flight lab's closed-loop pilot through every manoeuvre, with what RC
// models do as the pass rule, in ranges for each kind of aircraft (model scale: metres, km/h; rates in
// game seconds):
// - take-off: off the ground within 20 s on a short roll; hands off at full power it never loses
//   height, and a trainer climbs gently (or holds its height);
// - climb: the lab's climb-out settles on its 20 degrees when the power allows;
// - loop: the path follows the nose (no tumbling), comes round roughly round, exits near its entry
//   height, as wide as its kind loops;
// - roll: one turn at its kind's rate without falling out of the sky;
// - stall: the speed falls, the nose drops though the stick is held back, height is lost, and it flies
//   again soon after the stick is released;
// - glide: the closed throttle never gains energy and glides at its kind's ratio;
// - land: it touches down, rolls out (or slides, on a belly or skids) and stops within a few tens of
//   metres, upright.
// Each aircraft and manoeuvre is its own test, so that they run side by side. The sanitizer build
// flies the first aircraft of every menu family and the tutorial's (BALSA_REDUCED_FLEET).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "apps/balsa-flightlab/FlightLab.h"
#include "apps/balsa-flightlab/ManeuverPilot.h"
#include "content/Content.h"
#include "content/aircraft/AircraftRecord.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "game/flight/AirplaneAerodynamics.h"

namespace {

using balsa::flightlab::FlightLab;
using balsa::flightlab::Maneuver;
using balsa::flightlab::ManeuverFigures;
using balsa::flightlab::ManeuverPilot;
using Archetype = content::AircraftRecord::Archetype;

struct Range {
  float lo, hi;
};

// What one kind of aircraft does; figures outside these ranges are faults.
struct Kind {
  const char* name;
  Range loopDiameter;   // m
  Range rollRate;       // degrees per second
  float rollHeightLoss; // m, at most, in one turn with the elevator centred
  Range glideRatio;
  Range handsOffClimb;  // degrees, path angle hands off at full power after the take-off
  Range climbAngle;     // degrees, the lab's 20 degree climb-out
  float landingRoll;    // m, at most
  bool landsOnItsWheels;  // rests upright after the landing (the tail sitter stands on its tail)
};

// clang-format off
const Kind kTrainer    {"trainer",     {12, 40},  {40, 90},  10, {6, 12},  {0, 15}, {12, 22}, 60, true};
const Kind kGlider     {"glider",      {10, 45},  {25, 130}, 15, {15, 30}, {0, 20}, {12, 22}, 60, true};
const Kind kThreeD     {"3D/biplane",  {10, 55},  {90, 260}, 10, {2, 12},  {0, 25}, {18, 22}, 60, true};
const Kind kSport      {"sport/scale", {20, 90},  {40, 180}, 15, {5, 14},  {0, 25}, {12, 22}, 60, true};
const Kind kJet        {"jet",         {25, 110}, {60, 160}, 15, {6, 16},  {0, 25}, {18, 22}, 90, true};
const Kind kHeavy      {"heavy",       {40, 180}, {15, 70},  30, {8, 20},  {0, 25}, {18, 22}, 90, true};
const Kind kTailSitter {"tail sitter", {10, 60},  {60, 200}, 10, {2, 12},  {0, 90}, {18, 90}, 60, false};
// clang-format on

const Kind& kindOf(const content::AircraftRecord& s) {
  const float thrustToWeight = s.engine.thrustN / (s.massKg * 9.81f);
  switch (s.archetype) {
    case Archetype::TailSitter: return kTailSitter;
    case Archetype::JetAirliner:
    case Archetype::JetBomber:
    case Archetype::MultiProp: return kHeavy;
    case Archetype::Glider:
    case Archetype::MotorGlider:
    case Archetype::Drone: return kGlider;
    case Archetype::JetFighter:
    case Archetype::JetTrainer:
    case Archetype::DeltaJet:
    case Archetype::VtolJet:
    case Archetype::Scifi: return kJet;
    default: break;
  }
  if (s.archetype == Archetype::FoamieWing && s.family == "packglider") return kGlider;
  if (thrustToWeight >= 1.5f || s.archetype == Archetype::Foamie3d || s.archetype == Archetype::Biplane ||
      s.archetype == Archetype::Triplane)
    return kThreeD;
  if (s.family == "packtrainer" || s.archetype == Archetype::PropHighWing || s.archetype == Archetype::Floatplane ||
      s.archetype == Archetype::FlyingBoat)
    return kTrainer;
  return kSport;
}

const std::vector<content::AircraftRecord>& table() {
  static const auto records =
      content::loadAircraftTable(std::filesystem::path(BALSA_SOURCE_DATA_DIR) / "aircraft.json");
  return records;
}

const content::AircraftRecord& record(const std::string& key) { return *content::findAircraftRecord(table(), key); }

std::vector<std::string> fleet() {
  std::vector<std::string> keys;
#ifdef BALSA_REDUCED_FLEET
  // The first aircraft of every menu family, and the tutorial's.
  std::set<std::string> families;
  for (const auto& s : table())
    if (families.insert(s.family).second || s.key == "votec351") keys.push_back(s.key);
#else
  for (const auto& s : table()) keys.push_back(s.key);
#endif
  return keys;
}

struct Flight {
  std::string key;
  Maneuver maneuver;
};

std::vector<Flight> flights() {
  std::vector<Flight> out;
  for (const std::string& key : fleet())
    for (Maneuver m : balsa::flightlab::kManeuvers) out.push_back({key, m});
  return out;
}

// The lab with the game's content, and the pilot's figures.
class LabFixture {
 protected:
  LabFixture() : engine(config()) {
    eng::log::setMinLevel(eng::log::Level::Warning);
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);
    content::registerAll(engine);
    lab = std::make_unique<FlightLab>(engine);
  }
  ~LabFixture() { eng::log::setMinLevel(eng::log::Level::Info); }

  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.streamingAssetsDir = BALSA_SOURCE_DATA_DIR;
    return c;
  }

  // Flies the manoeuvre; it must be flown through, and the aircraft must be intact.
  ManeuverFigures fly(const std::string& key, Maneuver m, bool rotateFromTheStart = false) {
    EXPECT_TRUE(lab->spawn(key));
    ManeuverPilot pilot(*lab);
    pilot.rotateFromTheStart = rotateFromTheStart;
    const ManeuverFigures f = pilot.fly(m);
    EXPECT_TRUE(f.alive) << f.format();
    EXPECT_TRUE(f.flown) << f.format();
    return f;
  }

  // Every figure a rule reads must have been measured.
  static float figure(const ManeuverFigures& f, const char* name) {
    const auto v = f.get(name);
    EXPECT_TRUE(v.has_value()) << name << ": " << f.format();
    return v.value_or(std::nanf(""));
  }

  static void expectIn(const ManeuverFigures& f, const char* name, Range r) {
    const float v = figure(f, name);
    EXPECT_GE(v, r.lo) << name << ": " << f.format();
    EXPECT_LE(v, r.hi) << name << ": " << f.format();
  }

  eng::Engine engine;
  std::unique_ptr<FlightLab> lab;
};

class ManeuverFleetTest : public LabFixture, public ::testing::TestWithParam<Flight> {};
class AircraftFleetTest : public LabFixture, public ::testing::TestWithParam<std::string> {};

TEST_P(ManeuverFleetTest, FliesAsItsKindDoes) {
  const content::AircraftRecord& s = record(GetParam().key);
  const Kind& kind = kindOf(s);
  SCOPED_TRACE(kind.name);
  const ManeuverFigures f = fly(GetParam().key, GetParam().maneuver);
  switch (GetParam().maneuver) {
    case Maneuver::TakeOff:
      expectIn(f, "lift-off time", {0, 20});
      expectIn(f, "ground roll", {0, 40});
      expectIn(f, "hands-off lowest", {-2, 0});
      expectIn(f, "hands-off climb angle", kind.handsOffClimb);
      break;
    case Maneuver::Climb:
      // The lab's 20 degrees, held unless the power runs out near the wing's speed.
      expectIn(f, "climb angle", kind.climbAngle);
      if (s.engine.thrustN / (s.massKg * 9.81f) > 0.6f) expectIn(f, "climb angle", {18, kind.climbAngle.hi});
      break;
    case Maneuver::Loop: {
      const float diameter = figure(f, "diameter");
      expectIn(f, "diameter", kind.loopDiameter);
      expectIn(f, "nose to path", {0, 30});
      expectIn(f, "width", {0.5f * diameter, 1.3f * diameter});
      expectIn(f, "exit height change", {-0.35f * diameter, 0.35f * diameter});
      break;
    }
    case Maneuver::Roll:
      expectIn(f, "roll rate", kind.rollRate);
      expectIn(f, "height change", {-kind.rollHeightLoss, 5});
      break;
    case Maneuver::Stall:
      EXPECT_LT(figure(f, "slowest"), figure(f, "entry speed")) << f.format();
      expectIn(f, "nose drop", {10, 180});
      expectIn(f, "height lost", {1, 60});
      expectIn(f, "recovery time", {0, 10});
      break;
    case Maneuver::Glide:
      expectIn(f, "energy gain", {0, 0.05f});
      expectIn(f, "glide ratio", kind.glideRatio);
      break;
    case Maneuver::Land:
      expectIn(f, "landing roll", {0, kind.landingRoll});
      if (kind.landsOnItsWheels) expectIn(f, "upright", {1, 1});
      expectIn(f, "bounce", {0, 3});
      break;
  }
}

// Stick held back to the rotation attitude through the whole take-off roll: the nose comes up as
// soon as the elevator can lift it, and the tail, fins and nozzles keep off the runway (the gear's
// clearance at that attitude is checked on every model's geometry).
TEST_P(AircraftFleetTest, TakesOffWithTheNoseHeldUpFromTheStart) {
  const ManeuverFigures f = fly(GetParam(), Maneuver::TakeOff, true);
  expectIn(f, "lift-off time", {0, 20});
}

// In steady flight at full power the speed readouts read the real speed, not a number capped below it.
TEST_P(AircraftFleetTest, TheSpeedReadoutsReadTheRealSpeed) {
  fly(GetParam(), Maneuver::Roll);
  const Ventrix::AirplaneAerodynamics& aero = *lab->aircraft()->infos;
  EXPECT_LT(aero.mph, aero.maxMPH);
  EXPECT_NEAR(aero.mph, aero.speed * Ventrix::AirplaneAerodynamicsInterface::metersToMiles, 0.01f * aero.mph);
  EXPECT_NEAR(aero.KPH(), aero.mph * Ventrix::AirplaneAerodynamicsInterface::milesToKm, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Fleet, ManeuverFleetTest, ::testing::ValuesIn(flights()),
                         [](const ::testing::TestParamInfo<Flight>& info) {
                           return info.param.key + "_" + balsa::flightlab::maneuverName(info.param.maneuver);
                         });
INSTANTIATE_TEST_SUITE_P(Fleet, AircraftFleetTest, ::testing::ValuesIn(fleet()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
