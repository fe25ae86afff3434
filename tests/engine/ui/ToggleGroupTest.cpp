/*
 * Checks how toggles sharing a group exclude one another, mainly through the order of their change
 * events. The fixture puts one group on the canvas, and the toggles made by its helper write their
 * name and new state to a shared list. Tests clear that list after their preparation, so the
 * comparison covers only the step in question. State changes come both from direct calls and from
 * clicks sent through the input system.
 */
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using eng::Rect;
using eng::Toggle;
using eng::ToggleGroup;

namespace {

class ToggleGroupTest : public balsa::test::UiFixture {
 protected:
  Toggle& toggle(const std::string& name, float x) {
    eng::Image& image = imageBox(canvas->rectTransform(), name, Rect(x, 0, 100, 100));
    Toggle& t = image.gameObject().addComponent<Toggle>();
    // The name is captured by value because the listener outlives the parameter. Listening starts
    // before the toggle joins the group, so an event raised by joining would be recorded too.
    t.onValueChanged.add([this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
    t.setGroup(group);
    return t;
  }

  void SetUp() override {
    canvas = &makeCanvas();
    group = &canvas->gameObject().addComponent<ToggleGroup>();
  }

  eng::Canvas* canvas = nullptr;
  ToggleGroup* group = nullptr;
  std::vector<std::string> heard;
};

TEST_F(ToggleGroupTest, TheOthersTurnOffBeforeTheNewOneTurnsOn) {
  Toggle& map1 = toggle("Map1", 0);
  Toggle& map2 = toggle("Map2", 200);
  toggle("Map3", 400);
  map1.setIsOn(true);
  heard.clear();
  map2.setIsOn(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"Map1 off", "Map2 on"}));
  EXPECT_FALSE(map1.isOn());
  ASSERT_EQ(group->activeToggles().size(), 1u);
  EXPECT_EQ(group->activeToggles()[0], &map2);

  heard.clear();
  // Map3 covers x 400 to 500 and y 0 to 100, and the canvas has scale 1, so screen point (450, 50)
  // falls inside it.
  click(1, {450, 50});  // a click on the third
  EXPECT_EQ(heard, (std::vector<std::string>{"Map2 off", "Map3 on"}));
}

TEST_F(ToggleGroupTest, WithoutSwitchOffTheLastToggleOnStaysOn) {
  Toggle& a = toggle("A", 0);
  toggle("B", 200);
  frame();  // start: the group switches its first toggle on
  EXPECT_TRUE(a.isOn());
  heard.clear();
  click(1, {50, 50});
  EXPECT_TRUE(a.isOn());
  EXPECT_TRUE(heard.empty());

  group->allowSwitchOff = true;
  click(1, {50, 50});
  EXPECT_FALSE(a.isOn());
  EXPECT_EQ(heard, std::vector<std::string>{"A off"});
  EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(ToggleGroupTest, SetWithoutNotifyIsSilentAndMarksFollow) {
  Toggle& a = toggle("A", 0);
  Toggle& b = toggle("B", 200);
  eng::Image& mark = imageBox(b.rectTransform(), "Check", Rect(10, 10, 20, 20));
  b.graphic = eng::Ref<eng::Graphic>(mark);
  a.setIsOn(true);
  heard.clear();
  // Silence covers the whole group: switching b on also switches a off, and neither change reaches
  // the list.
  b.setIsOnWithoutNotify(true);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(a.isOn());
  EXPECT_FLOAT_EQ(mark.tint().a, 1);
  group->setAllTogglesOff();
  EXPECT_EQ(heard, std::vector<std::string>{"B off"});
  EXPECT_FLOAT_EQ(mark.tint().a, 0);
}

TEST_F(ToggleGroupTest, ALooseToggleFlipsOnEveryClick) {
  // Built without the toggle helper, so it has no group that could keep it on. Its box covers y
  // 500 to 600, hence the clicks at 550.
  eng::Image& image = imageBox(canvas->rectTransform(), "Loose", Rect(0, 500, 100, 100));
  Toggle& t = image.gameObject().addComponent<Toggle>();
  int changes = 0;
  t.onValueChanged.add([&](bool) { ++changes; });
  click(1, {50, 550});
  EXPECT_TRUE(t.isOn());
  click(1, {50, 550});
  EXPECT_FALSE(t.isOn());
  t.setIsOn(false);  // no change, no event
  EXPECT_EQ(changes, 2);
}

}  // namespace
