// The fleet capture tool on the menu scene as the game builds it: it clicks the aircraft buttons as a
// player would, so the preview, the info line and the family's remembered aircraft follow each key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/maps/MenuScene.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "game/menu/flow/MenuScrollsController.h"
#include "game/menu/flow/RotateAround.h"
#include "game/menu/flow/SpawnModelOnMenu.h"
#include "game/menu/flow/VXMenuCycleAirplanes.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VXLoadingScene.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"
#include "tests/content/maps/ContentFixture.h"
#include "tests/support/TempDir.h"

namespace {

class MenuSceneCaptureTest : public balsa::test::ContentFixture<> {
 protected:
  MenuSceneCaptureTest() {
    content::registerAll(engine);
  }
  void seconds(float s) { engine.runFrames(static_cast<int>(s * 20 + 0.5f), 1.0 / 20); }
  std::string shownModel() {
    SpawnModelOnMenu* spawn = eng::findObjectOfType<SpawnModelOnMenu>();
    eng::GameObject* model = spawn ? spawn->modelOnScene.get() : nullptr;
    return model ? model->name() : "";
  }
  std::string rememberedAircraft() {
    const std::string family = engine.settings().getString(StoredKeys::kLastFamily, "");
    return engine.settings().getString(StoredKeys::lastAircraft(family), "");
  }

};

TEST_F(MenuSceneCaptureTest, CyclesThroughAFewAircraftAsAPlayerWould) {
  eng::scenes().loadScene(content::kMenuScene);
  seconds(1);
  ASSERT_NE(eng::findObjectOfType<MenuScrollsController>(), nullptr);
  eng::log::Capture log;
  auto& tool = eng::GameObject::create("Capture").addComponent<VXMenuCycleAirplanes>();
  tool.airplanes = {"yak55", "concordev", "f22", "p51mustang"};

  // The first key at once; after the 5 s wait, one key per second: "concordev" has no button.
  struct Step {
    float after;  // seconds since the tool started
    const char* shown;
  };
  const std::vector<Step> steps{{0.9f, "yak55"}, {6.0f, "yak55"}, {7.2f, "f22"}, {8.3f, "p51mustang"}, {9.4f, "yak55"}};
  float elapsed = 0;
  for (const Step& step : steps) {
    seconds(step.after - elapsed);
    elapsed = step.after;
    EXPECT_EQ(shownModel(), step.shown) << "at " << step.after << " s";
    EXPECT_EQ(rememberedAircraft(), step.shown) << "at " << step.after << " s";
  }
  EXPECT_FLOAT_EQ(eng::findObjectOfType<RotateAround>()->speed, VXMenuCycleAirplanes::kSlowOrbitSpeed);
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);
}

}  // namespace
