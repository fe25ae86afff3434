// The flight model on the real physics world: the test aircraft of TestAircraft.h, driven through
// the transmitter sticks.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/game/flight/FlightTestSupport.h"
#include "tests/game/flight/TestAircraft.h"

namespace {

using balsa::test::buildRunway;
using balsa::test::buildTestAircraft;
using balsa::test::FlightTest;
using balsa::test::kRestHeight;
using balsa::test::TestAircraft;
using eng::Vector2;
using eng::Vector3;

// Puts the shared settings in a known state before each test: neutral calibration, a fixed stick
// mode and no wind. They are static, so a value written by one test would otherwise carry over to
// the next.
class FlightIntegrationTest : public FlightTest {
 protected:
  FlightIntegrationTest() {
    VX_STATICS::CALIBRATION_PITCH = VX_STATICS::CALIBRATION_ROLL = VX_STATICS::CALIBRATION_YAW = 1;
    VX_STATICS::JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_2;
    VX_STATICS::WIND_STRENGTH = 0;  // a calm day
  }
};

TEST_F(FlightIntegrationTest, FullThrottleRollsDownTheRunwayAndLiftsOff) {
  buildRunway();
  TestAircraft a = buildTestAircraft({0, kRestHeight, 0});
  a.sticks->left = {0, 1};  // mode 2: throttle on the left stick
  int stepsRun = 0;
  bool airborne = false;
  // 1500 steps are 30 s, the longest the aircraft may take before the test gives up.
  while (stepsRun < 1500 && !airborne) {
    steps(1);
    ++stepsRun;
    // Both conditions are needed: a bounce lifts the wheels for a moment, and height alone
    // wouldn't prove that they have left the ground.
    airborne = !a.anyWheelGrounded() && a.body->position().y > kRestHeight + 2;
  }
  ASSERT_TRUE(airborne) << "still on the runway after " << stepsRun * balsa::test::kDt << " s";
  EXPECT_GT(a.body->position().z, 50);  // a take-off run first
  EXPECT_GT(a.aero->speed, 0.4f * a.aero->maxSpeed);
  EXPECT_GT(a.body->velocity().y, 0.5f);  // climbing away
  // An up component of 0.99 allows about 8 degrees of tilt in any direction, so it limits the
  // climb angle as well as the bank.
  EXPECT_GT(a.body->transform().up().y, 0.99f);  // wings level, right way up
  // The run starts at x = 0, so this limits the sideways drift.
  EXPECT_LT(std::abs(a.body->position().x), 2);
}

struct IdleCase {
  const char* name;
  float throttleStick;
};

void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.name; }

class IdleOnTheGroundTest : public FlightIntegrationTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdleOnTheGroundTest, ZeroThrottleStaysPut) {
  buildRunway();
  TestAircraft a = buildTestAircraft({0, kRestHeight, 0});
  // In mode 2 the vertical axis of the left stick is the throttle. The cases hold it fully down or
  // slightly above the centre.
  a.sticks->left = {0, GetParam().throttleStick};
  // One second for the aircraft to settle on its wheels, so that this movement isn't counted as
  // rolling away.
  steps(50);
  const Vector3 settled = a.body->position();
  steps(200);
  // Over the next 4 s it may move less than 2 cm.
  EXPECT_LT(Vector3::distance(a.body->position(), settled), 0.02f);
  EXPECT_LT(a.body->velocity().magnitude(), 0.05f);
  EXPECT_EQ(a.input->StickyThrottle(), 0);
  // The brake is expected fully on in both cases, even with the stick at 0.05, just above its
  // centre.
  EXPECT_FLOAT_EQ(a.input->Brake(), 1);
  for (const auto* w : a.wheels) EXPECT_TRUE(w->grounded);
}

INSTANTIATE_TEST_SUITE_P(Sticks, IdleOnTheGroundTest,
                         ::testing::Values(IdleCase{"StickDown", -1},
                                           IdleCase{"StickResting", 0.05f}),  // the guard holds idle
                         [](const auto& info) { return std::string(info.param.name); });

// One stick layout for the same command. Each row names the mode and the stick positions that mean
// half throttle and full left roll in it.
struct RollCase {
  const char* name;
  JOYSTICK_MODE mode;
  Vector2 left, right;  // half throttle and the roll stick full left
};

void PrintTo(const RollCase& c, std::ostream* os) { *os << c.name; }

class LeftRollTest : public FlightIntegrationTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(LeftRollTest, ALeftRollCommandRollsTheAircraftLeft) {
  // Replaces the mode 2 set by the fixture, and does so before the aircraft is built and the
  // sticks are read.
  VX_STATICS::JOYSTICK_MODE_SELECTED = GetParam().mode;
  TestAircraft a = buildTestAircraft({0, 200, 0});
  // Starts in flight at height 200, already moving forward, so the controls have airflow to work
  // with and the ground plays no part.
  a.body->setVelocity({0, 0, 28});
  a.sticks->left = GetParam().left;
  a.sticks->right = GetParam().right;
  // 75 steps are 1.5 s, which leaves half a second for the delay.
  steps(75);  // the start delay, then a second of roll
  const Vector3 right = a.body->transform().right();
  // A right axis rising by 0.2 is a bank of about 11.5 degrees. The readout must agree, and it
  // counts a left roll as negative.
  EXPECT_GT(right.y, 0.2f) << "the right wing should be up";
  EXPECT_LT(a.aero->rollAngle, -10);
}

// Modes 1 and 2 roll with the right stick, modes 3 and 4 with the left. Throttle is on the right
// stick in modes 1 and 3, so modes 1 and 4 carry both commands on one stick.
INSTANTIATE_TEST_SUITE_P(Modes, LeftRollTest,
                         ::testing::Values(RollCase{"Mode1", JOYSTICK_MODE::MODE_1, {0, 0}, {-1, 0.5f}},
                                           RollCase{"Mode2", JOYSTICK_MODE::MODE_2, {0, 0.5f}, {-1, 0}},
                                           RollCase{"Mode3", JOYSTICK_MODE::MODE_3, {-1, 0}, {0, 0.5f}},
                                           RollCase{"Mode4", JOYSTICK_MODE::MODE_4, {-1, 0.5f}, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
