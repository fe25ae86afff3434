#include "content/aircraft/AircraftFlightTuning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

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

// The full-stick rotation rate (radians per second) the aerodynamics give at `speed`: torque scale ×
// effectiveness against the damping speed × angularDrag.
float fullStickRate(const AircraftFlightTuning& t, float scale, float moment, float speed) {
  return scale * t.controlSurfaceEfficiency.evaluate(t.normalizedSpeed(speed)) / (moment * speed * t.angularDrag);
}

float lift(const AircraftFlightTuning& t, float speed) {
  return t.liftCurve.evaluate(t.normalizedSpeed(speed)) * t.maxLiftPower;
}

// What the rule promises, for every record of the table.
TEST(AircraftFlightTuningTest, EveryAircraftKeepsItsRecordsPerformanceAndItsKindsHandling) {
  for (const AircraftRecord& s : table()) {
    SCOPED_TRACE(s.key);
    const AircraftGeometry geometry = AircraftGeometry::build(s);
    const AircraftFlightTuning t = AircraftFlightTuning::fromSpec(s, geometry);
    const AircraftFlightTuning::Handling& h = t.handling;
    const float weight = t.mass * g;
    const float thrust = t.thrustPerEngine * static_cast<float>(t.engines);
    EXPECT_NEAR(thrust / weight, s.engine.thrustN / (s.massKg * g), 1e-3f);
    // Full throttle holds the top speed: the damping there takes exactly the thrust.
    EXPECT_NEAR(t.mass * t.topSpeed * t.damping(t.topSpeed, 1), thrust, 1e-2f * thrust);
    // The closed throttle glides at the kind's ratio at the best-glide speed: drag = weight / ratio.
    const float glide = AircraftFlightTuning::kBestGlideSpeed * t.levelSpeed;
    EXPECT_NEAR(weight / (t.mass * glide * t.damping(glide, 0)), h.glideRatio, 0.02f * h.glideRatio);
    // The wing carries the weight from its speed up, and hardly more: no ballooning at speed.
    EXPECT_NEAR(lift(t, t.levelSpeed), weight, 1e-2f * weight);
    EXPECT_LT(lift(t, 0.8f * t.levelSpeed), 0.7f * weight);
    EXPECT_NEAR(lift(t, t.topSpeed), AircraftFlightTuning::kTopSpeedLift * weight, 1e-2f * weight);
    EXPECT_LE(lift(t, 1.3f * t.topSpeed), AircraftFlightTuning::kTopSpeedLift * weight * 1.001f);
    EXPECT_GE(t.releaseSpeed, t.levelSpeed);
    // The readouts show the real speed: nothing saturates below the dive speed.
    EXPECT_LT(t.normalizedSpeed(t.topSpeed), 0.99f);
    EXPECT_NEAR(t.normalizedSpeed(AircraftFlightTuning::kDiveSpeed * t.topSpeed), 1, 1e-3f);
    // Full up-elevator flies one loop at any speed from the wing's to the dive speed, no wider than
    // the kind's; full aileron rolls at the kind's rate at the top speed, faster with speed.
    const float scale = geometry.scale();
    auto loop = [&](float speed) { return 2 * speed / fullStickRate(t, t.pitchSpeed, t.inertia.x, speed); };
    const float diameter = loop(t.topSpeed);
    EXPECT_LE(diameter, h.loopDiameterM * scale * 1.001f);
    for (float speed : {t.levelSpeed, 0.5f * (t.levelSpeed + t.topSpeed), 1.3f * t.topSpeed})
      EXPECT_NEAR(loop(speed), diameter, 0.03f * diameter) << speed;
    const float rollAtTop = fullStickRate(t, t.rollSpeed, t.inertia.z, t.topSpeed) * eng::math::kRad2Deg;
    EXPECT_NEAR(rollAtTop * std::sqrt(scale), h.rollRateDeg, 0.01f * h.rollRateDeg);
    EXPECT_LT(fullStickRate(t, t.rollSpeed, t.inertia.z, t.levelSpeed), 0.6f * rollAtTop * eng::math::kDeg2Rad);
    // Below the wing's speed the controls fade faster than the speed: the stall.
    EXPECT_GT(loop(0.5f * t.levelSpeed), 2 * loop(t.levelSpeed));
    EXPECT_EQ(t.gravityByThrottle.evaluate(0), 0);
    EXPECT_GT(t.gravityByThrottle.evaluate(1), 0);
    EXPECT_GT(t.alignment, 0);
    EXPECT_GT(t.inertia.y, t.inertia.x);
    EXPECT_GT(t.suspension.spring, 0);
  }
}

// A wing twice the size carries the same weight at 1/sqrt(2) of the speed.
TEST(AircraftFlightTuningTest, TheWingsSpeedFollowsItsLoading) {
  AircraftRecord s = table().front();
  const float before = AircraftFlightTuning::modelLevelSpeed(s);
  s.wingspanM *= 2;
  EXPECT_NEAR(AircraftFlightTuning::wingArea(s), 2 * AircraftFlightTuning::wingArea(table().front()), 1e-4f);
  EXPECT_NEAR(AircraftFlightTuning::modelLevelSpeed(s), before / std::sqrt(2.0f), 1e-3f * before);
}

TEST(AircraftFlightTuningTest, HandlingClassesRankFromAirlinerToThreeDFoamie) {
  auto handling = [](const char* key) {
    for (const AircraftRecord& s : table())
      if (s.key == key) return AircraftFlightTuning::handlingFor(s);
    return AircraftFlightTuning::Handling{};
  };
  EXPECT_LT(handling("a380").rollRateDeg, handling("ailerontrainner").rollRateDeg);
  EXPECT_LT(handling("ailerontrainner").rollRateDeg, handling("p51").rollRateDeg);
  EXPECT_LT(handling("p51").rollRateDeg, handling("extra300redbull").rollRateDeg);
  EXPECT_LE(handling("extra300redbull").rollRateDeg, handling("shockflyeredge").rollRateDeg);
  // Gliders glide furthest, airliners next; 3D foamies least.
  EXPECT_GT(handling("dynaflite").glideRatio, handling("a380").glideRatio);
  EXPECT_GT(handling("a380").glideRatio, handling("avistar").glideRatio);
  EXPECT_GT(handling("avistar").glideRatio, handling("shockflyeredge").glideRatio);
  // The smallest loops are the 3D foamies', the widest the airliners'.
  EXPECT_LT(handling("shockflyeredge").loopDiameterM, handling("extra300redbull").loopDiameterM);
  EXPECT_LT(handling("extra300redbull").loopDiameterM, handling("f15").loopDiameterM);
  EXPECT_LT(handling("f15").loopDiameterM, handling("a380").loopDiameterM);
}

}  // namespace
