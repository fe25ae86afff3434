#include "content/aircraft/AircraftFlightTuning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace {

using content::AircraftFlightTuning;
using content::AircraftGeometry;
using content::AircraftRecord;

constexpr float g = AircraftFlightTuning::kGravity;

const std::vector<AircraftRecord>& table() {
  static const std::vector<AircraftRecord> specs =
      content::loadAircraftTable(std::filesystem::path(BALSA_SOURCE_DATA_DIR) / "aircraft.json");
  return specs;
}

TEST(AircraftFlightTuningTest, GameMassGrowsWithTheCubeRootOfTheModelsMass) {
  AircraftRecord s;
  s.massKg = 2;
  EXPECT_FLOAT_EQ(AircraftFlightTuning::gameMass(s), 700);
  s.massKg = 16;
  EXPECT_NEAR(AircraftFlightTuning::gameMass(s), 1400, 0.01f);
  s.topSpeedKmh = 90;
  // 25 m/s, Froude-scaled to the world of 3.33 units per metre.
  EXPECT_NEAR(AircraftFlightTuning::worldTopSpeed(s, 3.33f), 25 * std::sqrt(3.33f), 1e-3f);
}

// What the rule promises, for every record of the table.
TEST(AircraftFlightTuningTest, EveryAircraftKeepsItsRecordsPerformanceAndIsTrimmed) {
  for (const AircraftRecord& s : table()) {
    SCOPED_TRACE(s.key);
    const AircraftGeometry geometry = AircraftGeometry::build(s);
    const AircraftFlightTuning t = AircraftFlightTuning::fromSpec(s, geometry);
    const float weight = t.mass * g;
    const float thrust = t.thrustPerEngine * static_cast<float>(t.engines);
    EXPECT_NEAR(thrust / weight, s.engine.thrustN / (s.massKg * g), 1e-3f);
    // Full throttle holds the top speed: the damping there takes exactly the thrust.
    EXPECT_NEAR(t.mass * t.topSpeed * (t.topSpeed * t.dragFactor + t.linearDrag), thrust, 1e-2f * thrust);
    // The runway rule lets go at the release speed, below which the lift is already full.
    EXPECT_NEAR(0.4f * t.maxSpeedSetting, t.releaseSpeed, 1e-3f);
    EXPECT_GE(t.liftCurve.evaluate(t.normalizedSpeed(t.releaseSpeed)) * t.maxLiftPower, 1.05f * weight);
    EXPECT_LT(t.liftCurve.evaluate(t.normalizedSpeed(0.2f * t.topSpeed)) * t.maxLiftPower, weight);
    // Half up-elevator at full power balances the nose-down force (2 units ahead) at the trim speed,
    // where the control effectiveness still grows with speed.
    const float trim = t.normalizedSpeed(t.trimSpeed);
    const float effectiveness = t.controlSurfaceEfficiency.evaluate(trim);
    EXPECT_LT(t.trimSpeed, t.releaseSpeed);
    EXPECT_GT(t.controlSurfaceEfficiency.evaluate(trim + 0.05f), effectiveness);
    EXPECT_NEAR(2 * t.gravityByThrottle.evaluate(1) * AircraftFlightTuning::kMaxDisplacement,
                AircraftFlightTuning::kHalfStickCommand * t.pitchSpeed * effectiveness, 1e-2f * t.pitchSpeed);
    EXPECT_FLOAT_EQ(t.gravityByThrottle.evaluate(0), 0);
    // Full stick turns at the handling class's rates at the trim speed.
    const float damping = t.trimSpeed * t.angularDrag;
    EXPECT_NEAR(t.pitchSpeed * effectiveness / (t.inertia.x * damping), t.rates.pitch, 1e-3f * t.rates.pitch);
    EXPECT_NEAR(t.rollSpeed * effectiveness / (t.inertia.z * damping), t.rates.roll, 1e-3f * t.rates.roll);
    EXPECT_GT(t.inertia.y, t.inertia.x);
    EXPECT_GT(t.suspension.spring, 0);
  }
}

TEST(AircraftFlightTuningTest, HandlingClassesRankFromAirlinerToThreeDFoamie) {
  auto rates = [](const char* key) {
    for (const AircraftRecord& s : table())
      if (s.key == key) return AircraftFlightTuning::ratesFor(s);
    return AircraftFlightTuning::Rates{};
  };
  EXPECT_LT(rates("a380").roll, rates("ailerontrainner").roll);
  EXPECT_LT(rates("ailerontrainner").roll, rates("p51").roll);
  EXPECT_LT(rates("p51").roll, rates("extra300redbull").roll);
  EXPECT_LE(rates("extra300redbull").roll, rates("shockflyeredge").roll);
}

}  // namespace
