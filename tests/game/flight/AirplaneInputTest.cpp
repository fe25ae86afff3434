/*
 * Exercises the shared input record through a test subclass whose fields can be written directly.
 * A test sets raw values such as flaps, throttle or cutoff, calls the one method that processes
 * them, and reads the result through the getters. Only the starting throttle depends on the
 * component's start, so those cases run a step first.
 */
#include "game/flight/AirplaneInput.h"

#include <gtest/gtest.h>

#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::FlightTest;
using balsa::test::TestInput;

class AirplaneInputTest : public FlightTest {
 protected:
  TestInput& record = eng::GameObject::create("Aircraft").addComponent<TestInput>();
};

TEST_F(AirplaneInputTest, FlapsNormalizedIsAFractionOfTheNotches) {
  // Two notches out of a starting maximum of 3 give 0.6667. Five notches are held to 1, and a
  // maximum of 0 gives 0 instead of a division by zero.
  record.flaps = 2;
  EXPECT_NEAR(record.FlapsNormalized(), 0.6667f, 1e-4f);
  EXPECT_FLOAT_EQ(record.Flaps(), 2);
  record.flaps = 5;
  EXPECT_FLOAT_EQ(record.FlapsNormalized(), 1);
  record.maxFlaps = 0;
  EXPECT_FLOAT_EQ(record.FlapsNormalized(), 0);
}

struct StartCase {
  float startingThrottle;
  float expected;
};

class StartingThrottleTest : public AirplaneInputTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartingThrottleTest, SetsTheEngineThrottleAtStart) {
  // Must be written before the first step, since that is when the value is taken over.
  record.startingThrottle = GetParam().startingThrottle;
  steps(1);
  EXPECT_FLOAT_EQ(record.StickyThrottle(), GetParam().expected);
}

// A start of 0.005 counts as closed and gives 0, while 2 is limited to 1.
INSTANTIATE_TEST_SUITE_P(Table, StartingThrottleTest,
                         ::testing::Values(StartCase{0.5f, 0.5f}, StartCase{0.005f, 0}, StartCase{2, 1}));

struct RampCase {
  float value;
  bool positive, negative;
  float expected;
};

class AxisRampTest : public AirplaneInputTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(AxisRampTest, RampsTowardTheHeldKeyAndDecaysToZero) {
  const RampCase& c = GetParam();
  EXPECT_NEAR(record.ApplyAxisInputAI(c.value, c.positive, c.negative), c.expected, 1e-6f);
}

// One call moves the value by 0.1. From 0.95 the result stops at 1 and not 1.05, and 0.05 decays
// to 0 without crossing to -0.05.
INSTANTIATE_TEST_SUITE_P(Table, AxisRampTest,
                         ::testing::Values(RampCase{0, true, false, 0.1f}, RampCase{0.95f, true, false, 1},
                                           RampCase{0, true, true, 0.1f},  // positive wins
                                           RampCase{0, false, true, -0.1f}, RampCase{0.5f, false, false, 0.4f},
                                           RampCase{-0.5f, false, false, -0.4f},
                                           RampCase{0.05f, false, false, 0}, RampCase{-0.95f, false, true, -1}));

TEST_F(AirplaneInputTest, CutoffHoldsTheEngineThrottleClosed) {
  steps(1);
  record.throttle = 1;
  for (int i = 0; i < 10; ++i) record.ApplyStickyThrottle();
  // Proves the throttle was open; otherwise the zero after the cutoff would show nothing.
  ASSERT_GT(record.StickyThrottle(), 0);
  record.engineCutoff = true;
  record.ApplyStickyThrottle();
  EXPECT_EQ(record.StickyThrottle(), 0);
}

TEST_F(AirplaneInputTest, AutoBrakeFollowsTheLowerHalfOfTheThrottleStick) {
  // The brake is all or nothing here: -0.01 already brakes fully, and exactly 0 releases it.
  record.throttleRaw = -0.01f;
  record.ApplyAutoBrake();
  EXPECT_EQ(record.Brake(), 1);
  record.throttleRaw = 0;
  record.ApplyAutoBrake();
  EXPECT_EQ(record.Brake(), 0);
}

}  // namespace
