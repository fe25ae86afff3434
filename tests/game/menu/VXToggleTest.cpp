/*
 * Checks how a single toggle, outside any group, changes its look and state under pointer events.
 * Entering, pressing, leaving and clicking each choose a colour and, where one is set, a sprite;
 * leaving returns to the selected or normal look depending on isOn. A click switches the toggle on
 * and never off again, which only Deselect does here. The start applies the resting look and finds
 * the event trigger, so the helper runs one frame before it returns.
 */
#include "game/menu/VXToggle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/EventTrigger.h"
#include "game/menu/VXToggleGroup.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using balsa::test::MenuFixture;

// The name is what identifies a sprite in the table of looks, so each one needs a different name.
std::shared_ptr<const eng::Sprite> sprite(const std::string& name) {
  auto s = std::make_shared<eng::Sprite>();
  s->name = name;
  return s;
}

class ToggleTest : public MenuFixture {
 protected:
  // A toggle with its image, the four sprites (unless told otherwise) and an event trigger; started.
  VXToggle& toggle(const std::string& name = "Toggle", bool sprites = true, bool on = false) {
    eng::GameObject& go = inactiveRoot(name);
    image = &go.addComponent<eng::Image>();
    // The sprite the image carries before the toggle acts; seeing it afterwards means that no
    // sprite was applied.
    image->setSprite(authored);
    trigger = &go.addComponent<eng::EventTrigger>();
    VXToggle& t = go.addComponent<VXToggle>();
    t.checkBox = image;
    t.isOn = on;
    // Left null on request, to show that the colour still changes when there is no sprite to go
    // with it.
    if (sprites) {
      t.normalSprite = normal;
      t.overSprite = over;
      t.pressedSprite = pressed;
      t.selectedSprite = selected;
    }
    go.setActive(true);
    // Runs the toggle's start, which already sets the colour and sprite; tests that watch a later
    // event reset them first.
    frames();
    return t;
  }

  std::shared_ptr<const eng::Sprite> authored = sprite("authored"), normal = sprite("normal"), over = sprite("over"),
                                     pressed = sprite("pressed"), selected = sprite("selected");
  eng::Image* image = nullptr;
  eng::EventTrigger* trigger = nullptr;
  eng::PointerEventData data;
};

TEST_F(ToggleTest, DefaultLooks) {
  // Built without an object or engine calls, since only the field defaults are read.
  VXToggle t;
  EXPECT_EQ(t.normalColor, eng::Color(0, 128.0f / 255, 147.0f / 255, 1));
  EXPECT_EQ(t.overColor, eng::Color(0, 1, 0.8152866f, 1));
  EXPECT_EQ(t.pressedColor, eng::Color(30.0f / 255, 187.0f / 255, 158.0f / 255, 1));
  // Equal to the over colour by default, so colour alone cannot tell these two looks apart; the
  // sprite name does.
  EXPECT_EQ(t.selectedColor, eng::Color(0, 1, 0.8152866f, 1));
  EXPECT_FALSE(t.isOn);
}

struct LookCase {
  const char* name;
  bool on;                                 // before the event
  bool sprites;                            // the toggle has its four sprites
  std::function<void(VXToggle&, eng::PointerEventData&)> event;
  const char* color;                       // "normal", "over", "pressed", "selected"
  const char* sprite;                      // expected sprite name afterwards
  bool onAfter;
};

// Prints a case by name, as the function member has no useful printed form.
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class ToggleLookTest : public ToggleTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ToggleLookTest, EachPointerEventShowsItsLook) {
  const LookCase& c = GetParam();
  VXToggle& t = toggle("Toggle", c.sprites, c.on);
  // A half-transparent grey that matches none of the four looks, so a handler that does nothing is
  // caught.
  image->setColor(eng::Color(0.5f, 0.5f, 0.5f, 0.5f));
  image->setSprite(authored);
  c.event(t, data);
  const std::string which = c.color;
  // Taken from the toggle's own fields, so the table holds for whatever colours are set; a word
  // other than the first three means the selected colour.
  const eng::Color expected = which == "normal"    ? t.normalColor
                              : which == "over"    ? t.overColor
                              : which == "pressed" ? t.pressedColor
                                                   : t.selectedColor;
  EXPECT_EQ(image->color(), expected);
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name, c.sprite);
  EXPECT_EQ(t.isOn, c.onAfter);
}

