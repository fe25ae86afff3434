/*
 * Drives the maneuver checker in three ways: attitudes fed by hand through compileManeuver,
 * attitudes measured from a turned aircraft over engine frames, and bare numbers given to
 * checkDirection. Fed attitudes walk catalogue entries through their steps; completing an entry
 * writes a HUD name and a sky label, as a direct ShowManouver call does, and the tests read these
 * back along with the entry's own state. A second fixture covers how a checker gets onto an
 * aircraft when its flight starts. Both fixtures reset VX_STATICS before and after each test,
 * because those values outlive a single test.
 */
#include "game/session/VXManouverCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/session/VXManeuverInterface.h"
#include "game/session/VXUIManouver.h"
#include "game/shell/VXUIGameCanvasInterface.h"

namespace {

using Direction = VXManouverCheck::Direction;
using ManeuverType = VX_STATICS::ManeuverType;
// One-letter names let a flight be read as a row: {F, L, I, R, F} is a left roll from level back
// to level.
constexpr Direction F = Direction::Forward, I = Direction::UpsideDown, U = Direction::Up, D = Direction::Down,
                    L = Direction::Left, R = Direction::Right;

struct Hud : VXUIGameCanvasInterface {
  std::vector<std::string> names;
  void setManouverName(const std::string& name) override { names.push_back(name); }
};

struct Aircraft : VXAeromodeloInterface {
  void startCustom() override {}
  void updateCustom() override {}
  void setAirplaneSoundsDooplerLevel(float) override {}
};

// An aircraft at rest (heading 0) with its checker, a sky label template and a HUD.
class ManouverCheckTest : public ::testing::Test {
 protected:
  ManouverCheckTest() {
    VX_STATICS::resetToDefaults();
    // The label's manouverName points at a Text inside the same template, since the tests read the
    // displayed name through that pointer on the placed label.
    engine.resources().addPrefab("SkyLabel", [] {
      auto root = std::make_unique<eng::GameObject>("SkyLabel");
      auto& label = root->addComponent<VXUIManouver>();
      label.manouverName = &root->addChild("Name").addComponent<eng::Text>();
      return root;
    });
    eng::GameObject& plane = eng::GameObject::create("votec351");
    body = &plane.addComponent<eng::Rigidbody>();
    body->setUseGravity(false);
    aircraft = &plane.addComponent<Aircraft>();
    aircraft->isInitialized = true;
    // The checker sits on a child object and is given its aircraft and body by hand, the two links
    // that attachTo makes in the attachment tests further down.
    checker = &plane.addChild("Checker").addComponent<VXManouverCheck>();
    checker->aeromodelo = aircraft;
    checker->rb = body;
    checker->prefabManouverUI = engine.resources().loadPrefab("SkyLabel");
    hud = &eng::GameObject::create("Hud").addComponent<Hud>();
  }
  ~ManouverCheckTest() override { VX_STATICS::resetToDefaults(); }

  // Each attitude held for `frames` frames of dt seconds.
  void fly(const std::vector<Direction>& attitudes, int frames = 3, float dt = 0.1f) {
    // No engine frame runs here, so the checker's own classification stays out and only the listed
    // attitudes count. With the defaults an attitude lasts 3 x 0.1 = 0.3 s, well under the one
    // second allowed for a wrong one.
    for (Direction d : attitudes)
      for (int i = 0; i < frames; ++i) checker->compileManeuver(d, dt);
  }
  // Returns the checker's live entry, so a caller that keeps the reference sees later frames
  // change it. An unknown type throws, which googletest reports as a failure of that test.
  VXManeuverInterface& maneuver(ManeuverType type) {
    for (VXManeuverInterface& m : checker->lstManeuvers)
      if (m.maneuverType == type) return m;
    throw std::runtime_error("no such maneuver");
  }
  // The sky labels still in the scene, by type in creation order; destructions asked for take effect
  // at the end of this frame.
  std::vector<ManeuverType> labelsAfterFrame() {
    // This frame also makes the checker classify the resting aircraft, adding 0.02 s of level
    // flight to the maneuvers, so read their state first if it matters.
    engine.frame(0.02);
    std::vector<ManeuverType> types;
    for (const VXUIManouver* label : eng::findObjectsOfType<VXUIManouver>(true)) types.push_back(label->maneuverType);
    return types;
  }

