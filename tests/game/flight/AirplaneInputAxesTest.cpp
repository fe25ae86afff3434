/*
 * Tests how stick and keyboard input becomes throttle, pitch, roll, yaw and brake commands. The
 * first part calls the static curve and keyboard functions with no engine. The second runs frames:
 * each advances the engine and then calls SetInput, which maps the sticks by the selected mode,
 * adds the keys and applies the curves. Mode, exponents and displayed stick positions are shared
 * statics, so tests set them before the frames that use them. Input counts only after a
 * half-second delay, and the throttle stays at idle until its stick or key is used.
 */
#include "game/flight/AirplaneInputAxes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::FlightTest;
using eng::KeyCode;
using eng::Vector2;
using Ventrix::AirplaneInputAxes;

// ---- curves ----

struct ExpoCase {
  float input;
  // Blend weight between the tables: 0 takes the low one, 1 the high one. At input 0.5 a weight of
  // 0.5 gives (0.100006 + 0.899994) / 2 = 0.5. Negative inputs mirror the positive ones, and
  // inputs beyond 1 are clamped.
  float expo;
  float expected;
};

class ApplyExponentialTest : public ::testing::TestWithParam<ExpoCase> {};

TEST_P(ApplyExponentialTest, FollowsTheBlendOfTheTwoTables) {
  const ExpoCase& c = GetParam();
  EXPECT_NEAR(AirplaneInputAxes::ApplyExponential(c.input, c.expo), c.expected, 2e-6f);
}

INSTANTIATE_TEST_SUITE_P(Table, ApplyExponentialTest,
                         ::testing::Values(ExpoCase{0.5f, 0, 0.100006f}, ExpoCase{0.5f, 1, 0.899994f},
                                           ExpoCase{0.5f, 0.5f, 0.5f}, ExpoCase{0.25f, 0, 0.010002f},
                                           ExpoCase{0.25f, 1, 0.615434f}, ExpoCase{-0.5f, 0, -0.100006f},
                                           ExpoCase{1, 0.3f, 1}, ExpoCase{2, 0.7f, 1}, ExpoCase{-2, 0, -1},
                                           ExpoCase{0, 1, 0}, ExpoCase{0.5f, -3, 0.100006f},  // expo clamped
                                           ExpoCase{0.5f, 4, 0.899994f}));

// No engine and no instance exist here: the tables are ready from the class alone.
TEST(AirplaneInputAxesTables, AreFilledBeforeAnyInstanceExists) {
  EXPECT_EQ(AirplaneInputAxes::LUT_LOW.front(), 0.0f);
  EXPECT_EQ(AirplaneInputAxes::LUT_LOW.back(), 1.0f);
  EXPECT_EQ(AirplaneInputAxes::LUT_HIGH.front(), 0.0f);
  EXPECT_EQ(AirplaneInputAxes::LUT_HIGH.back(), 1.0f);
  for (int i = 1; i < AirplaneInputAxes::LUT_SIZE; ++i) {
    EXPECT_GT(AirplaneInputAxes::LUT_LOW[static_cast<std::size_t>(i)], AirplaneInputAxes::LUT_LOW[i - 1u]);
    // The high table may repeat a value, whereas the low one must rise at each entry.
    EXPECT_GE(AirplaneInputAxes::LUT_HIGH[static_cast<std::size_t>(i)], AirplaneInputAxes::LUT_HIGH[i - 1u]);
  }
  EXPECT_NEAR(AirplaneInputAxes::ApplyExponential(0.5f, 0), 0.100006f, 2e-6f);
}

// The arguments are the current value, the step, the default, up, down and whether to return.
// Returning uses twice the step, 0.5 to 0.3, and stops at the default: 0.1 gives 0, not -0.1.
// Without the return flag a released value stays.
TEST(AirplaneInputAxesKeyboardCalc, StepsTowardTheHeldSideOrBackToTheDefault) {
  EXPECT_FLOAT_EQ(AirplaneInputAxes::keyboardInputCalc(0.2f, 0.1f, 0, true, true, true), 0.3f);  // up wins
  EXPECT_FLOAT_EQ(AirplaneInputAxes::keyboardInputCalc(0.2f, 0.1f, 0, false, true, true), 0.1f);
  EXPECT_FLOAT_EQ(AirplaneInputAxes::keyboardInputCalc(0.5f, 0.1f, 0, false, false, true), 0.3f);
  EXPECT_FLOAT_EQ(AirplaneInputAxes::keyboardInputCalc(0.1f, 0.1f, 0, false, false, true), 0.0f);
  EXPECT_FLOAT_EQ(AirplaneInputAxes::keyboardInputCalc(0.5f, 0.1f, 0, false, false, false), 0.5f);
  EXPECT_FLOAT_EQ(AirplaneInputAxes::keyboardInputCalc(0.95f, 0.1f, 0, true, false, false), 1.0f);
}

