/*
 * Runs the mission-failed and mission-complete screens in a real engine and checks their fades,
 * the stopped clock, the buttons, the saved result and the log lines. Each test places a screen
 * with the fixture's builder, steps fixed 0.05 s frames, then reads the panels' alpha, the
 * settings store and the journal of scene requests. The frames keep advancing while the time scale
 * is 0, so progress seen there must come from unscaled time. Frame counts add up across a test, so
 * changing one wait shifts the checks after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/session/VXMissionFailed.h"
#include "game/session/VXMissionInfo.h"
#include "game/session/VXUIMissionComplete.h"
#include "game/shell/VXGameManagerInterface.h"
#include "tests/game/session/MissionFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Stands in for the game manager; counting the finish-camera calls lets a test tell one start from
// a repeated one.
class Session : public VXGameManagerInterface {
 public:
  int finishCameras = 0;
  void startOverviewCamera() override {}
  void startFinishGameCamera() override { ++finishCameras; }
  void startAirplane() override {}
  void reloadAircraft() override {}
};

// The store's folder, made before the engine that saves into it.
struct DataFolder {
  balsa::test::TempDir dir;
};

// DataFolder must stay the first base: bases are built in listed order, so the folder exists when
// its path goes into the engine's config, and it is destroyed after the engine.
class EndScreenTest : protected DataFolder, public missiontest::MissionFixture {
 protected:
  EndScreenTest() : MissionFixture(eng::EngineConfig{dir.path(), {}}) { session = &eng::GameObject::create("GameManager").addComponent<Session>(); }

  // A screen's root with its stripe and bonus panel, as the screen prefabs lay them out.
  template <class Screen>
  Screen& screen(const char* name) {
    // Built detached so that the panels are wired before the screen goes live. Each call
    // overwrites stripe and bonus, so with two screens they point at the later one's panels.
    auto model = std::make_unique<eng::GameObject>(name);
    stripe = &model->addChild("Stripe").addComponent<eng::CanvasGroup>();
    bonus = &model->addChild("PainelBonus").addComponent<eng::CanvasGroup>();
    // Starting from 1 makes a later reading of 0 proof that the screen hid the panel itself.
    stripe->setAlpha(1);
    bonus->setAlpha(1);
    Screen& s = model->addComponent<Screen>();
    s.stripe = *stripe;
    s.painelBonus = *bonus;
    // The move hands over ownership but leaves the object where it is, so the reference returned
    // below stays valid.
    engine.scenes().activeScene().addRoot(std::move(model));
    return s;
  }

  Session* session = nullptr;
  eng::CanvasGroup* stripe = nullptr;
  eng::CanvasGroup* bonus = nullptr;
  missiontest::SceneRequests requests;
};

TEST_F(EndScreenTest, TheFailureScreenStopsTheGameAndFadesInOnRealTime) {
  auto& failed = screen<VXMissionFailed>("CANVAS_MISSION_FAILED");
  // No frame has run yet, so the panels must already be hidden by the placing itself.
  EXPECT_EQ(stripe->alpha(), 0);
  EXPECT_EQ(bonus->alpha(), 0);
  frames(1);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_EQ(session->finishCameras, 1);
  EXPECT_TRUE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);
  // The frame already run counts towards the fade: 1 + 9 frames of 0.05 s make 0.5 s, hence half
  // alpha.
  runFor(0.5 - missiontest::kFrame);
  EXPECT_NEAR(stripe->alpha(), 0.5f, 1e-4f);
  runFor(0.5);
  EXPECT_EQ(stripe->alpha(), 1) << "fully shown after 1 s of real time";
  EXPECT_EQ(failed.myAnimation, VXMissionFailed::ANIMATION::STEP_1);
  runFor(1.5);
  EXPECT_EQ(bonus->alpha(), 0) << "1.5 s of waiting";
  // One second of fade plus two frames of slack after the wait.
  runFor(1.1);
  EXPECT_EQ(bonus->alpha(), 1);
  EXPECT_EQ(failed.myAnimation, VXMissionFailed::ANIMATION::STEP_FINISH);
}

TEST_F(EndScreenTest, TheFailureScreensButtonsRestoreTimeAndChangeScene) {
  auto& failed = screen<VXMissionFailed>("CANVAS_MISSION_FAILED");
  frames(1);
  failed.onMainMenuPressed();
  EXPECT_EQ(eng::Time::timeScale(), 1);
  // Stopped again so that the restart button has to restore the time scale on its own.
  eng::Time::setTimeScale(0);
  failed.onRestartPressed();
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_EQ(requests.seen, (std::vector<SCENES>{SCENES::MENU_SCENE, VX_STATICS::getPresentScene()}));
}

TEST_F(EndScreenTest, TheCompletionScreenRecordsTheSelectedMissionAfterTwentySecondsOfRealTime) {
  eng::settings().setInt("MISSION_SELECTED", 1020);
  auto& complete = screen<VXUIMissionComplete>("CANVAS_MISSION_COMPLETE");
  frames(1);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_EQ(session->finishCameras, 1);
  EXPECT_TRUE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);
  runFor(1);
  EXPECT_EQ(stripe->alpha(), 1);
  runFor(1.1);
  EXPECT_EQ(bonus->alpha(), 1);
  EXPECT_EQ(complete.animation, VXUIMissionComplete::ANIMATION::STEP_FINISH);
  // 1 + 20 + 22 + 356 frames come to 19.95 s, one frame short of the twenty seconds; the next four
  // cross it.
  runFor(17.8);
  EXPECT_FALSE(eng::settings().hasKey("MISSION_COMPLETED_1020"));
  EXPECT_TRUE(requests.seen.empty());
  runFor(0.2);
  EXPECT_EQ(eng::settings().getInt("MISSION_COMPLETED_1020"), 1);
  EXPECT_FALSE(eng::settings().dirty()) << "saved at once";
  // Reads the file itself, since the getter above would also succeed on a value held just in
  // memory.
  EXPECT_NE(balsa::test::readFile(dir / "settings.json").find("MISSION_COMPLETED_1020"), std::string::npos);
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_EQ(requests.seen, std::vector<SCENES>{SCENES::MENU_SCENE});
  runFor(1);
  EXPECT_EQ(requests.seen.size(), 1u) << "the menu is asked for once";
}

TEST_F(EndScreenTest, WithoutAStoredChoiceTheFirstMissionIsRecorded) {
  auto& complete = screen<VXUIMissionComplete>("CANVAS_MISSION_COMPLETE");
  frames(1);
  // Called directly, which skips the twenty-second wait.
  complete.missionCompleteDone();
  EXPECT_EQ(eng::settings().getInt("MISSION_COMPLETED_1"), 1);
}

// The end screens name the mission in the log as they appear: the placed layout's mission when there
// is one (a crash leaves it switched off), else the stored choice by name or, naming none, by number.
struct EndLogCase {
  const char* name;
  bool layout;         // a layout of VXMission_Ballon_1 lies in the scene, switched off
  int stored;          // "MISSION_SELECTED"; 0: none stored
  const char* failed;  // the failure screen's line
  const char* complete;
};

class EndScreenLogTest : public EndScreenTest, public ::testing::WithParamInterface<EndLogCase> {};

TEST_P(EndScreenLogTest, NamesTheMission) {
  const EndLogCase& c = GetParam();
  if (c.stored) eng::settings().setInt("MISSION_SELECTED", c.stored);
  if (c.layout) {
    // The stored 4010 names another mission, so this case also shows that a placed layout wins
    // over the stored choice.
    eng::GameObject& root = eng::GameObject::create("VXMission_Ballon_1");
    root.addComponent<VXMissionInfo>().missionPrefab = MISSION::VXMission_Ballon_1;
    root.setActive(false);
  }
  // Capturing has to begin before the screens are placed, as they log while appearing.
  eng::log::Capture log;
  screen<VXMissionFailed>("CANVAS_MISSION_FAILED");
  screen<VXUIMissionComplete>("CANVAS_MISSION_COMPLETE");
  frames(1);
  EXPECT_TRUE(log.contains(eng::log::Level::Info, c.failed)) << c.failed;
  EXPECT_TRUE(log.contains(eng::log::Level::Info, c.complete)) << c.complete;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndScreenLogTest,
    ::testing::Values(
        EndLogCase{"PlacedLayout", true, 4010, "Mission failed: VXMission_Ballon_1 (crash)",
                   "Mission complete: VXMission_Ballon_1"},
        EndLogCase{"StoredChoice", false, 4010, "Mission failed: VXMission_RingChase_1 (crash)",
                   "Mission complete: VXMission_RingChase_1"},
        EndLogCase{"NothingStored", false, 0, "Mission failed: VXMission_FREE_FLIGHT (crash)",
                   "Mission complete: VXMission_FREE_FLIGHT"},
        EndLogCase{"StoredNumberOfNoMission", false, 77, "Mission failed: 77 (crash)", "Mission complete: 77"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
