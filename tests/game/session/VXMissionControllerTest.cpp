/*
 * Runs mission layouts frame by frame and checks how the runner takes them through their steps: a
 * delay after placing, then one step at a time with a short breath after each, then the end. A
 * test calls layout(), adds steps in chain order and calls place(), since steps and settings must
 * be there before the runner starts. It then advances time with runFor(), frames() or startChain()
 * and reads the state of the runner and the steps. Checkpoint steps read a static count, which
 * placing a layout resets. The step kinds share one test body, fed from a table of cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Prefab.h"
#include "game/session/VXMissionCheckAirplaneMovement.h"
#include "game/session/VXMissionConfigureHUD.h"
#include "game/session/VXMissionStepCheckCheckpoint.h"
#include "game/session/VXMissionStepFreeFlight.h"
#include "game/session/VXMissionStepInstantiatePrefab.h"
#include "game/session/VXMissionStepTimer.h"
#include "game/session/VXMissionStepTimerCheckFinish.h"
#include "game/session/VXUIMissionTimer.h"
#include "tests/game/session/MissionFixture.h"

namespace {

using missiontest::kFrame;
using MISSION_STATE = VXMissionController::MISSION_STATE;
using STATE = VXMissionStep::STATE;

class MissionRunnerTest : public missiontest::MissionFixture {};

TEST_F(MissionRunnerTest, PlacingALayoutResetsTheCheckpointCount) {
  // Stands for a count left over from an earlier mission, which checkpoint steps would otherwise
  // read as progress in this one.
  VX_STATICS::MISSION_CHECKPOINT_AMOUNT = 7;
  layout();
  step<VXMissionStepFreeFlight>("Free");
  place();
  EXPECT_EQ(VX_STATICS::MISSION_CHECKPOINT_AMOUNT, 0);
}

TEST_F(MissionRunnerTest, AnInstantFirstStepHandsOverAfterTheDelayAndOneBreath) {
  layout();
  auto& first = step<VXMissionConfigureHUD>("Hud");
  auto& second = step<VXMissionStepFreeFlight>("Free");
  place();
  // The checks lie two frames before and two frames after the 5 s mark, so they pin down the delay
  // without depending on the exact frame in which it ends.
  runFor(5.0 - 2 * kFrame);
  EXPECT_FALSE(runner->started);
  EXPECT_EQ(first.stepState, STATE::WAITING);
  runFor(4 * kFrame);
  EXPECT_TRUE(runner->started);
  EXPECT_EQ(first.stepState, STATE::FINISHED);
  EXPECT_FALSE(second.gameObject().activeSelf()) << "steps wait hidden once the chain has begun";
  // The second step begins about 5.25 s after placing: the delay, a frame to notice the instant
  // step's end, then a breath of more than 0.25 s.
  runFor(0.25 - 3 * kFrame);
  EXPECT_NE(runner->step.get(), &second);
  runFor(5 * kFrame);
  EXPECT_EQ(runner->step.get(), &second);
  EXPECT_EQ(second.stepState, STATE::RUNNING);
  EXPECT_TRUE(second.gameObject().activeSelf());
}

TEST_F(MissionRunnerTest, OnlyTheCurrentStepIsShownAndTheLastBreathEndsTheMission) {
  layout();
  // Keeps its default amount, which a single checkpoint meets.
  auto& a = step<VXMissionStepCheckCheckpoint>("A");
  auto& b = step<VXMissionStepCheckCheckpoint>("B");
  // The count runs on through the mission and does not restart with a step: 1 finishes the first
  // step, and 2 in total, not 2 more, finishes this one.
  b.qtde = 2;
  place();
  startChain();
  EXPECT_EQ(runner->step.get(), &a);
  EXPECT_TRUE(a.gameObject().activeSelf());
  EXPECT_FALSE(b.gameObject().activeSelf());
  VX_STATICS::MISSION_CHECKPOINT_AMOUNT = 1;
  frames(2);
  EXPECT_EQ(runner->missionState, MISSION_STATE::BREATH);
  EXPECT_FALSE(a.gameObject().activeSelf());
  // Just longer than the breath of 0.25 s, so the next step has begun.
  runFor(0.3);
  EXPECT_EQ(runner->step.get(), &b);
  EXPECT_TRUE(b.gameObject().activeSelf());
  EXPECT_FALSE(a.gameObject().activeSelf());
  VX_STATICS::MISSION_CHECKPOINT_AMOUNT = 2;
  // Long enough for the step to notice the count and for the last breath to pass; the further
  // second below shows that the runner then stays in END.
  runFor(0.5);
  EXPECT_EQ(runner->missionState, MISSION_STATE::END);
  runFor(1);
  EXPECT_EQ(runner->missionState, MISSION_STATE::END);
}

TEST_F(MissionRunnerTest, ExecuteFirstAndALayoutDelayOverrideTheDefaults) {
  layout();
  auto& a = step<VXMissionStepFreeFlight>("A");
  auto& b = step<VXMissionStepFreeFlight>("B");
  // The second step is named as the first to run, so the one before it is passed over and stays
  // WAITING, though it remains in the list.
  runner->executeFirst = b;
  runner->timeToStart = 1;
  place();
  runFor(1.1);
  EXPECT_TRUE(runner->started);
  EXPECT_EQ(runner->step.get(), &b);
  EXPECT_EQ(a.stepState, STATE::WAITING);
  EXPECT_EQ(runner->lstSteps.size(), 2u);
}

// A layout whose chain has no step at all is a dead end: logged once, the runner rests in END and
// stays there frame after frame.
TEST_F(MissionRunnerTest, AChainWithoutAFirstStepIsLoggedAndEnds) {
  eng::log::Capture log;
  layout();
  place();
  runFor(5.1);
  EXPECT_TRUE(runner->started);
  EXPECT_EQ(runner->missionState, MISSION_STATE::END);
  EXPECT_FALSE(runner->step);
  runFor(2);
  EXPECT_EQ(runner->missionState, MISSION_STATE::END);
  // Counted after two more seconds in END, so an error repeated in every frame would show here.
  EXPECT_EQ(log.count(eng::log::Level::Error), 1);
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "has no first step"));
}

// What a run can be judged by from outside: one line per step, as it begins, by the step's name.
TEST_F(MissionRunnerTest, EveryStepIsLoggedAsItBegins) {
  eng::log::Capture log;
  layout();
  step<VXMissionConfigureHUD>("hud");
  step<VXMissionStepFreeFlight>("free");
  place();
  // Covers the delay of 5 s, the instant first step and the breath, after which the second step
  // begins.
  runFor(6);
  std::vector<std::string> steps;
  // rfind with position 0 can match only at the start of the text, so this keeps the lines that
  // begin with the prefix.
  for (const eng::log::Line& line : log.lines())
    if (line.text.rfind("Mission step: ", 0) == 0) steps.push_back(line.text);
  EXPECT_EQ(steps, (std::vector<std::string>{"Mission step: hud", "Mission step: free"}));
}

TEST_F(MissionRunnerTest, TheDelayStandsStillWhileTheGameIsPaused) {
  layout();
  step<VXMissionStepFreeFlight>("A");
  place();
  eng::Time::setTimeScale(0);
  // Twice the default delay, yet with a time scale of 0 none of it counts: after the pause the
  // runner still needs its full 5 s.
  runFor(10);
  EXPECT_FALSE(runner->started);
  eng::Time::setTimeScale(1);
  runFor(5.1);
  EXPECT_TRUE(runner->started);
}

TEST_F(MissionRunnerTest, FailMissionPlacesTheFailureScreenAndStopsTheRunner) {
  // The prefab's builder raises this count, so it shows how many failure screens were made. It is
  // checked right after failMission(), without a frame between, so the screen must be placed
  // within the call.
  int placed = 0;
  engine.resources().addPrefab("CANVAS_MISSION_FAILED", [&placed] {
    ++placed;
    return std::make_unique<eng::GameObject>("CANVAS_MISSION_FAILED");
  });
  layout();
  step<VXMissionStepFreeFlight>("A");
  eng::GameObject& root = place();
  frames(1);
  runner->failMission();
  EXPECT_EQ(placed, 1);
  EXPECT_FALSE(root.activeSelf());
}

// Each step kind: what it needs in the scene, what must not finish it yet, and what finishes it.
struct StepCase {
  const char* name;
  // Gets the fixture by its base type; the table casts it back to StepKindTest, which holds
  // because addStep() passes *this.
  std::function<VXMissionStep&(missiontest::MissionFixture&, eng::Engine&)> add;
  // Empty for an instant step: the test decides by this member, and then calls neither this nor
  // complete.
  std::function<void(eng::Engine&)> notYet;
  std::function<void(eng::Engine&)> complete;  // empty: finishes at begin; null-op: never finishes
  // False for a step that must still be running after complete was called.
  bool finishes = true;
};

// Makes the fixture's step() and aircraft() reachable for the lambdas in the table, which are not
// members of the class.
class StepKindTest : public MissionRunnerTest, public ::testing::WithParamInterface<StepCase> {
 public:
  VXMissionStep& addStep(const StepCase& c) { return c.add(*this, engine); }
  template <class T>
  T& add(const std::string& name) {
    return step<T>(name);
  }
  missiontest::StandInAircraft& plane(const eng::Vector3& p) { return aircraft(p); }
};

// The lambda keeps the pointer and not a copy of the text, so the name must outlive the prefab, as
// a string literal does.
std::shared_ptr<eng::Prefab> namedPrefab(const char* name) {
  return std::make_shared<eng::Prefab>(name, [name] { return std::make_unique<eng::GameObject>(name); });
}

// The values lie close to the limit on both sides. Movement is measured from where the aircraft
// was, not from the origin: from {10, 5, 0} a shift of 3.15 gives a square of 9.92, under 10, and
// 3.17 gives 10.05, over it. The countdown starts at 1e6 so that it cannot run out before complete
// sets it to 0. Without a countdown in the scene the same step keeps waiting.
const StepCase kStepCases[] = {
    {"Checkpoint",
     [](auto& f, auto&) -> VXMissionStep& {
       auto& s = static_cast<StepKindTest&>(f).add<VXMissionStepCheckCheckpoint>("Check");
       s.qtde = 3;
       return s;
     },
     [](auto&) { VX_STATICS::MISSION_CHECKPOINT_AMOUNT = 2; },
     [](auto&) { VX_STATICS::MISSION_CHECKPOINT_AMOUNT = 3; }},
    {"Movement",
     [](auto& f, auto&) -> VXMissionStep& {
       static_cast<StepKindTest&>(f).plane({10, 5, 0});
       return static_cast<StepKindTest&>(f).add<VXMissionCheckAirplaneMovement>("Move");
     },
     // sqrt(10) is about 3.162 units.
     [](auto&) { eng::findObjectOfType<VXAeromodeloInterface>()->transform().setPosition({10, 5, 3.15f}); },
     [](auto&) { eng::findObjectOfType<VXAeromodeloInterface>()->transform().setPosition({10, 5, 3.17f}); }},
    {"CountdownRunsOut",
     [](auto& f, auto&) -> VXMissionStep& {
       eng::GameObject::create("Countdown").addComponent<VXUIMissionTimer>().timer = 1e6f;
       return static_cast<StepKindTest&>(f).add<VXMissionStepTimerCheckFinish>("WaitCountdown");
     },
     [](auto&) {},
     [](auto&) { eng::findObjectOfType<VXUIMissionTimer>()->timer = 0; }},
    {"InstantiatePrefab",
     [](auto& f, auto&) -> VXMissionStep& {
       auto& s = static_cast<StepKindTest&>(f).add<VXMissionStepInstantiatePrefab>("Place");
       s.prefabToInstantiate = namedPrefab("Gates");
       return s;
     },
     nullptr, nullptr},
    {"Timer",
     [](auto& f, auto&) -> VXMissionStep& {
       auto& s = static_cast<StepKindTest&>(f).add<VXMissionStepTimer>("Timer");
       s.toSpawn = namedPrefab("Countdown");
       return s;
     },
     nullptr, nullptr},
    {"FreeFlight",
     [](auto& f, auto&) -> VXMissionStep& { return static_cast<StepKindTest&>(f).add<VXMissionStepFreeFlight>("Free"); },
     [](auto&) {}, [](auto&) {}, false},
    {"CountdownMissing",
     [](auto& f, auto&) -> VXMissionStep& {
       return static_cast<StepKindTest&>(f).add<VXMissionStepTimerCheckFinish>("WaitCountdown");
     },
     [](auto&) {}, [](auto&) {}, false},
};

TEST_P(StepKindTest, BeginsRunsAndFinishesOnItsCondition) {
  const StepCase& c = GetParam();
  layout();
  VXMissionStep& s = addStep(c);
  place();
  startChain();
  // Holds for instant steps too: a finished step remains the runner's current one during the
  // breath.
  ASSERT_EQ(runner->step.get(), &s);
  EXPECT_EQ(s.missionControl.get(), runner);
  if (!c.notYet) {
    EXPECT_EQ(s.stepState, STATE::FINISHED) << "an instant step finishes at begin";
    EXPECT_FALSE(s.gameObject().activeSelf());
    return;
  }
  // Called after the step has begun, so a change made here counts as progress of the running step.
  c.notYet(engine);
  frames(3);
  EXPECT_EQ(s.stepState, STATE::RUNNING);
  EXPECT_TRUE(s.gameObject().activeSelf());
  c.complete(engine);
  frames(2);
  EXPECT_EQ(s.finish(), c.finishes);
  // A step is shown exactly as long as it runs, so one that never finishes must still be active.
  EXPECT_EQ(s.gameObject().activeSelf(), !c.finishes);
  if (c.finishes) {
    EXPECT_EQ(runner->missionState, MISSION_STATE::BREATH);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StepKindTest, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionRunnerTest, PlacingStepsPutTheirCopiesIntoTheScene) {
  layout();
  auto& placeStep = step<VXMissionStepInstantiatePrefab>("Place");
  placeStep.prefabToInstantiate = namedPrefab("Gates");
  auto& timer = step<VXMissionStepTimer>("Timer");
  timer.toSpawn = namedPrefab("Countdown");
  place();
  startChain();
  // Both steps are instant, but a breath of more than 0.25 s lies between them, so the second copy
  // appears later than the first.
  runFor(0.5);
  EXPECT_NE(eng::GameObject::find("Gates(Clone)"), nullptr);
  EXPECT_NE(eng::GameObject::find("Countdown(Clone)"), nullptr);
}

}  // namespace
