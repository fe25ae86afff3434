/*
 * Checks a component that loads a second scene next to the one it lives in, unless that scene is
 * loaded already. The fixture registers a map scene holding the component and a details scene that
 * counts its own builds. The tests count loaded scenes by name.
 */
#include "game/shell/VXLoadSceneAsync.h"

#include <gtest/gtest.h>

#include "tests/game/shell/ShellFixture.h"

namespace {

using balsa::test::ShellFixture;
using S = VX_STATICS::SCENES;

class LoadSceneAsyncTest : public ShellFixture {
 protected:
  LoadSceneAsyncTest() {
    engine.sceneRegistry().add("SCENE_MAP_2_DETAILS", [this](eng::Scene& s) {
      ++detailBuilds;
      s.createRoot("Details");
    });
    engine.sceneRegistry().add("SCENE_MAP_2", [](eng::Scene& s) {
      s.createRoot("Map").addComponent<VXLoadSceneAsync>().sceneToLoad = S::SCENE_MAP_2_DETAILS;
    });
  }
  int loadedCopies(const std::string& name) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise, so several copies of one scene are
    // counted separately.
    for (int i = 0; i < eng::scenes().sceneCount(); ++i) n += eng::scenes().sceneAt(i).name() == name;
    return n;
  }
  int detailBuilds = 0;
};

TEST_F(LoadSceneAsyncTest, PullsInItsSceneAdditively) {
  eng::scenes().loadScene("SCENE_MAP_2");
  ASSERT_TRUE(runUntil([&] { return loadedCopies("SCENE_MAP_2_DETAILS") == 1; }, 10));
  EXPECT_EQ(activeScene(), "SCENE_MAP_2");
  EXPECT_EQ(loadedCopies("SCENE_MAP_2"), 1);
}

TEST_F(LoadSceneAsyncTest, NoSecondCopyWhenTheSceneIsLoadedAlready) {
  eng::scenes().loadScene("SCENE_MAP_2");
  ASSERT_TRUE(runUntil([&] { return loadedCopies("SCENE_MAP_2_DETAILS") == 1; }, 10));
  // The map entered again additively: its loader finds the details already there.
  eng::scenes().loadScene("SCENE_MAP_2", eng::LoadSceneMode::Additive);
  // The ten frames give the second map's loader time to run, so that an unwanted load would show
  // up in the counts.
  for (int i = 0; i < 10; ++i) engine.frame(1.0 / 60);
  EXPECT_EQ(loadedCopies("SCENE_MAP_2"), 2);
  EXPECT_EQ(loadedCopies("SCENE_MAP_2_DETAILS"), 1);
  // The build counter also catches a copy that was built and dropped again, which the scene count
  // would miss.
  EXPECT_EQ(detailBuilds, 1);
}

TEST_F(LoadSceneAsyncTest, DefaultTargetIsTheFirstMap) { EXPECT_EQ(VXLoadSceneAsync().sceneToLoad, S::SCENE_MAP_1); }

}  // namespace
