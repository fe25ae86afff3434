/*
 * Builds a small decal browser in code and checks which list, dot, label and decal are current
 * after opening and after stepping. The fixture assembles the tree while it is inactive, then
 * activates it and runs one frame, so each test begins with the browser already opened. Tests call
 * the next and previous handlers and read the outcome from the category, its toggles and the
 * screen's selected decal.
 */
#include "game/menu/flow/VXUICustomizationCategory.h"

#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/menu/flow/VXUICustomizationCanvasManager.h"
#include "game/menu/flow/VXUICustomizationDecalButton.h"
#include "game/menu/flow/VXUICustomizationScrollView.h"
#include "sdk/painting/IsolateButton.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

// Three categories of two decals each; in category 1 the second decal starts on, the others have
// none on (their groups allow switching off so the test decides).
class CategoryTest : public balsa::test::MenuFixture {
 protected:
  CategoryTest() {
    // The root stays inactive until the lists, toggles and brushes are wired, so activation at the
    // end meets a complete tree.
    eng::GameObject& root = inactiveRoot("Browser");
    screen = &root.addComponent<VXUICustomizationCanvasManager>();
    category = &root.addComponent<VXUICustomizationCategory>();
    eng::GameObject& labelObject = root.addChild("Label");
    labelObject.useTransform<eng::RectTransform>();
    category->categoryLabel = &labelObject.addComponent<eng::Text>();
    eng::GameObject& brushes = root.addChild("Brushes");
    for (int c = 0; c < 3; ++c) {
      eng::GameObject& list = root.addChild("List" + std::to_string(c));
      eng::GameObject& content = list.addChild("Content");
      auto& contentRect = content.useTransform<eng::RectTransform>();
      list.addComponent<VXUICustomizationScrollView>().content = &contentRect;
      auto& group = content.addComponent<eng::ToggleGroup>();
      group.allowSwitchOff = true;
      for (int d = 0; d < 2; ++d) {
        eng::GameObject& brush = brushes.addChild("Brush" + std::to_string(c) + std::to_string(d));
        decals[c][d] = &brush.addComponent<sdk::painting::PaintDecal>();
        eng::GameObject& item = content.addChild("Decal");
        auto& toggle = item.addComponent<eng::Toggle>();
        toggle.setGroup(&group);
        toggles[c][d] = &toggle;
        auto& button = item.addComponent<VXUICustomizationDecalButton>();
        button.demoButton = &item.addComponent<sdk::painting::IsolateButton>();
        button.demoButton->target = &brush;
      }
      eng::GameObject& dot = root.addChild("Dot");
      category->categories.push_back({"Category " + std::to_string(c), &list.transform(), &dot.useTransform<eng::RectTransform>()});
    }
    // Switched on before activation, and on the second decal, so that keeping an earlier choice
    // can be told apart from falling back to the first decal.
    toggles[1][1]->setIsOn(true);
    root.setActive(true);
    frames(1);
  }

  // Checks the whole visible state for one open category: for c = 1 only the middle list is active
  // and the dots measure 5, 15 and 5.
  void expectShown(int c) {
    EXPECT_EQ(category->index, c);
    for (int i = 0; i < 3; ++i) {
      const auto& config = category->categories[static_cast<std::size_t>(i)];
      EXPECT_EQ(config.scrollView->gameObject().activeSelf(), i == c) << i;
      const float side = i == c ? 15.0f : 5.0f;
      EXPECT_EQ(config.indicatorItem->sizeDelta(), eng::Vector2(side, side)) << i;
    }
    EXPECT_EQ(category->categoryLabel->text(), "Category " + std::to_string(c));
  }

  VXUICustomizationCanvasManager* screen = nullptr;
  VXUICustomizationCategory* category = nullptr;
  sdk::painting::PaintDecal* decals[3][2] = {};
  eng::Toggle* toggles[3][2] = {};
};

TEST_F(CategoryTest, StartOpensTheFirstCategoryAndSelectsItsFirstDecal) {
  expectShown(0);
  EXPECT_TRUE(toggles[0][0]->isOn());
  EXPECT_EQ(screen->paintDecalSelected.get(), decals[0][0]);
  EXPECT_FALSE(decals[0][1]->gameObject().activeSelf());
}

TEST_F(CategoryTest, NextAndPreviousWrapAndKeepTheDecalThatIsOn) {
  category->onNextCategory();
  expectShown(1);
  EXPECT_EQ(screen->paintDecalSelected.get(), decals[1][1]);
  // Opening the category must leave the existing choice alone and not switch on its first decal as
  // well.
  EXPECT_FALSE(toggles[1][0]->isOn());
  category->onNextCategory();
  // The second step goes from 2 past the end to 0; the single step back then goes from 0 to 2.
  category->onNextCategory();
  expectShown(0);
  category->onPreviousCategory();
  expectShown(2);
  // Category 2 was set up with no toggle on, so its first decal is expected.
  EXPECT_EQ(screen->paintDecalSelected.get(), decals[2][0]);
}

}  // namespace