// ---- the module in a running engine ----

class InputAxesTest : public FlightTest {
 protected:
  InputAxesTest() : axes(eng::GameObject::create("Aircraft").addComponent<AirplaneInputAxes>()) {}

  // One frame of `dt`, then the aircraft's call with these sticks.
  void frame(Vector2 left, Vector2 right, float radio = 1, double dt = balsa::test::kFlightStep) {
    // The frame runs first, so SetInput sees the time and the keys of that frame.
    engine.frame(dt);
    axes.SetInput(left.y, left.x, right.y, right.x, radio);
  }
  void frames(int count, Vector2 left, Vector2 right, float radio = 1) {
    for (int i = 0; i < count; ++i) frame(left, right, radio);
  }
  // Past the start delay, with the sticks centred.
  void passStartDelay() { frames(26, {}, {}); }
  void key(KeyCode code, bool down) {
    eng::Input::system().post([code, down](eng::InputSystem& s) { s.setKey(code, down); });
  }

  AirplaneInputAxes& axes;
};

TEST_F(InputAxesTest, TheFirstHalfSecondLeavesTheRecordUntouched) {
  VX_STATICS::JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_2;
  // 24 frames are 0.48 s, still inside the delay. Two more pass it, and the sticks then take
  // effect at once.
  frames(24, {0.5f, 0.9f}, {0.4f, -0.6f});
  EXPECT_EQ(axes.throttleRaw, 0);
  EXPECT_EQ(axes.pitchRaw, 0);
  EXPECT_EQ(axes.Throttle(), 0);
  EXPECT_EQ(VX_STATICS::INPUT_LEFT_INDIRECT, Vector2(0, 0));
  frames(2, {0.5f, 0.9f}, {0.4f, -0.6f});
  EXPECT_FLOAT_EQ(axes.throttleRaw, 0.9f);
  EXPECT_FLOAT_EQ(axes.pitchRaw, -0.6f);
}