const auto enter = [](VXToggle& t, eng::PointerEventData& d) { t.onPointerEnter(d); };
const auto exitPointer = [](VXToggle& t, eng::PointerEventData& d) { t.onPointerExit(d); };
const auto down = [](VXToggle& t, eng::PointerEventData& d) { t.onPointerDown(d); };
const auto click = [](VXToggle& t, eng::PointerEventData& d) { t.onPointerClick(d); };
// Takes the event data just to fit the shared signature; deselecting needs none.
const auto deselect = [](VXToggle& t, eng::PointerEventData&) { t.Deselect(); };

// Enter and Down change the look but leave isOn alone. Exit picks its look from isOn: off gives
// normal, on gives selected. A click ends selected whether the toggle was on or off. In the cases
// without sprites the colour changes and "authored" stays.
INSTANTIATE_TEST_SUITE_P(
    Looks, ToggleLookTest,
    ::testing::Values(LookCase{"Enter", false, true, enter, "over", "over", false},
                      LookCase{"EnterWithoutSprite", true, false, enter, "over", "authored", true},
                      LookCase{"Down", true, true, down, "pressed", "pressed", true},
                      LookCase{"DownWithoutSprite", false, false, down, "pressed", "authored", false},
                      LookCase{"ExitWhileOff", false, true, exitPointer, "normal", "normal", false},
                      LookCase{"ExitWhileOn", true, true, exitPointer, "selected", "selected", true},
                      LookCase{"ExitWithoutSprites", true, false, exitPointer, "selected", "authored", true},
                      LookCase{"ClickSwitchesOn", false, true, click, "selected", "selected", true},
                      LookCase{"ClickKeepsOn", true, true, click, "selected", "selected", true},
                      LookCase{"ClickWithoutSprite", false, false, click, "selected", "authored", true},
                      LookCase{"Deselect", true, true, deselect, "normal", "normal", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToggleTest, ExitWhileOnWithOnlyANormalSpriteFallsBackToIt) {
  VXToggle& t = toggle("Toggle", true, true);
  // Cleared after the start has used it; the image is then reset so that the fallback must come
  // from the exit handler.
  t.selectedSprite = nullptr;
  image->setSprite(authored);
  t.onPointerExit(data);
  // The sprite falls back to the normal one, but the colour remains that of a selected toggle.
  EXPECT_EQ(image->sprite(), normal);
  EXPECT_EQ(image->color(), t.selectedColor);
}

// The toggle is on from the outset, so its resting look is the selected one, and the trigger is
// found on the same object without being assigned.
TEST_F(ToggleTest, StartShowsTheRestingLookAndFindsTheTrigger) {
  VXToggle& t = toggle("Toggle", true, true);
  EXPECT_EQ(image->color(), t.selectedColor);
  EXPECT_EQ(image->sprite(), selected);
  EXPECT_EQ(t.eventTrigger.get(), trigger);
}

// Moving the pointer disables the event trigger, and releasing it must enable the trigger again,
// or it would stay off after the slide.
TEST_F(ToggleTest, ASlideHoldsTheTriggerOffUntilThePointerIsUp) {
  VXToggle& t = toggle();
  t.onPointerMove(data);
  EXPECT_FALSE(trigger->enabled());
  t.onPointerUp(data);
  EXPECT_TRUE(trigger->enabled());
}

// With no image and no trigger the handlers skip the visual part, yet the click still sets isOn.
TEST_F(ToggleTest, WithoutImageOrTriggerHandlersDoNothing) {
  eng::GameObject& go = inactiveRoot("Bare");
  VXToggle& t = go.addComponent<VXToggle>();
  go.setActive(true);
  frames();
  t.onPointerEnter(data);
  t.onPointerMove(data);
  t.onPointerUp(data);
  t.onPointerClick(data);
  EXPECT_TRUE(t.isOn);
  EXPECT_EQ(t.eventTrigger.get(), nullptr);
}

}  // namespace
