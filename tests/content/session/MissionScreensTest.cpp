/*
 * Builds the mission prefabs by name from the engine's resources, runs a few frames and compares
 * what their components show with the expected text, alpha or count. The fixture registers the
 * screens and widgets before a test instantiates one, and presses buttons by their path under the
 * prefab's root. What a press does is read back from the time scale, the settings and the recorded
 * scene requests. The static mission values and the time scale are shared by the tests, so the
 * fixture puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/session/MissionScreens.h"
#include "content/session/MissionWidgets.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/session/VXManouverCheckInterface.h"
#include "game/session/VXMissionFailed.h"
#include "game/session/VXUIAerobatics.h"
#include "game/session/VXUIBallonPop.h"
#include "game/session/VXUIManeuverDebug.h"
#include "game/session/VXUIMissionComplete.h"
#include "game/session/VXUIMissionMinimap.h"
#include "game/session/VXUIMissionTimer.h"
#include "game/session/VXUIRingChase.h"
#include "game/shell/VXMessageOutsideASMDEF.h"
#include "game/shell/VXMessageScene.h"
#include "game/shell/VX_STATICS.h"
#include "tests/game/shell/SceneRequests.h"

namespace {

// Adds nothing to its base; it gives the stunt panel test a checker component to place in the
// scene.
class Checker : public VXManouverCheckInterface {};

class MissionScreensTest : public ::testing::Test {
 protected:
  MissionScreensTest() {
    // The engine and the request recorder are members, so both exist before this body runs and the
    // resources can be filled here.
    VX_STATICS::resetToDefaults();
    eng::Screen::setResolution(1920, 1080);
    content::registerMissionScreens(engine.resources());
    content::registerMissionWidgets(engine.resources());
  }
  ~MissionScreensTest() override {
    VX_STATICS::resetToDefaults();
    // The failure screen sets the time scale to 0. Left like that, it could hold up the game time
    // of a later test in the same process.
    eng::Time::setTimeScale(1);
  }
  // Each frame is 0.05 s, so 20 frames make one second.
  void frames(int n) { engine.runFrames(n, 0.05); }
  // Presses the component directly, with no pointer input. A failed ASSERT leaves this helper but
  // not the calling test.
  static void press(eng::GameObject& root, const std::string& path) {
    eng::Transform* button = root.transform().find(path);
    ASSERT_NE(button, nullptr) << path;
    button->gameObject().getComponent<eng::Button>()->press();
  }

  eng::Engine engine;
  balsa::test::SceneRequests requests;
};

TEST_F(MissionScreensTest, TheFailureScreenStartsClearAndItsButtonsRestartOrLeave) {
  eng::GameObject* root = eng::instantiate(content::kMissionFailedCanvas);
  ASSERT_NE(root, nullptr);
  auto* screen = root->getComponent<VXMissionFailed>();
  ASSERT_TRUE(screen && screen->stripe && screen->painelBonus);
  EXPECT_EQ(screen->stripe->alpha(), 0);
  EXPECT_EQ(screen->painelBonus->alpha(), 0);
  frames(1);
  // One frame is enough for the screen to stop time, and Restart has to set it going again before
  // the scene is asked for.
  EXPECT_EQ(eng::Time::timeScale(), 0);
  press(*root, "PainelBonus/ButtonRestart");
  EXPECT_EQ(eng::Time::timeScale(), 1);
  press(*root, "PainelBonus/ButtonMainMenu");
  // The list is in press order: Restart asks for the present scene, then Main Menu for the menu.
  EXPECT_EQ(requests.seen, (std::vector<SCENES>{VX_STATICS::getPresentScene(), SCENES::MENU_SCENE}));
}

TEST_F(MissionScreensTest, TheCompletionScreensContinueRecordsTheMissionAtOnce) {
  // The selected number ends the key checked below, so 4000 gives MISSION_COMPLETED_4000.
  engine.settings().setInt("MISSION_SELECTED", 4000);
  eng::GameObject* root = eng::instantiate(content::kMissionCompleteCanvas);
  ASSERT_NE(root, nullptr);
  auto* screen = root->getComponent<VXUIMissionComplete>();
  ASSERT_TRUE(screen && screen->stripe && screen->painelBonus);
  EXPECT_EQ(screen->stripe->alpha(), 0);
  frames(2);
  // No frame runs between the press and the checks, so the record has to be written within the
  // press itself.
  press(*root, "PainelBonus/ButtonContinue");
  EXPECT_EQ(engine.settings().getInt("MISSION_COMPLETED_4000"), 1);
  EXPECT_EQ(requests.seen, std::vector<SCENES>{SCENES::MENU_SCENE});
}

TEST_F(MissionScreensTest, TheCountdownCanvasShowsTheSecondsLeft) {
  eng::GameObject* root = eng::instantiate(content::kMissionTimerCanvas);
  ASSERT_NE(root, nullptr);
  auto* countdown = root->getComponent<VXUIMissionTimer>();
  ASSERT_TRUE(countdown && countdown->textTimer && countdown->imageTimer);
  EXPECT_EQ(countdown->textTimer->text(), "30");
  // 21 frames are 1.05 s, just past a whole second. That leaves 28.95 s of the 30, and 28 is
  // expected because the fraction is dropped.
  frames(21);
  EXPECT_EQ(countdown->textTimer->text(), "28");
  EXPECT_EQ(countdown->imageTimer->type(), eng::Image::Type::Filled);
}

TEST_F(MissionScreensTest, TheMinimapWidgetPutsAMarkerPerTarget) {
  eng::GameObject* root = eng::instantiate(content::kMissionMinimap);
  ASSERT_NE(root, nullptr);
  auto* map = root->getComponent<VXUIMissionMinimap>();
  ASSERT_TRUE(map && map->plane && map->minimapRect && map->targetContent && map->targetPrefab);
  frames(1);
  EXPECT_FLOAT_EQ(map->w, 280);
  eng::GameObject& target = eng::GameObject::create("Balloon");
  map->addTarget(target.transform());
  // The marker has to be there as soon as the target is added, while its removal below is checked
  // after one more frame.
  EXPECT_EQ(map->targetContent->childCount(), 1u);
  map->removeTarget(target.transform());
  frames(1);
  EXPECT_EQ(map->targetContent->childCount(), 0u);
}

TEST_F(MissionScreensTest, TheStuntPanelWidgetListsTheTargetManeuversSteps) {
  eng::GameObject::create("Checker").addComponent<Checker>();
  eng::GameObject* root = eng::instantiate(content::kMissionStuntPanel);
  ASSERT_NE(root, nullptr);
  auto* panel = root->getComponent<VXUIManeuverDebug>();
  ASSERT_NE(panel, nullptr);
  panel->changeManeuver(ManeuverType::Immelmann);
  // The suffix is set before the frame that builds the text: no stunts done and "/2" give "0/2".
  panel->sufix = "/2";
  frames(1);
  ASSERT_EQ(panel->lstItems.size(), 5u);
  EXPECT_EQ(panel->lstItems[3]->label->text(), "Any Turn");
  EXPECT_TRUE(panel->lstItems[3]->arrowAnyturn->activeSelf());
  EXPECT_EQ(panel->labelManeuverName->text(), "Immelmann");
  EXPECT_EQ(panel->stuntHelp->labelName->text(), "Immelmann");
  EXPECT_EQ(panel->textStunts->text(), "0/2");
}

TEST_F(MissionScreensTest, EachCounterWidgetShowsTheCount) {
  // One static count feeds the three counters: 2 followed by the suffix "/7" reads "2/7".
  VX_STATICS::MISSION_CHECKPOINT_AMOUNT = 2;
  for (const char* name :
       {content::kMissionBallonsCounter, content::kMissionAerobaticsCounter, content::kMissionRingChaseCounter}) {
    eng::GameObject* root = eng::instantiate(name);
    ASSERT_NE(root, nullptr) << name;
    eng::Text* shown = nullptr;
    // The comma joins both assignments under the if, so a prefab without this component leaves the
    // pointer as it was. If none of the three lines matches, it stays null and the ASSERT names
    // the prefab.
    if (auto* c = root->getComponent<VXUIBallonPop>()) c->sufix = "/7", shown = c->textQtde.get();
    if (auto* c = root->getComponent<VXUIAerobatics>()) c->sufix = "/7", shown = c->textCheckpoints.get();
    if (auto* c = root->getComponent<VXUIRingChase>()) c->sufix = "/7", shown = c->textCheckpoints.get();
    ASSERT_NE(shown, nullptr) << name;
    frames(1);
    EXPECT_EQ(shown->text(), "2/7") << name;
  }
}

}  // namespace
