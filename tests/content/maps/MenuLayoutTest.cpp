// The menu's and the paint shop's layout as a player meets it, on phone- and tablet-shaped screens: in every state
// a player can bring about, the panels on the canvas leave one another alone, text stays clear of
// other text and pictures inside its panel, and no label loses lines to its rectangle. Every panel the
// scenes place is checked, so panels added later are covered too.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/maps/CustomizationScene.h"
#include "content/maps/MenuScene.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "game/menu/flow/MenuScrollsController.h"
#include "game/menu/flow/VXUICustomizationCanvasManager.h"
#include "game/shell/VXLoadingScene.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"
#include "tests/content/maps/ContentFixture.h"
#include "tests/content/maps/UiLayoutChecks.h"
#include "tests/support/TempDir.h"

namespace {

using balsa::test::cutTexts;
using balsa::test::lines;
using balsa::test::overlappingContentOfPanels;
using balsa::test::overlappingPanels;

struct ScreenSize {
  int width, height;
};

// 16:9, 16:10, 2:1 and 20:9 (the last more than twice as wide as high, where panels move), and a 4:3
// tablet, the narrowest, where the bottom row has the least room.
const ScreenSize kScreens[] = {{1280, 720}, {1280, 800}, {2160, 1080}, {2400, 1080}, {1024, 768}};

class LayoutTest : public balsa::test::ContentFixture<::testing::TestWithParam<ScreenSize>> {
 protected:
  LayoutTest() {
    content::registerAll(engine);
    eng::Screen::setResolution(GetParam().width, GetParam().height);
  }
  void seconds(float s) { engine.runFrames(static_cast<int>(s * 60) + 1, 1.0 / 60); }

  eng::RectTransform& open(const char* scene) {
    eng::scenes().loadScene(scene);
    seconds(0.6f);
    for (eng::Canvas* canvas : eng::findObjectsOfType<eng::Canvas>())
      if (canvas->isRootCanvas() && canvas->gameObject().scene()->name() == scene) return canvas->rectTransform();
    ADD_FAILURE() << "no canvas in " << scene;
    return eng::GameObject::create("none").useTransform<eng::RectTransform>();
  }
  static void press(const std::string& name) {
    for (eng::Button* b : eng::findObjectsOfType<eng::Button>())
      if (b->gameObject().name() == name) return b->press();
    ADD_FAILURE() << "no shown button " << name;
  }

  // Every check in one state of the scene.
  void expectClean(const eng::RectTransform& canvas, const std::string& state) {
    SCOPED_TRACE(state + " at " + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
    engine.frame(1.0 / 60);
    EXPECT_EQ(lines(overlappingPanels(canvas)), "");
    EXPECT_EQ(lines(overlappingContentOfPanels(canvas)), "");
    EXPECT_EQ(lines(cutTexts(canvas.gameObject(), false)), "");
  }

};

TEST_P(LayoutTest, TheMenuInEachOfItsStates) {
  eng::RectTransform& canvas = open(content::kMenuScene);
  expectClean(canvas, "collapsed lists");
  press("FamilyShowScrollButton");
  expectClean(canvas, "family list open");
  press("packmodernfighters");
  press("AircraftShowScrollButton");
  expectClean(canvas, "aircraft list open");
  // Hidden rows and the cards of every aircraft keep their whole names too.
  EXPECT_EQ(lines(cutTexts(canvas.gameObject(), true)), "");
  press("f14");
  expectClean(canvas, "an aircraft chosen");

  // The modal panels cover the menu; their own text must fit.
  for (const char* opener : {"ButtonMissions", "ButtonFlag", "ButtonMode"}) {
    press(opener);
    engine.frame(1.0 / 60);
    SCOPED_TRACE(opener);
    EXPECT_EQ(lines(cutTexts(canvas.gameObject(), false)), "");
    for (const char* close : {"ButtonClose", "ButtonCloseFlags"})
      for (eng::Button* b : eng::findObjectsOfType<eng::Button>())
        if (b->gameObject().name() == close) b->press();
  }
}

TEST_P(LayoutTest, ThePaintShopWithEachToolAndPanel) {
  eng::RectTransform& canvas = open(content::kCustomizationScene);
  auto* screen = eng::findObjectOfType<VXUICustomizationCanvasManager>();
  ASSERT_NE(screen, nullptr);
  expectClean(canvas, "decals");
  screen->toggleSpray->setIsOn(true);
  expectClean(canvas, "spray");
  screen->toggleBucket->setIsOn(true);
  expectClean(canvas, "bucket");
  press("ButtonMenu");
  expectClean(canvas, "leaving");
  press("ButtonCancel");
  screen->showError("Your paint could not be saved. A folder stands where the file should be:\n" +
                    std::string(dir.path()) + "/a/rather/long/folder/name/custom_ailerontrainner.png");
  expectClean(canvas, "an error");
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest, ::testing::ValuesIn(kScreens), [](const auto& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

}  // namespace
