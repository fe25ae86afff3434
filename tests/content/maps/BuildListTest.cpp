// The game's build list and the shell's scenes and assets, built the way the executable builds them.

#include "content/maps/BuildList.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/VXFirstScene.h"
#include "game/shell/VXLoadingScene.h"
#include "game/shell/VXSceneManagementListener.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"

namespace {

// Boots an engine with all content registered and steps it frame by frame to check scene order,
// the cold start, scene changes and the loading scene's wiring. The game keeps its scene history,
// toolkit and next scene name in statics that outlive an engine, so they are reset before and
// after each test. A test requests a scene, then runs frames before it looks for the scene's
// objects.
class BuildListTest : public ::testing::Test {
 protected:
  BuildListTest() : engine(config()) {
    reset();
    content::registerAll(engine);
  }
  ~BuildListTest() override { reset(); }
  static void reset() {
    VX_STATICS::resetToDefaults();
    VXTools::resetToDefaults();
    VXLoadingScene::nextSceneName.clear();
  }
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.streamingAssetsDir = eng::Paths::defaults().streamingAssetsDir;
    return c;
  }
  // The condition is tested before each frame, so nothing runs if it already holds, and once more
  // at the end, so the last frame counts too. 300 frames at 1/60 s give up to 5 s of game time.
  template <class F>
  bool runUntil(F done, int frames = 300) {
    for (int i = 0; i < frames && !done(); ++i) engine.frame(1.0 / 60);
    return done();
  }
  std::string active() const { return eng::scenes().activeScene().name(); }

  eng::Engine engine;
};

TEST_F(BuildListTest, FirstLoadingStartThenEverySceneMemberAndTheTestScene) {
  // Order matters as well as content: the cold-start test loads index 0 and relies on it being
  // FirstScene.
  const std::vector<std::string> expected{
      "FirstScene",          "LoadingScene",   "StartScene",          "SCENE_MAP_1",         "SCENE_MAP_2",
      "SCENE_MAP_3",         "SCENE_MAP_4",    "SCENE_MAP_1_DETAILS", "SCENE_MAP_2_DETAILS", "SCENE_MAP_3_DETAILS",
      "SCENE_MAP_4_DETAILS", "SCENE_MAP_TEST", "MENU_SCENE",          "CUSTOMIZATION_SCENE", "VXToolsTestScene"};
  EXPECT_EQ(engine.sceneRegistry().buildList(), expected);
}

TEST_F(BuildListTest, ColdStartReachesTheStartScene) {
  // Created before the load so that errors logged while scenes are built are counted too.
  eng::log::Capture log;
  eng::scenes().loadScene(0);
  ASSERT_TRUE(runUntil([&] { return active() == "StartScene"; }));
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);
  VXTools* tools = VXTools::existing();
  ASSERT_NE(tools, nullptr);
  // The toolkit's model carries the shipped build configuration.
  EXPECT_EQ(tools->buildConfig->GameConfig.MENU_SCENE, "MENU_SCENE");
  EXPECT_FALSE(tools->buildConfig->GameConfig.BUILD_VERSION.empty());
}

TEST_F(BuildListTest, EveryPlaceholderChangesSceneThroughItsListener) {
  for (const char* scene : {"SCENE_MAP_1", "MENU_SCENE", "CUSTOMIZATION_SCENE", "VXToolsTestScene"}) {
    eng::scenes().loadScene(scene);
    engine.frame(1.0 / 60);
    ASSERT_NE(eng::findObjectOfType<VXSceneManagementListener>(), nullptr) << scene;
  }
  // Requested from the last scene of the loop. The history must hold just this one entry, so the
  // direct loads above must leave no trace in it.
  VX_STATICS::changeScene(VX_STATICS::SCENES::SCENE_MAP_TEST);
  ASSERT_TRUE(runUntil([&] { return active() == "SCENE_MAP_TEST"; }));
  EXPECT_EQ(VX_STATICS::lstScenes, (std::vector<VX_STATICS::SCENES>{VX_STATICS::SCENES::SCENE_MAP_TEST}));
}

TEST_F(BuildListTest, LoadingSceneIsWired) {
  eng::scenes().loadScene("LoadingScene");
  VXLoadingScene::nextSceneName = "MENU_SCENE";
  engine.frame(1.0 / 60);
  engine.frame(1.0 / 60);
  VXLoadingScene* loading = eng::findObjectOfType<VXLoadingScene>();
  ASSERT_NE(loading, nullptr);
  ASSERT_TRUE(loading->percentage && loading->imageBar && loading->versionText && loading->mayTakeAwhile);
  EXPECT_EQ(loading->percentage->text(), "0%");
  // rfind with position 0 can match only at the start, so a result of 0 means "begins with";
  // whatever follows the Q is free to vary.
  EXPECT_EQ(loading->versionText->text().rfind("V0.1.0 (1) Q", 0), 0u) << loading->versionText->text();
  EXPECT_FALSE(loading->mayTakeAwhile->activeSelf());
  EXPECT_EQ(loading->imageBar->type(), eng::Image::Type::Filled);
}

TEST_F(BuildListTest, StickModeTextComesFromTheDataFolder) {
  EXPECT_EQ(VX_STATICS::GetMode("gb"), 1);
  EXPECT_EQ(VX_STATICS::GetMode("US"), 2);
  EXPECT_EQ(VX_STATICS::GetMode("XX"), 2);
}

// A builder added before the build list must win. This one sets a flag and creates nothing, so
// finding no listener shows that the placeholder did not run as well.
TEST_F(BuildListTest, RealScenesRegisteredEarlierKeepTheirBuilders) {
  eng::Engine other;
  bool built = false;
  other.sceneRegistry().add("MENU_SCENE", [&](eng::Scene&) { built = true; });
  content::registerBuildList(other);
  other.scenes().loadScene("MENU_SCENE");
  other.frame(1.0 / 60);
  EXPECT_TRUE(built);
  EXPECT_EQ(other.findObjectOfType<VXSceneManagementListener>(), nullptr);
}

}  // namespace