  eng::Engine engine;
  eng::Rigidbody* body = nullptr;
  Aircraft* aircraft = nullptr;
  VXManouverCheck* checker = nullptr;
  Hud* hud = nullptr;
};

// The attitudes must not be empty, as the test splits off the last one.
struct FlownCase {
  ManeuverType type;
  std::vector<Direction> attitudes;
};

class FlownManeuverTest : public ManouverCheckTest, public ::testing::WithParamInterface<FlownCase> {};

TEST_P(FlownManeuverTest, CompletesOnItsLastAttitudeAndIsNamedInTheSkyAndOnTheHud) {
  const FlownCase& c = GetParam();
  std::vector<Direction> allButLast(c.attitudes.begin(), c.attitudes.end() - 1);
  fly(allButLast);
  VXManeuverInterface& m = maneuver(c.type);
  // currentStep is the index of the step awaited. For the left roll, four attitudes flown leave it
  // at 4 of 5 steps, with the closing F still to come.
  EXPECT_EQ(m.currentStep, static_cast<int>(m.lstSteps.size()) - 1);
  EXPECT_FALSE(m.isCompleteOneShot);
  // One frame of the last attitude is enough to complete, and the counter goes back to 0 so that
  // the entry can be flown again.
  fly({c.attitudes.back()}, 1);
  EXPECT_EQ(m.currentStep, 0);
  EXPECT_TRUE(m.getIsCompleteOneShot());
  const std::string name = VX_STATICS::SplitOnCaps(eng::text::enumName(c.type));
  ASSERT_FALSE(hud->names.empty());
  // Only the last name and label are compared, because one flight can complete several entries.
  // The half Cuban eight {F, U, I, R, D, F} contains the loop's U, I, D, F with a tolerated bank
  // in between.
  EXPECT_EQ(hud->names.back(), name);
  const auto labels = eng::findObjectsOfType<VXUIManouver>(true);
  ASSERT_FALSE(labels.empty());
  const VXUIManouver& label = *labels.back();
  EXPECT_EQ(label.maneuverType, c.type);
  EXPECT_EQ(label.gameObject().name(), "SkyLabel " + name);
  EXPECT_EQ(label.manouverName->text(), name);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, FlownManeuverTest,
                         ::testing::Values(FlownCase{ManeuverType::RollLeft, {F, L, I, R, F}},
                                           FlownCase{ManeuverType::RollRight, {F, R, I, L, F}},
                                           FlownCase{ManeuverType::Loop, {U, I, D, F}},
                                           FlownCase{ManeuverType::LoopInverted, {D, I, U, F}},
                                           FlownCase{ManeuverType::Immelmann, {F, U, I, L, F}},
                                           FlownCase{ManeuverType::HalfCubanEight, {F, U, I, R, D, F}},
                                           FlownCase{ManeuverType::CubanEight, {U, I, L, D, U, I, R, D, F}}),
                         [](const auto& info) { return eng::text::enumName(info.param.type); });

// Attitudes between the steps, each held for its seconds in frames of 0.1 s.
struct DetourCase {
  const char* name;
  ManeuverType type;
  std::vector<std::pair<Direction, float>> flown;
  bool completes;
};

class DetourTest : public ManouverCheckTest, public ::testing::WithParamInterface<DetourCase> {};

TEST_P(DetourTest, TheToleratedAttitudeMayBeHeldAnyOtherOnlyUpToOneSecond) {
  const DetourCase& c = GetParam();
  // Adding a half rounds the frame count to the nearest: 0.9 s gives about 9.5, cut to 9 frames,
  // even if the float product falls a hair below 9.
  for (const auto& [attitude, seconds] : c.flown) fly({attitude}, static_cast<int>(seconds * 10 + 0.5f));
  // Read after the whole flight: RollNoseUpTooLong still ends in I, R, F, but these cannot
  // complete a roll that has lost its earlier steps.
  EXPECT_EQ(maneuver(c.type).getIsCompleteOneShot(), c.completes);
}

// The attitude of the step just reached may be held for long, as L is for 5 s. A gap between steps
// can also tolerate a particular attitude: nose down for 3 s inside a roll, a bank for 2 s inside
// a loop. Others get one second, so nose up for 0.9 s passes and 1.2 s loses the roll. The
// tolerance belongs to the gap, not to the whole maneuver: nose down for 1.2 s between R and the
// closing F breaks the same roll.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, DetourTest,
    ::testing::Values(DetourCase{"RollNoseDownBetweenSteps",
                                 ManeuverType::RollLeft,
                                 {{F, 0.3f}, {L, 0.3f}, {D, 3}, {I, 0.3f}, {D, 3}, {R, 0.3f}, {F, 0.3f}},
                                 true},
                      DetourCase{"RollNoseDownBeforeLevelling",
                                 ManeuverType::RollLeft,
                                 {{F, 0.3f}, {L, 0.3f}, {I, 0.3f}, {R, 0.3f}, {D, 1.2f}, {F, 0.3f}},
                                 false},
                      DetourCase{"RollHoldingLeft",
                                 ManeuverType::RollLeft,
                                 {{F, 0.3f}, {L, 5}, {I, 0.3f}, {R, 0.3f}, {F, 0.3f}},
                                 true},
                      DetourCase{"RollNoseUpTooLong",
                                 ManeuverType::RollLeft,
                                 {{F, 0.3f}, {L, 0.3f}, {U, 1.2f}, {I, 0.3f}, {R, 0.3f}, {F, 0.3f}},
                                 false},
                      DetourCase{"RollNoseUpBriefly",
                                 ManeuverType::RollLeft,
                                 {{F, 0.3f}, {L, 0.3f}, {U, 0.9f}, {I, 0.3f}, {R, 0.3f}, {F, 0.3f}},
                                 true},
                      DetourCase{"LoopBankedThroughout",
                                 ManeuverType::Loop,
                                 {{U, 0.3f}, {L, 2}, {I, 0.3f}, {R, 2}, {D, 0.3f}, {L, 2}, {F, 0.3f}},
                                 true},
                      DetourCase{"LoopLevelTooLongOverTheTop",
                                 ManeuverType::Loop,
                                 {{U, 0.3f}, {I, 0.3f}, {F, 1.5f}, {D, 0.3f}, {F, 0.3f}},
                                 false},
                      DetourCase{"HalfCubanEightDivingBeforeTheTurn",
                                 ManeuverType::HalfCubanEight,
                                 {{F, 0.3f}, {U, 0.3f}, {I, 0.3f}, {D, 2}, {R, 0.3f}, {D, 0.3f}, {F, 0.3f}},
                                 true},
                      DetourCase{"ImmelmannNoseUpAgainAfterTheTop",
                                 ManeuverType::Immelmann,
                                 {{F, 0.3f}, {U, 0.3f}, {I, 0.3f}, {U, 1.2f}, {L, 0.3f}, {F, 0.3f}},
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManouverCheckTest, StraightAndLevelFlightCompletesNothing) {
  // These 100 frames last 10 s. Level flight opens both rolls, the Immelmann and the half Cuban
  // eight, which therefore wait at step 1; holding an attitude already matched does not count
  // against them. The other three open with U or D and stay at 0.
  fly({F}, 100);
  const int expectedStep[] = {1, 1, 0, 0, 1, 1, 0};  // catalogue order
  for (std::size_t i = 0; i < checker->lstManeuvers.size(); ++i) {
    EXPECT_EQ(checker->lstManeuvers[i].currentStep, expectedStep[i]) << i;
    EXPECT_FALSE(checker->lstManeuvers[i].isCompleteOneShot) << i;
  }
  EXPECT_TRUE(hud->names.empty());
  EXPECT_TRUE(labelsAfterFrame().empty());
}

TEST_F(ManouverCheckTest, SkyWritingOffStillCompletesButNamesNothing) {
  // This switch governs the HUD name as well as the sky label, while the matching goes on
  // regardless.
  VX_STATICS::WRITE_MANOUVER_NAME_IN_SKY = false;
  fly({F, L, I, R, F});
  EXPECT_TRUE(maneuver(ManeuverType::RollLeft).getIsCompleteOneShot());
  EXPECT_TRUE(hud->names.empty());
  EXPECT_TRUE(labelsAfterFrame().empty());
}

TEST_F(ManouverCheckTest, ACubanEightAlsoFliesALoopAndOnlyTheCubanEightKeepsItsLabel) {
  fly({U, I, L, D, U, I, R, D, F});
  EXPECT_TRUE(maneuver(ManeuverType::Loop).getIsCompleteOneShot());
  EXPECT_TRUE(maneuver(ManeuverType::CubanEight).getIsCompleteOneShot());
  EXPECT_EQ(hud->names, (std::vector<std::string>{"Loop", "Cuban Eight"}));
  EXPECT_EQ(labelsAfterFrame(), std::vector<ManeuverType>{ManeuverType::CubanEight});
}

// The expected results of two namings in a row: labels lists what is left in the scene, and
// hudShows is the name the second call writes, which need not be that of the second type.
struct NamingCase {
  const char* name;
  ManeuverType first;
  ManeuverType second;
  float gap;  // seconds between the two namings
  std::vector<ManeuverType> labels;
  std::string hudShows;
};

class NamingTest : public ManouverCheckTest, public ::testing::WithParamInterface<NamingCase> {};

TEST_P(NamingTest, WithinOneSecondOnlyTheHighestRankedKeepsItsLabel) {
  const NamingCase& c = GetParam();
  checker->ShowManouver(c.first);
  // A single level frame of gap seconds moves the naming timer on without completing any maneuver.
  checker->compileManeuver(F, c.gap);
  // The returned label carries the winning name, not always the requested one: asking for Roll
  // Left 0.5 s after an Immelmann gives a label named Immelmann.
  eng::GameObject* label = checker->ShowManouver(c.second);
  EXPECT_EQ(checker->timerManouverUI, 0);
  EXPECT_EQ(hud->names.back(), c.hudShows);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->name(), "SkyLabel " + c.hudShows);
  EXPECT_EQ(labelsAfterFrame(), c.labels);
}

// A gap of exactly 1 s is already outside the window, so Loop and Cuban Eight both stay. Equal
// rank removes nothing: two right rolls 0.25 s apart leave two labels.
INSTANTIATE_TEST_SUITE_P(Pairs, NamingTest,
                         ::testing::Values(NamingCase{"LoopThenCubanEightSoon",
                                                      ManeuverType::Loop,
                                                      ManeuverType::CubanEight,
                                                      0.5f,
                                                      {ManeuverType::CubanEight},
                                                      "Cuban Eight"},
                                           NamingCase{"LoopThenCubanEightAfterASecond",
                                                      ManeuverType::Loop,
                                                      ManeuverType::CubanEight,
                                                      1,
                                                      {ManeuverType::Loop, ManeuverType::CubanEight},
                                                      "Cuban Eight"},
                                           NamingCase{"ImmelmannThenRollLeftSoon",
                                                      ManeuverType::Immelmann,
                                                      ManeuverType::RollLeft,
                                                      0.5f,
                                                      {ManeuverType::Immelmann},
                                                      "Immelmann"},
                                           NamingCase{"ImmelmannThenRollLeftLater",
                                                      ManeuverType::Immelmann,
                                                      ManeuverType::RollLeft,
                                                      1.5f,
                                                      {ManeuverType::Immelmann, ManeuverType::RollLeft},
                                                      "Roll Left"},
                                           NamingCase{"TwoRollsSoon",
                                                      ManeuverType::RollRight,
                                                      ManeuverType::RollRight,
                                                      0.25f,
                                                      {ManeuverType::RollRight, ManeuverType::RollRight},
                                                      "Roll Right"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManouverCheckTest, NoneIsNeverNamed) {
  EXPECT_EQ(checker->ShowManouver(ManeuverType::None), nullptr);
  EXPECT_TRUE(hud->names.empty());
  EXPECT_TRUE(labelsAfterFrame().empty());
}

TEST_F(ManouverCheckTest, WithoutALabelTemplateOnlyTheHudNamesIt) {
  checker->prefabManouverUI = nullptr;
  // The timer starts at 0, so a fresh checker treats its first naming as one that falls within the
  // window. Advancing by 1 s lets the first call name the maneuver it was asked for.
  checker->compileManeuver(F, 1);
  EXPECT_EQ(checker->ShowManouver(ManeuverType::HalfCubanEight), nullptr);
  // Within a second of that naming no label is found to rank, and the first catalogue entry wins.
  EXPECT_EQ(checker->ShowManouver(ManeuverType::HalfCubanEight), nullptr);
  EXPECT_EQ(hud->names, (std::vector<std::string>{"Half Cuban Eight", "Roll Left"}));
}

TEST_F(ManouverCheckTest, EveryFrameClassifiesTheAircraftAndAdvancesItsManeuvers) {
  // The nose direction now has a height of sin 60 = 0.87, past the 0.4 limit, while the up
  // direction keeps cos 60 = 0.5 and is not inverted. One frame then matches the loop's opening U.
  aircraft->transform().setRotation(eng::Quaternion::euler(-60, 0, 0));  // nose up
  engine.frame(0.02);
  EXPECT_EQ(checker->currentDirection, U);
  EXPECT_EQ(maneuver(ManeuverType::Loop).currentStep, 1);
  EXPECT_NEAR(checker->timerManouverUI, 0.02f, 1e-6f);
}

TEST_F(ManouverCheckTest, ACrashStopsClassifyingAndMatching) {
  aircraft->transform().setRotation(eng::Quaternion::euler(-60, 0, 0));
  engine.frame(0.02);
  aircraft->isAlive = false;
  // Inverted is what the loop awaits next, so a checker still at work would move on to step 2
  // during the 2 s that follow.
  aircraft->transform().setRotation(eng::Quaternion::euler(0, 0, 180));
  engine.runFrames(100, 0.02);
  EXPECT_EQ(checker->currentDirection, U);
  EXPECT_EQ(maneuver(ManeuverType::Loop).currentStep, 1) << "neither completed nor reset";
  EXPECT_EQ(maneuver(ManeuverType::Loop).errorCount, 0);
}

TEST_F(ManouverCheckTest, EachCheckerHasItsOwnCatalogue) {
  // This checker is never fed and fly runs no engine frame, so its counters could move only if
  // both checkers shared their entries.
  VXManouverCheck& other = eng::GameObject::create("Other").addComponent<VXManouverCheck>();
  fly({U, I});
  EXPECT_EQ(maneuver(ManeuverType::Loop).currentStep, 2);
  ASSERT_EQ(other.lstManeuvers.size(), 7u);
  for (const VXManeuverInterface& m : other.lstManeuvers) EXPECT_EQ(m.currentStep, 0);
}

// The numbers are the world heights of the aircraft's up, forward and right directions. A positive
// rightY means a high right wing, which is a bank to the left.
struct AttitudeCase {
  const char* name;
  float upY, forwardY, rightY;
  Direction expected;
};

TEST(AttitudeClassTest, ThresholdsAtTheirBoundaries) {
  // Inverted is decided first, then pitch, then bank, and the last three rows pin that order. The
  // limits are not symmetric: -0.4 is already nose down while 0.4 is still level, and 0.55 is
  // already a left bank while -0.55 is still level. Swapping a strict comparison for an inclusive
  // one breaks a row.
  const AttitudeCase cases[] = {
      {"level", 1, 0, 0, F},
      {"upAtTheInvertedLimit", -0.7f, 0, 0, F},
      {"upPastTheInvertedLimit", -0.7001f, 0, 0, I},
      {"noseAtTheUpLimit", 1, 0.4f, 0, F},
      {"noseAboveTheUpLimit", 1, 0.4001f, 0, U},
      {"noseAtTheDownLimit", 1, -0.4f, 0, D},
      {"noseAboveTheDownLimit", 1, -0.3999f, 0, F},
      {"rightWingAtTheLimit", 1, 0, -0.55f, F},
      {"rightWingPastTheLimit", 1, 0, -0.5501f, R},
      {"leftWingAtTheLimit", 1, 0, 0.55f, L},
      {"leftWingShortOfTheLimit", 1, 0, 0.5499f, F},
      {"invertedOverridesPitch", -0.8f, 0.9f, 0, I},
      {"pitchUpOverridesBank", 0.5f, 0.5f, -0.9f, U},
      {"pitchDownOverridesBank", 0.5f, -0.5f, 0.9f, D},
  };
  for (const AttitudeCase& c : cases)
    EXPECT_EQ(VXManouverCheck::checkDirection(c.upY, c.forwardY, c.rightY), c.expected) << c.name;
}

TEST(AttitudeClassTest, AttitudesOfARealTransform) {
  struct Case {
    const char* name;
    eng::Vector3 euler;  // degrees; negative x raises the nose, positive z lifts the right wing
    Direction expected;
  };
  // A pitch of 20 degrees gives a height of 0.34 and stays level, 30 gives 0.5 and passes 0.4. A
  // bank of 30 gives 0.5, short of 0.55, and 40 gives 0.64. Inverted with the nose 40 up, the up
  // height is -cos 40 = -0.77, still past -0.7.
  const Case cases[] = {
      {"levelHeadingEast", {0, 90, 0}, F},    {"nose30Up", {-30, 0, 0}, U},
      {"nose30Down", {30, 0, 0}, D},          {"nose20Up", {-20, 0, 0}, F},
      {"rightWing40Down", {0, 0, -40}, R},    {"leftWing40Down", {0, 0, 40}, L},
      {"rightWing30Down", {0, 0, -30}, F},    {"nose30UpBanked60", {-30, 0, 60}, U},
      {"invertedNose40Up", {-40, 0, 180}, I}, {"inverted", {0, 45, 180}, I},
  };
  eng::Engine engine;
  eng::GameObject& object = eng::GameObject::create("Aircraft");
  for (const Case& c : cases) {
    object.transform().setRotation(eng::Quaternion::euler(c.euler));
    EXPECT_EQ(VXManouverCheck::checkDirection(object.transform()), c.expected) << c.name;
  }
}

// The aircraft's start of flight attaches the checker through the hook the session fills.
class ManouverCheckAttachTest : public ::testing::Test {
 protected:
  ManouverCheckAttachTest() {
    VX_STATICS::resetToDefaults();
    eng::GameObject& object = eng::GameObject::create("votec351");
    // A pose away from the origin gives the later zero offset a meaning: a checker left at its own
    // world pose would show up with a local position and rotation.
    object.transform().setPosition({10, 20, 30});
    object.transform().setRotation(eng::Quaternion::euler(0, 90, 0));
    body = &object.addComponent<eng::Rigidbody>();
    body->setUseGravity(false);
    plane = &object.addComponent<VXAeromodelo>();
    plane->isInitialized = true;
  }
  ~ManouverCheckAttachTest() override { VX_STATICS::resetToDefaults(); }

  // With withChecker false the model can be loaded but lacks the component, which leads attachTo
  // into its second way of failing.
  void registerModel(bool withChecker = true) {
    engine.resources().addPrefab(VXManouverCheck::kResourceName, [withChecker] {
      auto root = std::make_unique<eng::GameObject>("ManouverCheck");
      if (withChecker) root->addComponent<VXManouverCheck>();
      return root;
    });
  }

  eng::Engine engine;
  eng::Rigidbody* body = nullptr;
  VXAeromodelo* plane = nullptr;
};

TEST_F(ManouverCheckAttachTest, TheStartOfFlightAttachesTheCheckerFirst) {
  registerModel();
  float calibrationSeenByTheHook = 0;
  VX_STATICS::CALIBRATION_PITCH = 7;  // the sensitivities load after the checker is attached
  plane->attachManouverCheck = [&](VXAeromodelo& aircraft) {
    // Still seeing the 7 set before the first frame shows that the hook runs ahead of the code
    // that loads this value.
    calibrationSeenByTheHook = VX_STATICS::CALIBRATION_PITCH;
    VXManouverCheck::attachTo(aircraft);
  };
  engine.frame(0.02);
  EXPECT_EQ(calibrationSeenByTheHook, 7);
  auto* checker = plane->getComponentInChildren<VXManouverCheck>();
  ASSERT_NE(checker, nullptr);
  EXPECT_EQ(checker->aeromodelo.get(), plane);
  EXPECT_EQ(checker->rb.get(), body);
  EXPECT_EQ(checker->transform().parent(), &plane->transform());
  EXPECT_EQ(checker->transform().localPosition(), eng::Vector3::zero());
  EXPECT_TRUE(eng::Quaternion::angle(checker->transform().localRotation(), eng::Quaternion::identity()) < 1e-3f);
  EXPECT_EQ(checker->gameObject().name(), "ManouverCheck(Clone)");
}

TEST_F(ManouverCheckAttachTest, AnAircraftWhoseHookIsEmptyFliesWithoutAChecker) {
  // The model is available here, so a missing checker can only come from the empty hook.
  registerModel();
  engine.runFrames(3, 0.02);
  EXPECT_EQ(eng::findObjectOfType<VXManouverCheck>(true), nullptr);
}

TEST_F(ManouverCheckAttachTest, AMissingModelAttachesNothingAndSaysSo) {
  eng::log::Capture log;
  EXPECT_EQ(VXManouverCheck::attachTo(*plane), nullptr);
  EXPECT_TRUE(log.contains(eng::log::Level::Error, VXManouverCheck::kResourceName));
  EXPECT_EQ(plane->transform().childCount(), 0u);
}

TEST_F(ManouverCheckAttachTest, AModelWithoutACheckerAttachesNothingAndSaysSo) {
  registerModel(false);
  eng::log::Capture log;
  EXPECT_EQ(VXManouverCheck::attachTo(*plane), nullptr);
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "[VXManouverCheck|attachTo]"));
  // Destruction takes effect at the end of a frame, so a copy placed and then rejected could still
  // be found without this one. Looking under the aircraft and by name across the scene catches a
  // copy left in either place.
  engine.frame(0.02);
  EXPECT_EQ(plane->transform().childCount(), 0u);
  EXPECT_EQ(eng::GameObject::find("ManouverCheck(Clone)"), nullptr);
}

}  // namespace
