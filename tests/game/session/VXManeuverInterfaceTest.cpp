/*
 * Checks maneuver recognition as a step machine. Each catalogue entry lists steps, each with an
 * attitude to reach and one to tolerate meanwhile. A check tells whether the current step is met,
 * and the caller then advances with nextStep; ManouverIsDying adds up time in wrong attitudes and
 * restarts the maneuver when it grows too long. IsComplete restarts it at the last step and raises
 * a flag that one reading clears. With useClockHour set, the heading must also stay on the clock
 * hour captured at the first inverted attitude.
 */
#include "game/session/VXManeuverInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TextFormat.h"

namespace {

using Direction = VXManeuverInterface::Direction;
using ManeuverType = VX_STATICS::ManeuverType;
// Short names let the step tables read as {attitude to reach, attitude tolerated on the way}.
constexpr Direction F = Direction::Forward, I = Direction::UpsideDown, U = Direction::Up, D = Direction::Down,
                    L = Direction::Left, R = Direction::Right, T = Direction::Any_Turn, A = Direction::Any_Inclination,
                    N = Direction::None;

// Returns a copy, so a test can change steps and timers freely. A missing type records a failure
// but does not stop the test, which goes on with an empty maneuver.
VXManeuverInterface entry(ManeuverType type) {
  for (const VXManeuverInterface& m : VXManeuverInterface::catalogue())
    if (m.maneuverType == type) return m;
  ADD_FAILURE() << "no catalogue entry " << eng::text::enumName(type);
  return {};
}

TEST(ManeuverCatalogueTest, SevenManeuversInPriorityOrderWithTheirSteps) {
  struct Expected {
    ManeuverType type;
    std::vector<VXManeuverStepInterface> steps;
  };
  // Compared index by index, because position is priority. The Cuban eight is the group up,
  // inverted, turn, down flown twice and closed by level flight, nine steps in all.
  const std::vector<Expected> expected = {
      {ManeuverType::RollLeft, {{F, N}, {L, D}, {I, D}, {R, D}, {F, N}}},
      {ManeuverType::RollRight, {{F, N}, {R, D}, {I, D}, {L, D}, {F, N}}},
      {ManeuverType::Loop, {{U, T}, {I, T}, {D, T}, {F, T}}},
      {ManeuverType::LoopInverted, {{D, T}, {I, T}, {U, T}, {F, T}}},
      {ManeuverType::Immelmann, {{F, D}, {U, T}, {I, U}, {T, I}, {F, D}}},
      {ManeuverType::HalfCubanEight, {{F, D}, {U, T}, {I, T}, {T, D}, {D, T}, {F, D}}},
      {ManeuverType::CubanEight, {{U, T}, {I, T}, {T, D}, {D, T}, {U, T}, {I, T}, {T, D}, {D, T}, {F, D}}},
  };
  const std::vector<VXManeuverInterface> catalogue = VXManeuverInterface::catalogue();
  ASSERT_EQ(catalogue.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const VXManeuverInterface& m = catalogue[i];
    SCOPED_TRACE(eng::text::enumName(expected[i].type));
    EXPECT_EQ(m.maneuverType, expected[i].type);
    ASSERT_EQ(m.lstSteps.size(), expected[i].steps.size());
    for (std::size_t s = 0; s < m.lstSteps.size(); ++s) {
      EXPECT_EQ(m.lstSteps[s].direction, expected[i].steps[s].direction) << "step " << s;
      EXPECT_EQ(m.lstSteps[s].ignore, expected[i].steps[s].ignore) << "step " << s;
    }
    EXPECT_TRUE(m.useClockHour);
    EXPECT_EQ(m.currentStep, 0);
    EXPECT_EQ(m.errorCount, 0);
    EXPECT_EQ(m.timerHourChange, 0);
    EXPECT_FALSE(m.isCompleteOneShot);
  }
}

TEST(ManeuverMatchTest, AnyTurnAndAnyInclinationStandForTheirTwoAttitudes) {
  const Direction all[] = {N, F, I, U, D, L, R, T, A};
  for (Direction required : all)
    for (Direction present : all) {
      // The wildcard works one way only: a required Any_Turn accepts Left, but a required Left
      // does not accept Any_Turn. All 81 pairs are tried.
      const bool expected = required == present || (required == A && (present == U || present == D)) ||
                            (required == T && (present == L || present == R));
      EXPECT_EQ(VXManeuverInterface::checkWithReduntance(required, present), expected)
          << eng::text::enumName(required) << " by " << eng::text::enumName(present);
    }
}

TEST(ManeuverHeadingTest, CompassAngleOfTheHorizontalVelocity) {
  struct Case {
    eng::Vector3 velocity;
    float degrees;
  };
  // Degrees run clockwise from +z and height is ignored, so (-1, 3, 1) gives 315. The pair at 0.07
  // has a speed of about 0.099 and reads 0, while (0.1, 0, 0.01), at about 0.1005, is just fast
  // enough for a real angle.
  const Case cases[] = {
      {{0, 0, 0}, 0},
      {{0, 0, 5}, 0},
      {{1, 0, 0}, 90},
      {{0, 0, -1}, 180},
      {{-1, 0, 0}, 270},
      {{1, 0, 1}, 45},
      {{-1, 3, 1}, 315},
      {{0, -20, 0}, 0},        // straight down
      {{0.07f, 0, 0.07f}, 0},  // below 0.1 units/s
      {{0.1f, 0, 0.01f}, 84.2894f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(VXManeuverInterface::GetAngle(c.velocity), c.degrees, 1e-3f)
        << c.velocity.x << ", " << c.velocity.y << ", " << c.velocity.z;
  // The cast picks the overload that takes a body; having none reads as heading 0.
  EXPECT_EQ(VXManeuverInterface::GetAngle(static_cast<const eng::Rigidbody*>(nullptr)), 0);
}

TEST(ManeuverHeadingTest, ClockHourRoundsHalvesToEvenAndReadsZeroAsTwelve) {
  struct Case {
    float degrees;
    int hour;
  };
  // The hour is degrees / 30, rounded. Halves go to the even number: 45 is 1.5 and gives 2, 75 is
  // 2.5 and also gives 2, 105 is 3.5 and gives 4. Zero reads as 12, so 15 (0.5) does too.
  const Case cases[] = {{0, 12}, {14.99f, 12}, {15, 12}, {15.01f, 1},   {44.99f, 1}, {45, 2},
                        {75, 2}, {105, 4},     {180, 6}, {344.99f, 11}, {345, 12},   {359.99f, 12}};
  for (const Case& c : cases) EXPECT_EQ(VXManeuverInterface::ConvertAngleToClockHour(c.degrees), c.hour) << c.degrees;
}

TEST(ManeuverStepTest, CompletionRestartsAndRaisesAFlagThatReadingClears) {
  VXManeuverInterface loop = entry(ManeuverType::Loop);
  // The loop has steps 0 to 3. It is unfinished at 2 and complete once nextStep makes 3 current.
  // Asking then also sets the step back to 0, so a second call would no longer say complete.
  loop.currentStep = 2;
  EXPECT_FALSE(loop.IsComplete());
  EXPECT_EQ(loop.currentStep, 2);
  loop.errorCount = 0.5f;
  loop.nextStep();
  EXPECT_EQ(loop.currentStep, 3);
  EXPECT_EQ(loop.errorCount, 0);
  EXPECT_TRUE(loop.IsComplete());
  EXPECT_EQ(loop.currentStep, 0);
  EXPECT_TRUE(loop.getIsCompleteOneShot());
  EXPECT_FALSE(loop.getIsCompleteOneShot());
}

TEST(ManeuverStepTest, AManeuverWithoutStepsMatchesNothing) {
  VXManeuverInterface empty;
  EXPECT_FALSE(empty.check(nullptr, F, 0.1f));
  // Step 1 would look back at step 0, which an empty list does not have.
  empty.currentStep = 1;
  EXPECT_FALSE(empty.checkLastStep(F));
  empty.ManouverIsDying(U, 2);
  EXPECT_EQ(empty.errorCount, 0);
}

TEST(ManeuverStepTest, TheLastStepReachedIsNeverAnError) {
  VXManeuverInterface immelmann = entry(ManeuverType::Immelmann);
  for (Direction d : {F, I, U, D, L, R}) EXPECT_FALSE(immelmann.checkLastStep(d)) << "at step 0";
  // The look back is to step 3, whose Any_Turn accepts either side. At step 0 there is nothing
  // behind, so no attitude matched above.
  immelmann.currentStep = 4;  // after the turn (Any_Turn)
  EXPECT_TRUE(immelmann.checkLastStep(L));
  EXPECT_TRUE(immelmann.checkLastStep(R));
  EXPECT_FALSE(immelmann.checkLastStep(I));
}

TEST(ManeuverGivingUpTest, MoreThanOneSecondOfWrongAttitudesRestarts) {
  VXManeuverInterface roll = entry(ManeuverType::RollLeft);
  roll.currentStep = 2;  // waiting for UpsideDown, tolerating Down
  // Four quarters make exactly 1 s, which is still allowed; the fifth makes 1.25 and restarts.
  // Quarters are exact in binary, so the sums can be compared for equality.
  for (int i = 0; i < 4; ++i) roll.ManouverIsDying(U, 0.25f);
  EXPECT_EQ(roll.currentStep, 2) << "exactly 1 s is not yet too long";
  EXPECT_EQ(roll.errorCount, 1);
  roll.ManouverIsDying(U, 0.25f);
  EXPECT_EQ(roll.currentStep, 0);
  EXPECT_EQ(roll.errorCount, 1.25f) << "kept until the next advance";
}

TEST(ManeuverGivingUpTest, TheToleratedAttitudeClearsTheErrorTime) {
  struct Case {
    ManeuverType type;
    int step;
    Direction seen;
    bool tolerated;
  };
  const Case cases[] = {
      {ManeuverType::RollLeft, 2, D, true},  {ManeuverType::RollLeft, 2, U, false},
      {ManeuverType::RollLeft, 0, F, false},  // an ignore of None tolerates nothing
      {ManeuverType::Loop, 1, L, true},      {ManeuverType::Loop, 1, R, true},
      {ManeuverType::Loop, 1, T, true},      {ManeuverType::Loop, 1, F, false},
      {ManeuverType::Immelmann, 2, U, true}, {ManeuverType::Immelmann, 2, D, false},
      {ManeuverType::Immelmann, 3, I, true}, {ManeuverType::Immelmann, 3, L, false},
  };
  for (const Case& c : cases) {
    VXManeuverInterface m = entry(c.type);
    m.currentStep = c.step;
    // 0.75 s plus another 0.5 passes the limit, so an attitude that is not tolerated leaves 1.25
    // and step 0, while a tolerated one leaves 0 and the step unchanged.
    m.errorCount = 0.75f;
    m.ManouverIsDying(c.seen, 0.5f);
    SCOPED_TRACE(eng::text::enumName(c.type) + " step " + std::to_string(c.step) + " sees " +
                 eng::text::enumName(c.seen));
    EXPECT_EQ(m.errorCount, c.tolerated ? 0 : 1.25f);
    EXPECT_EQ(m.currentStep, c.tolerated ? c.step : 0);
  }
}

// A loop flown along world +z pulls up, goes over the top heading -z and comes down heading -z.
class ManeuverHeadingRuleTest : public ::testing::Test {
 protected:
  // Plays the caller's part for one frame: check the attitude and heading, and advance only on a
  // match.
  bool frame(Direction d, float heading, float dt = 0.25f) {
    const bool matched = loop.checkAtHeading(heading, d, dt);
    if (matched) loop.nextStep();
    return matched;
  }
  // The repeated Up must not match, since step 1 waits for inverted flight. Failed asserts leave
  // only this helper, not the test that called it.
  void reachStepTwo() {
    ASSERT_TRUE(frame(U, 0));
    ASSERT_FALSE(frame(U, 0));
    ASSERT_TRUE(frame(I, 180));
    ASSERT_EQ(loop.currentStep, 2);
  }
  VXManeuverInterface loop = entry(ManeuverType::Loop);
};

TEST_F(ManeuverHeadingRuleTest, TheHourIsCapturedWhenTheAircraftIsFirstInverted) {
  reachStepTwo();
  // Heading 180 is hour 6, and 190 / 30 = 6.33 still rounds to it.
  EXPECT_EQ(loop.firstHour, 6);
  EXPECT_TRUE(frame(D, 190)) << "hour 6 still";
}

TEST_F(ManeuverHeadingRuleTest, OffTheHourForMoreThanTwoSecondsNoStepMatchesUntilItReturns) {
  reachStepTwo();
  // Seven quarters at heading 90, hour 3 and not 6, give 1.75 s. The next frame reaches exactly 2
  // s and still matches; the one after, at 2.25, does not. Returning to 180 clears the timer.
  for (int i = 0; i < 7; ++i) ASSERT_FALSE(frame(I, 90)) << "holding inverted, hour 3";
  EXPECT_EQ(loop.timerHourChange, 1.75f);
  EXPECT_TRUE(frame(D, 90)) << "2 s off the hour still match";
  loop.currentStep = 2;
  EXPECT_FALSE(frame(D, 90)) << "2.25 s off the hour";
  EXPECT_FALSE(frame(D, 90));
  EXPECT_TRUE(frame(D, 180)) << "back on hour 6";
  EXPECT_EQ(loop.timerHourChange, 0);
}

TEST_F(ManeuverHeadingRuleTest, WithoutTheHeadingRuleTheHourIsIgnored) {
  loop.useClockHour = false;
  loop.currentStep = 2;
  loop.firstHour = 6;
  // Twelve quarters are 3 s off the hour, past the two-second limit, yet the step still matches
  // and the timer never starts.
  for (int i = 0; i < 12; ++i) ASSERT_FALSE(frame(I, 90));
  EXPECT_TRUE(frame(D, 90));
  EXPECT_EQ(loop.timerHourChange, 0);
}

}  // namespace
