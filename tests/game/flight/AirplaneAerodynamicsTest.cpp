/*
 * Exercises the aerodynamics component on a real physics body, one effect at a time, with the
 * other effects neutralised by the fixture. A test sets statics, curves and body state first, then
 * binds through InitAero, which derives the speed limits and captures the damping, and then calls
 * UpdateAero. Drag and the velocity corrections of the ground rule and the alignment can be read
 * straight after UpdateAero, while lift, wind and torques reach the body only when the engine runs
 * a physics step. Expected values are therefore mostly force / mass × 0.02 s, or torque × 0.02 s
 * with the unit inertia. The statics are shared by the whole process, so the base fixture resets
 * them around each test.
 */
#include "game/flight/AirplaneAerodynamics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Math.h"
#include "game/flight/AirplaneEngine.h"
#include "game/flight/AirplaneWheel.h"
#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::expectVectorNear;
using balsa::test::FlightTest;
using balsa::test::kDt;
using balsa::test::TestInput;
using eng::AnimationCurve;
using eng::Quaternion;
using eng::Vector3;
using Ventrix::AirplaneAerodynamics;
using Ventrix::AirplaneEngine;
using Ventrix::AirplaneWheel;

// A free body (no gravity, unit inertia) with the aerodynamics and a settable record. Every effect a
// test does not look at is switched off: no wind, no nose-down force, no alignment, no calibration.
class AeroTest : public FlightTest {
 protected:
  // The base fixture has already reset the statics and created the engine here, so the zero wind
  // set below holds until a test changes it.
  AeroTest()
      : body(freeBody("Aircraft", 10)),
        record(body.gameObject().addComponent<TestInput>()),
        aero(body.gameObject().addComponent<AirplaneAerodynamics>()),
        engineComponent(body.gameObject().addChild("Engine").addComponent<AirplaneEngine>()),
        left(body.gameObject().addChild("Left").addComponent<AirplaneWheel>()),
        right(body.gameObject().addChild("Right").addComponent<AirplaneWheel>()) {
    VX_STATICS::WIND_STRENGTH = 0;
    aero.gravityByThrottle = AnimationCurve::constant(0, 1, 0);
    aero.rBodyLerpSpeed = 0;
    aero.airplaneEngine = &engineComponent;
    aero.wheelLeft = &left;
    aero.wheelRight = &right;
    steps(1);
  }

  // Left to the tests rather than done in the constructor, because InitAero reads what they
  // configure: maxSpeed and its unit, and the body's drag at that moment.
  void init() { aero.InitAero(&body, &record); }
  // Sets the pose and velocity, inits, runs the aerodynamics once and the physics step after them.
  void runOnce(const Vector3& velocity, const Quaternion& rotation = Quaternion::identity()) {
    body.setRotation(rotation);
    body.setVelocity(velocity);
    init();
    aero.UpdateAero();
    // UpdateAero only queues its forces and torques; without this step the velocity would still be
    // the one set above.
    steps(1);
  }
  void setGrounded(bool l, bool r) {
    left.grounded = l;
    right.grounded = r;
  }

  // Must stay the first member: members are initialised in declaration order, and the initialisers
  // of all the others call body.gameObject().
  eng::Rigidbody& body;
  TestInput& record;
  AirplaneAerodynamics& aero;
  AirplaneEngine& engineComponent;
  AirplaneWheel& left;
  AirplaneWheel& right;
};

TEST_F(AeroTest, TopSpeedInKmhIsConvertedToMph) {
  aero.maxSpeedIsMPH = false;
  aero.maxSpeed = 120;
  init();
  // 120 km/h × 0.621371 = 74.5645 mph, and 120 / 3.6 = 33.333 m/s.
  EXPECT_NEAR(aero.maxMPH, 74.564544f, 1e-4f);
  EXPECT_NEAR(aero.maxMetersPerSecond, 33.333f, 1e-3f);
}

// Speed is in m/s and normalized is mph over the top speed of 120. Climbing: the 4 m/s upward is
// ignored, 3 × 2.23694 = 6.71082 mph, and 6.71082 / 120 = 0.0559.
struct SpeedCase {
  const char* name;
  Vector3 velocity;
  Quaternion rotation;
  float speed, mph, normalized;
};