struct ModeCase {
  const char* name;
  JOYSTICK_MODE mode;
  float throttleSource, pitchRaw, rollRaw, yawRaw;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// place of the struct's raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class StickModeTest : public InputAxesTest, public ::testing::WithParamInterface<ModeCase> {};

// Left stick at (0.3, 0.8), right stick at (-0.2, 0.5) as (x, y).
TEST_P(StickModeTest, MapsTheSticksAndShowsThemWhereTheyAre) {
  // The four stick values differ, so a swapped axis cannot go unnoticed. Modes 2 and 4 take the
  // throttle from the left stick, modes 3 and 4 the roll.
  const ModeCase& c = GetParam();
  VX_STATICS::JOYSTICK_MODE_SELECTED = c.mode;
  VX_STATICS::exponentialThrottle = 0.5f;
  VX_STATICS::exponentialRoll = 0.5f;
  VX_STATICS::exponentialYaw = 0.5f;
  passStartDelay();
  frame({0.3f, 0.8f}, {-0.2f, 0.5f});

  EXPECT_FLOAT_EQ(axes.throttleRaw, c.throttleSource);
  EXPECT_FLOAT_EQ(axes.pitchRaw, c.pitchRaw);
  EXPECT_FLOAT_EQ(axes.rollRaw, c.rollRaw);
  EXPECT_FLOAT_EQ(axes.yawRaw, c.yawRaw);
  // The curves act after the mapping; roll and yaw turn their signs.
  EXPECT_NEAR(axes.Throttle(), AirplaneInputAxes::ApplyExponential((c.throttleSource + 1) * 0.5f, 0.5f), 1e-6f);
  // Pitch is expected with exponent 0, because this test sets exponents for the other three axes
  // only.
  EXPECT_NEAR(axes.Pitch(), AirplaneInputAxes::ApplyExponential(c.pitchRaw, 0), 1e-6f);
  EXPECT_NEAR(axes.Roll(), -AirplaneInputAxes::ApplyExponential(c.rollRaw, 0.5f), 1e-6f);
  EXPECT_NEAR(axes.Yaw(), -AirplaneInputAxes::ApplyExponential(c.yawRaw, 0.5f), 1e-6f);
  // In every mode the display shows each physical stick where it is.
  EXPECT_EQ(VX_STATICS::INPUT_LEFT_INDIRECT, Vector2(0.3f, 0.8f));
  EXPECT_EQ(VX_STATICS::INPUT_RIGHT_INDIRECT, Vector2(-0.2f, 0.5f));
}

INSTANTIATE_TEST_SUITE_P(Modes, StickModeTest,
                         ::testing::Values(ModeCase{"Mode1", JOYSTICK_MODE::MODE_1, 0.5f, 0.8f, -0.2f, 0.3f},
                                           ModeCase{"Mode2", JOYSTICK_MODE::MODE_2, 0.8f, 0.5f, -0.2f, 0.3f},
                                           ModeCase{"Mode3", JOYSTICK_MODE::MODE_3, 0.5f, 0.8f, 0.3f, -0.2f},
                                           ModeCase{"Mode4", JOYSTICK_MODE::MODE_4, 0.8f, 0.5f, 0.3f, -0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputAxesTest, AnUnknownModeFeedsNoThrottleAndWritesNoDisplay) {
  // 7 matches no enumerator, so no mapping applies. The display must keep the 0.25 values written
  // beforehand.
  VX_STATICS::JOYSTICK_MODE_SELECTED = static_cast<JOYSTICK_MODE>(7);
  VX_STATICS::INPUT_LEFT_INDIRECT = {0.25f, 0.25f};
  passStartDelay();
  frame({0.3f, 0.8f}, {-0.2f, 0.5f});
  EXPECT_EQ(VX_STATICS::INPUT_LEFT_INDIRECT, Vector2(0.25f, 0.25f));
  EXPECT_FLOAT_EQ(axes.throttleRaw, -1);  // source 0 keeps the guard closed
  EXPECT_EQ(axes.pitchRaw, 0);
}

TEST_F(InputAxesTest, DisplayValuesAreClamped) {
  VX_STATICS::JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_1;
  passStartDelay();
  // In this mode yaw is the left x and pitch the left y, so 3 becomes 1 and -2 becomes -1.
  frame({3, -2}, {-5, 0.5f});
  EXPECT_EQ(VX_STATICS::INPUT_LEFT_INDIRECT, Vector2(1, -1));
  EXPECT_EQ(VX_STATICS::INPUT_RIGHT_INDIRECT, Vector2(-1, 0.5f));
  EXPECT_FLOAT_EQ(axes.yawRaw, 1);
  EXPECT_FLOAT_EQ(axes.Pitch(), -1);
}

TEST_F(InputAxesTest, ThrottleGuardHoldsIdleUntilTheStickFirstMoves) {
  VX_STATICS::JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_2;
  passStartDelay();
  frame({0, 0.05f}, {});
  EXPECT_FLOAT_EQ(axes.throttleRaw, -1);
  EXPECT_FLOAT_EQ(axes.Brake(), 1);
  EXPECT_FLOAT_EQ(axes.Throttle(), 0);
  // The display shows the held idle value, not the stick's real 0.05.
  EXPECT_EQ(VX_STATICS::INPUT_LEFT_INDIRECT.y, -1);
  frame({0, -0.15f}, {});  // either sign releases it
  EXPECT_FLOAT_EQ(axes.throttleRaw, -0.15f);
  frame({0, 0.05f}, {});  // for good
  EXPECT_FLOAT_EQ(axes.throttleRaw, 0.05f);
  EXPECT_FLOAT_EQ(axes.Brake(), 0);
}

TEST_F(InputAxesTest, CentredThrottleStickWithHalfExpoGivesHalfThrottle) {
  VX_STATICS::JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_2;
  VX_STATICS::exponentialThrottle = 0.5f;
  passStartDelay();
  // This deflection opens the guard. Without it the centred stick would still read -1. Once open,
  // 0 maps to (0 + 1) / 2 = 0.5, which the half exponent leaves unchanged.
  frame({0, 0.5f}, {});
  frame({0, 0}, {});
  EXPECT_FLOAT_EQ(axes.throttleRaw, 0);
  EXPECT_NEAR(axes.Throttle(), 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(axes.Brake(), 0);
}

TEST_F(InputAxesTest, EngineThrottleSpoolsUpOverSecondsAndFallsWithTheCommand) {
  VX_STATICS::JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_2;
  passStartDelay();
  float previous = axes.StickyThrottle();
  for (int i = 0; i < 100; ++i) {  // 2 s at full stick
    frame({0, 1}, {});
    // The rise is limited to 0.25 per second, or 0.005 per frame. Two seconds could give 0.5 at
    // most, and smoothing of the command keeps the value below 0.45.
    EXPECT_LE(axes.StickyThrottle() - previous, 0.25f * balsa::test::kDt + 1e-6f);
    previous = axes.StickyThrottle();
  }
  EXPECT_GT(axes.StickyThrottle(), 0.3f);
  EXPECT_LT(axes.StickyThrottle(), 0.45f);
  frames(150, {0, 1}, {});  // 5 s in all
  EXPECT_NEAR(axes.StickyThrottle(), 1, 1e-3f);

  // Closed again: the engines follow the smoothed command down with no spool lag.
  const float before = axes.StickyThrottle();
  frame({0, -1}, {});
  // The smoothed command loses 2 * 0.02 = 4% of its value per frame when closing. After 200 more
  // frames about 0.0003 of it is left, within the tolerance.
  EXPECT_NEAR(axes.StickyThrottle(), before * (1 - 2 * balsa::test::kDt), 1e-3f);
  frames(200, {0, -1}, {});
  EXPECT_NEAR(axes.StickyThrottle(), 0, 1e-3f);
}

TEST_F(InputAxesTest, LostRadioCutsOnlyTheThrottle) {
  VX_STATICS::JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_2;
  passStartDelay();
  frames(250, {0, 1}, {});
  ASSERT_GT(axes.StickyThrottle(), 0.9f);
  frames(200, {0.5f, 1}, {-0.4f, 0.6f}, 0);
  EXPECT_EQ(axes.Throttle(), 0);
  EXPECT_NEAR(axes.StickyThrottle(), 0, 1e-3f);
  // The raw value still follows the stick. The radio factor acts later, on the throttle command.
  EXPECT_FLOAT_EQ(axes.throttleRaw, 1);
  EXPECT_FLOAT_EQ(axes.Brake(), 0);  // the brake follows the stick, not the radio
  EXPECT_NEAR(axes.Pitch(), AirplaneInputAxes::ApplyExponential(0.6f, 0), 1e-6f);
  EXPECT_NEAR(axes.Roll(), -AirplaneInputAxes::ApplyExponential(-0.4f, 0), 1e-6f);
  EXPECT_NEAR(axes.Yaw(), -AirplaneInputAxes::ApplyExponential(0.5f, 0), 1e-6f);
}

TEST_F(InputAxesTest, KeyboardThrottleClimbsWhileHeldAndStaysWhereLeft) {
  VX_STATICS::JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_2;
  passStartDelay();
  key(KeyCode::Alpha2, true);
  frames(50, {}, {});  // 1 s; the throttle stick never moved
  // The keys start from the idle -1 and add 0.03 per frame, so 50 frames give 0.5. Later 25 frames
  // of LeftControl take off 0.75, down to -0.25, where the brake is on again.
  EXPECT_NEAR(axes.throttleRaw, 0.5f, 1e-4f);
  key(KeyCode::Alpha2, false);
  frames(20, {}, {});
  EXPECT_NEAR(axes.throttleRaw, 0.5f, 1e-4f);
  key(KeyCode::LeftControl, true);
  frames(25, {}, {});
  EXPECT_NEAR(axes.throttleRaw, -0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(axes.Brake(), 1);
}

TEST_F(InputAxesTest, KeyboardPitchRampsWhileHeldAndReturnsTwiceAsFast) {
  VX_STATICS::JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_2;
  passStartDelay();
  key(KeyCode::W, true);
  frames(5, {}, {});
  // Five frames at 0.09 each give 0.45, so the first frame after the key press already counts.
  EXPECT_NEAR(axes.pitchRaw, 0.45f, 1e-5f);
  EXPECT_NEAR(VX_STATICS::INPUT_RIGHT_INDIRECT.y, 0.45f, 1e-5f);
  frame({}, {0, 0.7f});  // keyboard and stick add up, clamped
  EXPECT_FLOAT_EQ(axes.pitchRaw, 1);
  key(KeyCode::W, false);
  frame({}, {});
  // The keyboard share is kept apart from the stick. It reached 0.54 in the sixth frame, and the
  // return starts from there, not from the clamped sum of 1.
  EXPECT_NEAR(axes.pitchRaw, 0.54f - 0.18f, 1e-5f);
  frames(2, {}, {});
  // Steps of 0.18 take 0.36 to 0 in exactly two frames.
  EXPECT_NEAR(axes.pitchRaw, 0, 1e-6f);
  key(KeyCode::LeftArrow, true);
  frames(3, {}, {});
  EXPECT_NEAR(axes.rollRaw, -0.27f, 1e-5f);
  EXPECT_NEAR(axes.Roll(), -AirplaneInputAxes::ApplyExponential(-0.27f, 0), 1e-6f);
}

}  // namespace
