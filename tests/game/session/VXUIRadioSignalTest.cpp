/*
 * Checks the radio signal display, which measures how far the aircraft is from the pilot,
 * publishes a strength from 0 to 1 in a static of the aircraft interface and shows one bar for it.
 * The fixture places a pilot and an aircraft, and makeWidget adds the display with a chosen number
 * of bars. The widget works in evaluations about a quarter second apart, and the first one only
 * finds the two objects, so tests usually run two frames before they read a measured strength.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "game/session/VXUIRadioSignal.h"
#include "game/shell/VX_STATICS.h"

namespace {

// Frames of 0.3 s: every frame is one evaluation.
constexpr double kFrame = 0.3;

// The empty overrides leave the aircraft wherever a test puts it. It marks itself as initialized
// because its startCustom does nothing.
class StubAircraft : public VXAeromodeloInterface {
 public:
  StubAircraft() { isInitialized = true; }
  void startCustom() override {}
  void updateCustom() override {}
  void setAirplaneSoundsDooplerLevel(float) override {}
};

class PilotFigure : public VXPlayerInterface {};

class RadioSignalTest : public ::testing::Test {
 protected:
  // The pilot stands away from the origin, so a distance taken from the origin by mistake would
  // give wrong strengths.
  static constexpr eng::Vector3 kPilotAt{10, 2, -5};

  RadioSignalTest() {
    VX_STATICS::resetToDefaults();
    // The strength is a static that outlives a test, so it is set here and again in the
    // destructor. A known 1 also lets a test see that nothing has been measured yet.
    VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH = 1;
    eng::GameObject& pilot = eng::GameObject::create("Pilot");
    pilot.transform().setPosition(kPilotAt);
    pilot.addComponent<PilotFigure>();
    aircraft = &eng::GameObject::create("votec351");
    aircraft->addComponent<StubAircraft>();
  }
  ~RadioSignalTest() override { VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH = 1; }

  // Bars are added from the strongest signal to the weakest, so index 0 is the one shown close to
  // the pilot.
  VXUIRadioSignal& makeWidget(int bars) {
    eng::GameObject& hud = eng::GameObject::create("RadioSignal");
    VXUIRadioSignal& widget = hud.addComponent<VXUIRadioSignal>();
    for (int i = 0; i < bars; ++i) {
      eng::GameObject& bar = hud.addChild("Bar" + std::to_string(i));
      widget.lstSignals.emplace_back(bar);
      this->bars.push_back(&bar);
    }
    eng::GameObject& warning = hud.addChild("LostSignal");
    widget.labelLostSignal = warning.addComponent<eng::Text>();
    lostSignal = &warning;
    return widget;
  }
  // Distance `d` from the pilot, along a slanted direction.
  void placeAircraft(float d) { aircraft->transform().setPosition(kPilotAt + eng::Vector3(0.6f, 0, 0.8f) * d); }
  std::vector<int> shownBars() const {
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(bars.size()); ++i)
      if (bars[static_cast<std::size_t>(i)]->activeSelf()) shown.push_back(i);
    return shown;
  }
  void frames(int count) { engine.runFrames(count, kFrame); }

  eng::Engine engine;
  eng::GameObject* aircraft = nullptr;
  std::vector<eng::GameObject*> bars;
  eng::GameObject* lostSignal = nullptr;
};

struct BandCase {
  int bars;
  float distance;  // world units from the pilot
  int bar;         // the bar shown; the weakest is checked as hidden on its first (dark) blink phase
  float strength;
};

class RadioSignalBandTest : public RadioSignalTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(RadioSignalBandTest, ShowsTheBarOfTheDistanceAndPublishesTheStrength) {
  const BandCase& c = GetParam();
  makeWidget(c.bars);
  placeAircraft(c.distance);
  frames(2);  // the first evaluation finds the aircraft and the pilot, the second measures
  EXPECT_NEAR(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, c.strength, 1e-4f);
  // The weakest bar blinks and starts dark, so after its first measurement no bar is shown. A lone
  // bar is also the weakest one, even close to the pilot.
  if (c.bar < c.bars - 1) {
    EXPECT_EQ(shownBars(), std::vector<int>{c.bar});
    EXPECT_FALSE(lostSignal->activeSelf());
  } else {
    EXPECT_EQ(shownBars(), std::vector<int>{});
  }
}

// The strength is 1 - d² / 2000², never below 0: 1000 gives 1 - 0.25 = 0.75. The bar is the whole
// part of (1 - strength) times the number of bars, capped at the last: with four bars 1414 gives
// 1.9994, bar 1, and 1415 gives 2.002, bar 2.
INSTANTIATE_TEST_SUITE_P(Distances, RadioSignalBandTest,
                         ::testing::Values(BandCase{4, 0, 0, 1}, BandCase{4, 999, 0, 0.750499f},
                                           BandCase{4, 1000, 1, 0.75f}, BandCase{4, 1414, 1, 0.500151f},
                                           BandCase{4, 1415, 2, 0.499444f}, BandCase{4, 1732, 2, 0.250044f},
                                           BandCase{4, 1733, 3, 0.249170f}, BandCase{4, 1999, 3, 0.00099975f},
                                           BandCase{4, 2000, 3, 0}, BandCase{4, 5000, 3, 0},
                                           BandCase{5, 1788, 3, 0.200764f}, BandCase{5, 1789, 4, 0.199870f},
                                           BandCase{1, 100, 0, 0.9975f}));

TEST_F(RadioSignalTest, OutOfRangeTheWeakestBarAndTheWarningBlinkUntilTheAircraftComesBack) {
  makeWidget(5);
  placeAircraft(2500);
  frames(2);
  std::vector<bool> barPhases, warningPhases;
  for (int i = 0; i < 4; ++i) {
    // The first pass looks at the evaluation already made above, and each later pass adds one
    // more.
    if (i > 0) frames(1);
    barPhases.push_back(bars[4]->activeSelf());
    warningPhases.push_back(lostSignal->activeSelf());
    EXPECT_EQ(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, 0);
    EXPECT_EQ(shownBars().size(), barPhases.back() ? 1u : 0u);
  }
  EXPECT_EQ(barPhases, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(warningPhases, barPhases);

  // The warning has to be lit at this point, or finding it hidden afterwards might only be its
  // dark phase.
  ASSERT_TRUE(lostSignal->activeSelf());
  placeAircraft(500);
  frames(1);
  EXPECT_FALSE(lostSignal->activeSelf());
  EXPECT_EQ(shownBars(), std::vector<int>{0});
  EXPECT_NEAR(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, 0.9375f, 1e-5f);
}

TEST_F(RadioSignalTest, EvaluatesOnlyAfterMoreThanAQuarterSecondOfGameTime) {
  makeWidget(4);
  placeAircraft(1000);
  // Eighths of a second are exact in binary, so 0.25 can be compared without rounding. Two frames
  // reach 0.25 s, which is not enough, and the third triggers the evaluation.
  engine.runFrames(3, 0.125);  // 0.375 s: the first evaluation finds the aircraft
  engine.runFrames(2, 0.125);  // 0.25 s is not more than 0.25 s
  EXPECT_EQ(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, 1);
  // The waiting time restarts from 0 after an evaluation. Had the 0.125 s beyond the limit been
  // carried over, the two frames before this one would already have measured.
  engine.runFrames(1, 0.125);
  EXPECT_NEAR(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, 0.75f, 1e-5f);

  placeAircraft(0);
  eng::Time::setTimeScale(0);
  // That is 2.5 s of real time but none of game time, so the move to the pilot goes unnoticed.
  engine.runFrames(20, 0.125);
  EXPECT_NEAR(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, 0.75f, 1e-5f);  // paused: no evaluation
  eng::Time::setTimeScale(1);
  engine.runFrames(3, 0.125);
  EXPECT_EQ(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, 1);
}

TEST_F(RadioSignalTest, KeepsTheLastStrengthWhileItHasNoAircraftAndFindsTheNextOne) {
  // A value that neither the reset nor the distance below would give, so it can be recognised as
  // kept.
  VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH = 0.3f;
  makeWidget(4);
  placeAircraft(1000);
  frames(1);
  EXPECT_EQ(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, 0.3f);
  frames(1);
  EXPECT_NEAR(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, 0.75f, 1e-5f);

  eng::destroy(aircraft);
  frames(3);
  EXPECT_NEAR(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, 0.75f, 1e-5f);

  eng::GameObject& next = eng::GameObject::create("retry");
  next.addComponent<StubAircraft>();
  // The new aircraft is at the pilot, where a measurement gives 1. Reading 0.75 after the next
  // frame shows that this frame only found it.
  next.transform().setPosition(kPilotAt);
  frames(1);  // found
  EXPECT_NEAR(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, 0.75f, 1e-5f);
  frames(1);
  EXPECT_EQ(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, 1);
}

TEST_F(RadioSignalTest, TheRangeIsTheSquareOfItsMaximumDistanceTakenAtStart) {
  VXUIRadioSignal& widget = makeWidget(4);
  // The limit has to be set before the first frame, since its square is taken when the widget
  // starts.
  widget.maxDistance = 1000;
  placeAircraft(500);
  frames(2);
  // The field holds the square, not a root: 1000 * 1000 = 1e6. At 500 the strength is 1 - 250000 /
  // 1e6 = 0.75, and 0.25 * 4 picks bar 1.
  EXPECT_EQ(widget.maxDistanceSQRT, 1e6f);
  EXPECT_NEAR(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, 0.75f, 1e-5f);
  EXPECT_EQ(shownBars(), std::vector<int>{1});
}

}  // namespace
