/*
 * Checks the listener that turns scene change requests into loads and keeps the history of scenes.
 * A request made through the statics travels as a message on the bus to the listener of the active
 * scene, which records it, lifts any pause and loads the target by way of the loading scene.
 * Recording happens within the request itself, while the load needs frames to finish. The history
 * and the subscriptions are static, so the tests depend on one listener being subscribed at a
 * time.
 */
#include "game/shell/VXSceneManagementListener.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "game/shell/VXMessageOutsideASMDEF.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using balsa::test::ShellFixture;
using S = VX_STATICS::SCENES;

class ListenerTest : public ShellFixture {
 protected:
  ListenerTest() { registerBuild({"MENU_SCENE", "SCENE_MAP_2", "Hangar"}); }

  // Enters `scene` directly (no loading scene), so the listener there handles the next request.
  void enterDirectly(const std::string& scene) {
    eng::scenes().loadScene(scene);
    engine.frame(1.0 / 60);
  }
};

// A starting scene by name, the scene requested, and the whole history expected afterwards.
struct HistoryCase {
  const char* from;
  S to;
  std::vector<S> history;
};

void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.from << " to " << eng::text::enumName(c.to); }

class HistoryTest : public ListenerTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(HistoryTest, FirstRequestRecordsTheSceneLeftWhenItHasASceneName) {
  enterDirectly(GetParam().from);
  VX_STATICS::changeScene(GetParam().to);
  // No frame has run since the request, so the history must already be written when changeScene
  // returns.
  EXPECT_EQ(VX_STATICS::lstScenes, GetParam().history);
}

// Hangar and Start have no value in the enum, so the scene left cannot be recorded and only the
// target appears. From the menu both are recorded.
INSTANTIATE_TEST_SUITE_P(Table, HistoryTest,
                         ::testing::Values(HistoryCase{"MENU_SCENE", S::SCENE_MAP_2, {S::MENU_SCENE, S::SCENE_MAP_2}},
                                           HistoryCase{"Hangar", S::SCENE_MAP_2, {S::SCENE_MAP_2}},
                                           HistoryCase{"Start", S::MENU_SCENE, {S::MENU_SCENE}}));

TEST_F(ListenerTest, RequestUnpausesAndLoadsTheTargetThroughTheLoadingScene) {
  enterDirectly("MENU_SCENE");
  // Time and audio are both paused first, as a pause menu would leave them; a new scene must not
  // start frozen or silent.
  eng::Time::setTimeScale(0);
  eng::AudioListener::setPause(true);
  VX_STATICS::changeScene(S::SCENE_MAP_2);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(eng::AudioListener::pause());
  EXPECT_EQ(VXLoadingScene::nextSceneName, "SCENE_MAP_2");
  ASSERT_TRUE(runUntil([&] { return activeScene() == "SCENE_MAP_2"; }));
  // From the map the next request adds one entry; the history is never trimmed.
  VX_STATICS::changeScene(S::SCENE_MAP_2);
  ASSERT_TRUE(runUntil([&] { return activeScene() == "LoadingScene"; }));
  // The first request recorded the menu and the map, the second only its target, giving three
  // entries even though the last two are equal.
  EXPECT_EQ(VX_STATICS::lstScenes, (std::vector<S>{S::MENU_SCENE, S::SCENE_MAP_2, S::SCENE_MAP_2}));
  EXPECT_TRUE(VX_STATICS::checkLastScene(S::SCENE_MAP_2));
  EXPECT_TRUE(VX_STATICS::checkIfGameSceneCameFromMenu(S::MENU_SCENE));
}

TEST_F(ListenerTest, SubscribedExactlyWhileEnabled) {
  enterDirectly("MENU_SCENE");
  EXPECT_EQ(VXMessageOutsideASMDEF::SubscriberCount<VXMessageScene>(), 1u);
  auto* listener = eng::findObjectOfType<VXSceneManagementListener>();
  listener->setEnabled(false);
  EXPECT_FALSE(VXMessageOutsideASMDEF::HasEntry<VXMessageScene>());
  // Without an enabled listener the request is dropped.
  VX_STATICS::changeScene(S::SCENE_MAP_2);
  EXPECT_TRUE(VX_STATICS::lstScenes.empty());
  // A frame runs so that a load wrongly started by the dropped request would have had time to
  // show.
  engine.frame(1.0 / 60);
  EXPECT_EQ(activeScene(), "MENU_SCENE");
  listener->setEnabled(true);
  VXSceneManagementListener::ChangeScene(S::SCENE_MAP_2);
  // The listener works again once enabled, and the dropped request has left no trace: this one
  // counts as the first and records the menu too.
  EXPECT_EQ(VX_STATICS::lstScenes, (std::vector<S>{S::MENU_SCENE, S::SCENE_MAP_2}));
}

TEST_F(ListenerTest, UnloadingTheSceneUnsubscribesItsListener) {
  enterDirectly("MENU_SCENE");
  enterDirectly("Hangar");
  // The one subscriber is the listener of the new scene. A count of 2 would mean the menu's
  // listener was still subscribed and would receive requests too.
  EXPECT_EQ(VXMessageOutsideASMDEF::SubscriberCount<VXMessageScene>(), 1u);
}

}  // namespace