class SpeedReadoutTest : public AeroTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedReadoutTest, MeasuresForwardAndSidewaysSpeedOnly) {
  const SpeedCase& c = GetParam();
  body.setRotation(c.rotation);
  body.setVelocity(c.velocity);
  init();
  aero.UpdateAero();
  EXPECT_NEAR(aero.speed, c.speed, 1e-4f);
  EXPECT_NEAR(aero.mph, c.mph, 1e-3f);
  EXPECT_NEAR(aero.normalizedMPH, c.normalized, 1e-5f);
  // Both readouts derive from the clamped mph, not from speed: at 100 m/s, speed stays 100 but mph
  // stops at 120, so KPH gives 193.1 instead of 360.
  EXPECT_NEAR(aero.KPH(), c.mph * 1.609344f, 1e-3f);
  EXPECT_NEAR(aero.Knots(), c.mph * 0.868976f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpeedReadoutTest,
    ::testing::Values(SpeedCase{"Climbing", {3, 4, 0}, Quaternion::identity(), 3, 6.71082f, 0.0559235f},
                      SpeedCase{"Turned", {10, 0, 0}, Quaternion::euler(0, 90, 0), 10, 22.3694f, 0.186412f},
                      SpeedCase{"BeyondTopSpeed", {0, 0, 100}, Quaternion::identity(), 100, 120, 1},
                      SpeedCase{"Stopped", {0, 0, 0}, Quaternion::identity(), 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Wind and flaps are deliberately on, so the zero velocity shows that their effect vanishes at
// rest and not that they were switched off.
TEST_F(AeroTest, AStoppedAircraftFeelsNoForceEvenInWind) {
  VX_STATICS::WIND_STRENGTH = 1;
  VX_STATICS::FLAP = 2;
  runOnce({0, 0, 0});
  EXPECT_EQ(aero.angleOfAttack, 0);
  expectVectorNear(body.velocity(), {0, 0, 0}, 1e-6f);
  EXPECT_EQ(body.angularDrag(), 0);  // it turns freely on the ground
}

// angleOfAttack is a factor, not an angle: 1 when the motion follows the nose, and the squared
// cosine otherwise. For {20, 0, 20} the motion is 45 degrees off, so 0.7071² = 0.5 and half of the
// lift remains.
TEST_F(AeroTest, LiftFollowsTheCurveAndTheAngleOfMotionToTheNose) {
  runOnce({0, 0, 20});
  const float lift = aero.liftCurve.evaluate(aero.normalizedMPH) * aero.maxLiftPower;
  EXPECT_GT(lift, 10);
  EXPECT_FLOAT_EQ(aero.angleOfAttack, 1);
  EXPECT_NEAR(body.velocity().y, lift / 10 * kDt, 1e-4f);

  body.setVelocity({0, 0, 0});
  steps(1);
  runOnce({20, 0, 20});  // half of the motion along the nose
  EXPECT_NEAR(aero.angleOfAttack, 0.5f, 1e-5f);
  // The literal 500 takes the place of maxLiftPower in the formula above, so this line also
  // depends on that default.
  EXPECT_NEAR(body.velocity().y, aero.liftCurve.evaluate(aero.normalizedMPH) * 500 * 0.5f / 10 * kDt, 1e-4f);
}

TEST_F(AeroTest, FlapLiftSlewsAtThreeThousandPerSecond) {
  init();
  VX_STATICS::FLAP = 2;
  // 3000 per second × 0.02 s is 60 per update. Notch 2 asks for 200, so the fourth update adds
  // only the missing 20 and the fifth nothing; retracting takes off 60 again, 200 to 140.
  const float expected[] = {60, 120, 180, 200, 200};
  for (float e : expected) {
    aero.UpdateAero();
    EXPECT_NEAR(aero.FlapFinal(), e, 1e-3f);
  }
  VX_STATICS::FLAP = 0;
  aero.UpdateAero();
  EXPECT_NEAR(aero.FlapFinal(), 140, 1e-3f);
}

// The shared flap notch adds lift, the record's flaps add drag; neither does the other's work.
TEST_F(AeroTest, FlapsLiftThroughTheSharedNotchAndDragThroughTheRecord) {
  body.setDrag(0.05f);
  body.setVelocity({0, 0, 20});
  init();
  VX_STATICS::FLAP = 2;
  aero.UpdateAero();
  EXPECT_GT(aero.FlapFinal(), 0);
  EXPECT_NEAR(body.drag(), 20 * 0.01f * 0.1f + 0.05f, 1e-5f);
  VX_STATICS::FLAP = 0;
  record.flaps = 2;
  // The single update above raised the flap lift to 60, which is gone well within five updates.
  // The drag check also shows that repeated updates do not accumulate: drag is rebuilt from the
  // captured 0.05 each time, 0.02 + 0.05 + 0.01 = 0.08.
  for (int i = 0; i < 5; ++i) aero.UpdateAero();
  EXPECT_EQ(aero.FlapFinal(), 0);
  EXPECT_NEAR(body.drag(), 20 * 0.01f * 0.1f + 0.05f + 2 * 0.005f, 1e-5f);
}

// The speed part is 20 × 0.01 = 0.2, multiplied by the engine power held between 0.1 and 1: power
// 0 still gives 0.02, 0.5 gives 0.1, and 2 gives no more than 0.2. The configured 0.05 is added on
// top.
struct DragCase {
  float power;
  float expectedDrag;
};

class DampingTest : public AeroTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DampingTest, GrowsWithSpeedAndEnginePower) {
  body.setDrag(0.05f);
  body.setAngularDrag(0.05f);
  body.setVelocity({0, 0, 20});
  init();
  engineComponent.forceNormalizedMulti = GetParam().power;
  aero.UpdateAero();
  EXPECT_NEAR(body.drag(), GetParam().expectedDrag, 1e-5f);
  EXPECT_NEAR(body.angularDrag(), 20 * 0.05f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, DampingTest,
                         ::testing::Values(DragCase{0, 0.02f + 0.05f}, DragCase{0.5f, 0.1f + 0.05f},
                                           DragCase{2, 0.2f + 0.05f}));

// UpdateAero overwrites the body's drag, here with 0.07. If a second init took that as its base,
// every rebind would add another 0.02.
TEST_F(AeroTest, ConfiguredDampingIsCapturedOnlyOnce) {
  body.setDrag(0.05f);
  body.setAngularDrag(0.1f);
  body.setVelocity({0, 0, 20});
  init();
  aero.UpdateAero();
  const float first = body.drag();
  init();  // a rebind finds the damping the step wrote
  EXPECT_FLOAT_EQ(aero.startDrag, 0.05f);
  EXPECT_FLOAT_EQ(aero.startAngularDrag, 0.1f);
  aero.UpdateAero();
  EXPECT_FLOAT_EQ(body.drag(), first);
}

TEST_F(AeroTest, NoseDownForceRampsInTheAirAndPitchesTheNoseDown) {
  // Replaces the fixture's constant zero, which silences this force; at engine power 1 the curve
  // gives its full value.
  aero.gravityByThrottle = AnimationCurve::easeInOut(0, 0, 1, 1);
  engineComponent.forceNormalizedMulti = 1;
  runOnce({0, 0, 0});
  EXPECT_NEAR(aero.GravityForce(), 6, 1e-4f);
  EXPECT_NEAR(body.velocity().y, -6.0f / 10 * kDt, 1e-5f);
  // 6 N two units ahead of the centre of mass: 12 N·m about the right axis, nose down.
  expectVectorNear(body.angularVelocity(), {12 * kDt, 0, 0}, 1e-4f);
  // The force grows by 6 per update, so 1800 takes 300 updates and 400 leave a margin. One flap
  // notch then lowers the target to 1400.
  for (int i = 0; i < 400; ++i) aero.UpdateAero();
  EXPECT_NEAR(aero.GravityForce(), 1800, 1e-2f);
  VX_STATICS::FLAP = 1;
  for (int i = 0; i < 100; ++i) aero.UpdateAero();
  EXPECT_NEAR(aero.GravityForce(), 1400, 1e-2f);
  // One main wheel on the ground is enough, and the force drops to 0 in a single update instead of
  // ramping down.
  setGrounded(false, true);
  aero.UpdateAero();
  EXPECT_EQ(aero.GravityForce(), 0);
}

// Each configured scale is 1000, multiplied by its calibration and then by the effectiveness of
// 0.5: pitch 1000 × 0.01 × 0.5 = 5, roll 10, yaw 15. pitchSpeed holds the value before the
// effectiveness, hence 10.
TEST_F(AeroTest, ControlTorquesScaleWithCalibrationAndEffectiveness) {
  VX_STATICS::CALIBRATION_PITCH = 0.01f;
  VX_STATICS::CALIBRATION_ROLL = 0.02f;
  VX_STATICS::CALIBRATION_YAW = 0.03f;
  aero.controlSurfaceEfficiency = AnimationCurve::constant(0, 1, 0.5f);
  record.pitch = 1;
  record.roll = 1;
  record.yaw = 1;
  runOnce({0, 0, 0});
  EXPECT_FLOAT_EQ(aero.pitchSpeed, 10);
  // Right × 5, nose × 10, up × -15 (positive yaw commands turn the nose left).
  expectVectorNear(body.angularVelocity(), Vector3(5, -15, 10) * kDt, 1e-4f);
}

// The second init must start from the configured 1000 again, giving 1000 × 0.5 = 500; scaling the
// already scaled value would give 250.
TEST_F(AeroTest, CalibrationMultipliesTheConfiguredScalesAfterEveryInit) {
  VX_STATICS::CALIBRATION_PITCH = 0.5f;
  init();
  aero.UpdateAero();
  init();
  aero.UpdateAero();
  EXPECT_FLOAT_EQ(aero.pitchSpeed, 500);
}

// Authority is speed / 20, limited to 1: 10 m/s gives 0.5, and 40 m/s gives no more than 20 does.
struct GroundYawCase {
  float speed;
  float authority;
};

class GroundYawTest : public AeroTest, public ::testing::WithParamInterface<GroundYawCase> {};

TEST_P(GroundYawTest, TaxiingYawGrowsWithSpeedWithoutTheEffectiveness) {
  VX_STATICS::CALIBRATION_YAW = 0.01f;
  // With zero effectiveness the airborne yaw torque vanishes, so whatever turn remains comes from
  // the taxiing rule.
  aero.controlSurfaceEfficiency = AnimationCurve::constant(0, 1, 0);
  setGrounded(true, true);
  record.yaw = -1;
  runOnce({0, 0, GetParam().speed});
  EXPECT_NEAR(body.angularVelocity().y, 10 * GetParam().authority * kDt, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, GroundYawTest,
                         ::testing::Values(GroundYawCase{0, 0}, GroundYawCase{10, 0.5f}, GroundYawCase{20, 1},
                                           GroundYawCase{40, 1}));

TEST_F(AeroTest, OneWheelUpYawsWithTheAirborneScale) {
  VX_STATICS::CALIBRATION_YAW = 0.01f;
  aero.controlSurfaceEfficiency = AnimationCurve::constant(0, 1, 0);
  setGrounded(true, false);
  record.yaw = -1;
  runOnce({0, 0, 20});
  // At 20 m/s the taxiing rule would have given 10 × 1 × 0.02 = 0.2 rad/s; zero shows that both
  // main wheels must be down for it to apply.
  EXPECT_NEAR(body.angularVelocity().y, 0, 1e-6f);
}

// rollAngle has the opposite sign of the bank, and k is rollAngle / 90. A bank of 30 gives k =
// -1/3 and a turn rate of 10 × -1/3 × 2 × 0.02 = -0.133 rad/s about the aircraft's own up axis,
// toward the lowered left wing.
struct BankCase {
  float bankDegrees;  // about the nose: positive raises the right wing
  float rollAngle;
  float k;
};

class BankingTest : public AeroTest, public ::testing::WithParamInterface<BankCase> {};

TEST_P(BankingTest, TurnsTowardTheLoweredWing) {
  VX_STATICS::CALIBRATION_ROLL = 0.01f;
  aero.bankEffect = AnimationCurve::constant(0, 1, 1);
  aero.multiBankEffect = 2;
  const Quaternion bank = Quaternion::euler(0, 0, GetParam().bankDegrees);
  runOnce({0, 0, 0}, bank);
  EXPECT_NEAR(aero.rollAngle, GetParam().rollAngle, 1e-3f);
  const Vector3 up = bank * Vector3::up();
  expectVectorNear(body.angularVelocity(), up * (10 * GetParam().k * 2 * kDt), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, BankingTest,
                         ::testing::Values(BankCase{0, 0, 0}, BankCase{30, -30, -1.0f / 3},
                                           BankCase{-60, 60, 2.0f / 3}, BankCase{80, -80, -8.0f / 9}));

// The angle is unsigned: nose up by 30 and nose down by 20 both read positive, and the heading of
// 45 does not change it.
TEST_F(AeroTest, PitchAngleIsTheNoseAboveOrBelowTheHorizon) {
  runOnce({0, 0, 0}, Quaternion::euler(-30, 0, 0));
  EXPECT_NEAR(aero.pitchAngle, 30, 1e-3f);
  runOnce({0, 0, 0}, Quaternion::euler(20, 45, 0));
  EXPECT_NEAR(aero.pitchAngle, 20, 1e-3f);
}

struct WindCase {
  float direction;  // fraction of a turn
  Vector3 expected;
};

class WindTest : public AeroTest, public ::testing::WithParamInterface<WindCase> {};

// The fixture's zero wind strength can stay, because the direction is computed regardless of it.
TEST_P(WindTest, BlowsAlongTheFractionOfATurn) {
  VX_STATICS::WIND_DIRECTION = GetParam().direction;
  init();
  aero.UpdateAero();
  expectVectorNear(aero.WindDirection(), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, WindTest,
                         ::testing::Values(WindCase{0, {1, 0, 0}}, WindCase{0.25f, {0, 0, 1}},
                                           WindCase{0.5f, {-1, 0, 0}}, WindCase{0.75f, {0, 0, -1}}));

TEST_F(AeroTest, WindForceGrowsWithSpeedToFullAtFifty) {
  body.setMass(1000);
  VX_STATICS::WIND_STRENGTH = 0.8f;
  runOnce({0, 0, 25});
  // Half of the full speed of 50 and a strength of 0.8 leave 10000 N of the 25000; on 1000 kg for
  // 0.02 s that is 0.2 m/s along x.
  EXPECT_NEAR(body.velocity().x, 25000 * 0.5f * 0.8f / 1000 * kDt, 1e-4f);
}

// A fixer of 0 pins the vertical velocity; 0.04 is the first easing step from 0 toward 1, 2 ×
// 0.02. The default threshold is 0.4 × 120 = 48 m/s, which the 47.9 and 48.5 cases bracket.
struct GroundRuleCase {
  const char* name;
  float speed;
  bool left, right;
  bool maxSpeedIsMPH;
  float fixer;  // vertical velocity multiplier of the first step
  std::optional<float> release = std::nullopt;  // the rule's own speed; unset: 0.4 × maxSpeed (120)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GroundRuleCase; a failure then shows the case name instead of raw bytes.
void PrintTo(const GroundRuleCase& c, std::ostream* os) { *os << c.name; }

class GroundRuleTest : public AeroTest, public ::testing::WithParamInterface<GroundRuleCase> {};

TEST_P(GroundRuleTest, PinsTheVerticalVelocityOnBothMainWheelsBelowTheThreshold) {
  const GroundRuleCase& c = GetParam();
  aero.maxSpeedIsMPH = c.maxSpeedIsMPH;
  aero.groundReleaseSpeed = c.release;
  setGrounded(c.left, c.right);
  body.setVelocity({0, -2, c.speed});
  init();
  aero.UpdateAero();
  EXPECT_NEAR(body.velocity().y, -2 * c.fixer, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, GroundRuleTest,
                         ::testing::Values(GroundRuleCase{"Taxiing", 40, true, true, true, 0},
                                           GroundRuleCase{"JustBelow", 47.9f, true, true, true, 0},
                                           GroundRuleCase{"Fast", 48.5f, true, true, true, 0.04f},
                                           GroundRuleCase{"OneWheelUp", 40, true, false, true, 0.04f},
                                           // The threshold takes the number as configured: km/h too.
                                           GroundRuleCase{"KmhSameThreshold", 47, true, true, false, 0},
                                           // A release speed of its own replaces the top-speed number.
                                           GroundRuleCase{"OwnReleaseSpeedBelow", 19.9f, true, true, true, 0, 20.0f},
                                           GroundRuleCase{"OwnReleaseSpeedPassed", 20.5f, true, true, true, 0.04f, 20.0f},
                                           GroundRuleCase{"OwnReleaseSpeedAboveTheOld", 50, true, true, true, 0, 60.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AeroTest, AfterABounceTheVerticalMotionEasesBack) {
  setGrounded(true, true);
  body.setVelocity({0, 0, 10});
  init();
  aero.UpdateAero();
  EXPECT_EQ(aero.LinearYFixer(), 0);
  setGrounded(true, false);
  aero.UpdateAero();
  aero.UpdateAero();
  // Each update closes 0.04 of the remaining gap to 1: 0 becomes 0.04, then 0.04 + 0.96 × 0.04 =
  // 0.0784.
  EXPECT_NEAR(aero.LinearYFixer(), 0.0784f, 1e-5f);
}

TEST_F(AeroTest, AlignmentTurnsVelocityAndAttitudeTowardEachOther) {
  aero.rBodyLerpSpeed = 1;
  const Quaternion noseUp = Quaternion::euler(-10, 0, 0);
  body.setRotation(noseUp);
  body.setVelocity({0, 0, 20});
  init();
  aero.UpdateAero();
  const Vector3 nose = noseUp * Vector3::forward();
  // The part of the velocity that lies along the nose, about 19.7 of the 20 m/s; the velocity is
  // blended toward the nose at this speed.
  const float speed = 20 * std::cos(10 * eng::math::kDeg2Rad);
  const float t = speed * speed * speed / (20 * 20) * kDt;  // speed × cos² × dt
  Vector3 aligned = Vector3(0, 0, 20) + (nose * speed - Vector3(0, 0, 20)) * t;
  aligned.y *= 2 * kDt;  // airborne from rest: the ground rule's first easing step
  expectVectorNear(body.velocity(), aligned, 1e-3f);
  // The original velocity points along z, so identity is the attitude being approached: one update
  // closes 0.02 of the 10 degrees, leaving 9.8.
  EXPECT_NEAR(Quaternion::angle(body.rotation(), Quaternion::identity()), 10 * (1 - kDt), 0.01f);
}

// A motion parallel to the up axis defines no attitude to turn to, and computing one could yield
// NaN, so the rotation must stay exactly as it was.
TEST_F(AeroTest, NoAlignmentWhileMovingAlongTheUpAxis) {
  aero.rBodyLerpSpeed = 1;
  body.setVelocity({0, 20, 0});
  init();
  aero.UpdateAero();
  EXPECT_EQ(body.rotation(), Quaternion::identity());
  EXPECT_FALSE(std::isnan(body.rotation().w));
  expectVectorNear(body.velocity(), {0, 20 * 0.04f, 0}, 1e-4f);  // only the ground rule's easing
}

struct EfficiencyCase {
  Vector3 velocity;
  float expected;
};

class EfficiencyFactorTest : public AeroTest, public ::testing::WithParamInterface<EfficiencyCase> {};

TEST_P(EfficiencyFactorTest, FallsFromAboutFifteenToTwentyMetresPerSecond) {
  body.setVelocity(GetParam().velocity);
  init();
  aero.UpdateAero();
  EXPECT_NEAR(aero.efficiencyFactor(), GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, EfficiencyFactorTest,
                         ::testing::Values(EfficiencyCase{{0, 0, 0}, 0}, EfficiencyCase{{0, 0, 10}, 1},
                                           EfficiencyCase{{0, 0, 18}, 0.5f}, EfficiencyCase{{0, 0, 25}, 0},
                                           EfficiencyCase{{0, 0, -10}, 0}, EfficiencyCase{{10, 0, 10}, 0.7071f}));

TEST_F(AeroTest, CounterLateralCancelsTheHorizontalThrust) {
  engineComponent.transform().setLocalRotation(Quaternion::euler(-30, 90, 0));  // right and up
  engineComponent.maxForce = 100;
  engineComponent.CalculateForce(1);
  init();
  // UpdateAero is not called, so this is the only force on the body. The thrust of 100 points 30
  // degrees up, so 86.6 of it is horizontal; half of that, 43.3 N, pushes back along x, and the
  // vertical part is left alone.
  aero.CounterLateralOnly(0.5f);
  steps(1);
  const float horizontal = 100 * std::cos(30 * eng::math::kDeg2Rad);
  expectVectorNear(body.velocity(), {-horizontal * 0.5f / 10 * kDt, 0, 0}, 1e-4f);
}

}  // namespace
