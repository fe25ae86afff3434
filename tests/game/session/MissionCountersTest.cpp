/*
 * Runs the mission HUD's counters and clocks frame by frame and reads the text and fill they show.
 * The three counters differ only in component and label field, so one parameterised test covers
 * them through a small factory. They combine the shared checkpoint amount with a suffix that stays
 * empty until the mission sets it. The two clocks run down to zero, stop there and show whole
 * seconds cut off, not rounded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/session/VXUIAerobatics.h"
#include "game/session/VXUIBallonPop.h"
#include "game/session/VXUIMissionTimer.h"
#include "game/session/VXUIRingChase.h"
#include "game/session/VXUITimeTrial.h"
#include "tests/game/session/MissionFixture.h"

namespace {

class CountersTest : public missiontest::MissionFixture {};

// Each counter: its component on a fresh object, wired to a label; returns the suffix to set.
struct CounterCase {
  // Also becomes part of the test's name, so it has to be letters and digits without spaces.
  const char* name;
  // The returned pointer leads into the component itself, so it is valid only as long as the
  // counter's object lives.
  std::function<std::string*(eng::GameObject&, eng::Text&)> make;
};

class CounterKindTest : public CountersTest, public ::testing::WithParamInterface<CounterCase> {};

// The length of the suffix is the switch: empty or "/" leaves the label blank, while "/10" shows
// "3/10". The amount is read again each frame, so raising it to 4 needs no further call.
TEST_P(CounterKindTest, ShowsTheAmountAndSuffixOnceTheSuffixIsSet) {
  eng::GameObject& go = eng::GameObject::create("Counter");
  eng::Text& label = go.addChild("Label").addComponent<eng::Text>();
  std::string* sufix = GetParam().make(go, label);
  VX_STATICS::MISSION_CHECKPOINT_AMOUNT = 3;
  frames(2);
  EXPECT_EQ(label.text(), "") << "blank until the mission's HUD step";
  *sufix = "/";
  frames(1);
  EXPECT_EQ(label.text(), "") << "a suffix needs two characters";
  *sufix = "/10";
  frames(1);
  EXPECT_EQ(label.text(), "3/10");
  VX_STATICS::MISSION_CHECKPOINT_AMOUNT = 4;
  frames(1);
  EXPECT_EQ(label.text(), "4/10");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CounterKindTest,
    ::testing::Values(CounterCase{"Balloons",
                                  [](eng::GameObject& go, eng::Text& label) {
                                    auto& c = go.addComponent<VXUIBallonPop>();
                                    c.textQtde = label;
                                    return &c.sufix;
                                  }},
                      CounterCase{"Aerobatics",
                                  [](eng::GameObject& go, eng::Text& label) {
                                    auto& c = go.addComponent<VXUIAerobatics>();
                                    c.textCheckpoints = label;
                                    return &c.sufix;
                                  }},
                      CounterCase{"RingChase",
                                  [](eng::GameObject& go, eng::Text& label) {
                                    auto& c = go.addComponent<VXUIRingChase>();
                                    c.textCheckpoints = label;
                                    return &c.sufix;
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountersTest, TheMissionCountdownShowsWholeSecondsAndFinishesWhenUsedUp) {
  eng::GameObject& go = eng::GameObject::create("Countdown");
  auto& countdown = go.addComponent<VXUIMissionTimer>();
  countdown.textTimer = go.addChild("Text").addComponent<eng::Text>();
  countdown.imageTimer = go.addChild("Fill").addComponent<eng::Image>();
  frames(1);
  // A frame lasts 0.05 s, which leaves 29.95; truncation shows 29 at once, so "30" is not seen
  // after the first frame.
  EXPECT_EQ(countdown.textTimer->text(), "29") << "30 less one frame, truncated";
  EXPECT_NEAR(countdown.imageTimer->fillAmount(), 29.95f / 30, 1e-5f);
  runFor(29.0);  // 0.95 s left
  // The label reads "0" throughout the last second, so it cannot tell whether the countdown has
  // ended; finished does.
  EXPECT_EQ(countdown.textTimer->text(), "0");
  EXPECT_FALSE(countdown.finished);
  runFor(0.85);
  EXPECT_EQ(countdown.textTimer->text(), "0");
  EXPECT_FALSE(countdown.finished);
  // About 0.1 s is left, which is two frames. The third passes the end whatever the rounding, and
  // the timer must then be exactly 0, not negative.
  frames(3);
  EXPECT_TRUE(countdown.finished);
  EXPECT_EQ(countdown.timer, 0);
  EXPECT_EQ(countdown.imageTimer->fillAmount(), 0);
}

TEST_F(CountersTest, TheMissionCountdownStopsWhileTheGameIsPaused) {
  auto& countdown = eng::GameObject::create("Countdown").addComponent<VXUIMissionTimer>();
  // The countdown uses scaled time, so 40 s of frames, more than its full 30, take nothing off it.
  eng::Time::setTimeScale(0);
  runFor(40);
  EXPECT_FALSE(countdown.finished);
  EXPECT_EQ(countdown.timer, 30);
}

TEST_F(CountersTest, TheTimeTrialClockReadsMinutesAndTwoDigitSeconds) {
  // Seconds are truncated and padded to two digits: 125.7 is 2 minutes and 5.7 seconds, shown as
  // "2:05", and 59.99 does not round up to "1:00".
  const std::pair<float, const char*> cases[] = {{125.7f, "2:05"}, {59.99f, "0:59"}, {60, "1:00"}, {0, "0:00"}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(VXUITimeTrial::format(seconds), shown) << seconds;

  eng::GameObject& go = eng::GameObject::create("Clock");
  auto& clock = go.addComponent<VXUITimeTrial>();
  clock.textTime = go.addChild("Text").addComponent<eng::Text>();
  clock.timer = 1;
  frames(2);
  EXPECT_EQ(clock.timer, 1) << "idle until started";
  clock.startTimer = true;
  // Twice the time left, so the clock runs past its end and must be held at 0.
  runFor(2);
  EXPECT_EQ(clock.timer, 0);
  EXPECT_EQ(clock.textTime->text(), "0:00");
}

}  // namespace
