// Every aircraft model flown through the flight lab on its flat field, as a fresh player flies it:
// standing at idle it stays put; the standard take-off (full throttle, half up-elevator from 3 s)
// leaves the ground within 20 s and climbs through 30 m within 40 s, alive; a full-power dive into
// the ground breaks it into its debris. The sanitizer build flies one aircraft of every airframe and
// gear layout (BALSA_REDUCED_FLEET).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "apps/balsa-flightlab/FlightLab.h"
#include "content/Content.h"
#include "content/aircraft/AircraftRecord.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/aircraft/VXAircraftParts.h"
#include "game/flight/AirplaneWheel.h"

namespace {

using balsa::flightlab::FlightLab;
using balsa::flightlab::TelemetryRow;
using balsa::flightlab::TransmitterSticks;

std::vector<std::string> fleet() {
  const auto table = content::loadAircraftTable(std::filesystem::path(BALSA_SOURCE_DATA_DIR) / "aircraft.json");
  std::vector<std::string> keys;
#ifdef BALSA_REDUCED_FLEET
  std::set<std::pair<int, int>> kinds;
  for (const auto& s : table)
    if (kinds.emplace(static_cast<int>(s.archetype), static_cast<int>(s.gear.layout)).second || s.key == "votec351")
      keys.push_back(s.key);
#else
  for (const auto& s : table) keys.push_back(s.key);
#endif
  return keys;
}

class FleetTest : public ::testing::TestWithParam<std::string> {
 protected:
  FleetTest() : engine(config()) {
    eng::log::setMinLevel(eng::log::Level::Warning);
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);
    content::registerAll(engine);
    lab = std::make_unique<FlightLab>(engine);
    std::string why;
    spawned = lab->spawn(GetParam(), &why);
    EXPECT_TRUE(spawned) << why;
  }
  ~FleetTest() override { eng::log::setMinLevel(eng::log::Level::Info); }

  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.streamingAssetsDir = BALSA_SOURCE_DATA_DIR;
    return c;
  }

  VXAeromodelo& plane() const { return *lab->aircraft(); }

  bool anyWheelGrounded() const {
    for (auto* w : plane().gameObject().getComponentsInChildren<Ventrix::AirplaneWheel>())
      if (w->grounded) return true;
    return false;
  }
  bool allWheelsGrounded() const {
    for (auto* w : plane().gameObject().getComponentsInChildren<Ventrix::AirplaneWheel>())
      if (!w->grounded) return false;
    return true;
  }

  TelemetryRow fly(const TransmitterSticks& sticks) {
    lab->hold(sticks);
    lab->step();
    return lab->telemetry();
  }

  // The standard take-off until the aircraft passes `metres`, or the time runs out; the time it
  // passed them (negative when it did not) and when it first left the ground.
  struct Climb {
    double leftGround = -1;
    double passed = -1;
    bool aliveThroughout = true;
  };
  Climb climbTo(float metres, double limit, bool climbOut = false) {
    Climb c;
    float resting = 0;
    TelemetryRow r = lab->telemetry();
    while (lab->time() < limit) {
      r = fly(climbOut ? FlightLab::climbOut(lab->time(), r.pitch) : FlightLab::standardTakeOff(lab->time()));
      if (r.time < 1) resting = r.altitude;
      if (!r.alive) {
        c.aliveThroughout = false;
        return c;
      }
      if (c.leftGround < 0 && !anyWheelGrounded() && r.altitude > resting + 1) c.leftGround = r.time;
      if (r.altitude > metres) {
        c.passed = r.time;
        return c;
      }
    }
    return c;
  }

  // The nose's angle to the horizon in the plane it flies in, -180..180 degrees: past -90 it points
  // back under the aircraft.
  float noseElevation() const {
    const eng::Transform& t = plane().transform();
    const eng::Vector3 f = t.forward();
    const float along = std::sqrt(f.x * f.x + f.z * f.z);
    return std::atan2(f.y, t.up().y >= 0 ? along : -along) * eng::math::kRad2Deg;
  }

  eng::Engine engine;
  std::unique_ptr<FlightLab> lab;
  bool spawned = false;
};

TEST_P(FleetTest, AtZeroThrottleItStaysPut) {
  ASSERT_TRUE(spawned);
  TransmitterSticks idle;  // throttle stick down, the rest centred
  for (int i = 0; i < 100; ++i) fly(idle);
  const eng::Vector3 settled = plane().transform().position();
  TelemetryRow r;
  for (int i = 0; i < 400; ++i) r = fly(idle);
  EXPECT_LT(eng::Vector3::distance(plane().transform().position(), settled), 0.05f);
  EXPECT_LT(r.velocity.magnitude(), 0.05f);
  EXPECT_EQ(r.throttle, 0);
  EXPECT_TRUE(r.alive);
  EXPECT_TRUE(allWheelsGrounded());
}

TEST_P(FleetTest, TakesOffWithin20SecondsAndClimbsThrough30MetresWithin40) {
  ASSERT_TRUE(spawned);
  const Climb c = climbTo(30, 40);
  EXPECT_TRUE(c.aliveThroughout) << "crashed at " << lab->time() << " s";
  EXPECT_GE(c.leftGround, 0) << "never left the ground";
  EXPECT_LE(c.leftGround, 20);
  EXPECT_GE(c.passed, 0) << "reached only " << lab->altitude() << " m";
}

TEST_P(FleetTest, AFullPowerDiveIntoTheGroundBreaksItUp) {
  ASSERT_TRUE(spawned);
  // High enough for every model to dive well past the crash speed.
  const Climb c = climbTo(60, 70, true);
  ASSERT_GE(c.passed, 0) << "reached only " << lab->altitude() << " m";
  const double diveStart = lab->time();
  TransmitterSticks dive;
  dive.throttle = 1;
  float impact = 0;
  while (plane().isAlive && lab->time() < diveStart + 30) {
    // Push over, then hold the nose 80 degrees down.
    dive.elevator = std::clamp((noseElevation() + 80) * 0.05f, -1.0f, 1.0f);
    impact = plane().getComponent<eng::Rigidbody>()->velocity().magnitude();
    fly(dive);
  }
  ASSERT_FALSE(plane().isAlive) << "still flying " << lab->time() - diveStart << " s into the dive";
  EXPECT_GT(impact, 35);
  EXPECT_TRUE(plane().getComponent<eng::Rigidbody>()->isKinematic());
  EXPECT_FALSE(plane().gameObject().getComponentInChildren<VXAircraftParts>(true)->gameObject().activeSelf());
  ASSERT_TRUE(plane().destruction);
  EXPECT_TRUE(plane().destruction->activeSelf());
  // The pieces fly on their own, each with its body.
  EXPECT_TRUE(plane().destruction->getComponentsInChildren<eng::MeshCollider>(true).empty());
  int pieces = 0;
  for (eng::Rigidbody* rb : eng::findObjectsOfType<eng::Rigidbody>())
    if (rb->gameObject().name().rfind("Debris", 0) == 0) ++pieces;
  EXPECT_GE(pieces, 3);
  EXPECT_TRUE(plane().centerOfGravity->parent()->gameObject().name().rfind("Debris", 0) == 0);
}

INSTANTIATE_TEST_SUITE_P(Aircraft, FleetTest, ::testing::ValuesIn(fleet()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
