/*
 * Checks that one click sound is attached to buttons, toggles and VXToggle cards. The fixture
 * builds the controls under a hidden panel, starts the sound component so that it hooks them, then
 * shows the panel. The cases operate one control each and look at whether the shared audio source
 * plays.
 */
#include "game/menu/ClickAudio.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Toggle.h"
#include "game/menu/VXToggle.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using balsa::test::MenuFixture;

struct Controls {
  eng::Button* button = nullptr;
  eng::Toggle* toggle = nullptr;
  VXToggle* card = nullptr;  // a VXToggle that already has a trigger
  VXToggle* map = nullptr;   // one without
};

struct ClickCase {
  const char* name;
  std::function<void(Controls&)> act;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ClickAudioTest : public MenuFixture {
 protected:
  // The order matters: the controls exist and are hidden before the sound object starts, so its
  // search has to find inactive ones. The card gets its own trigger beforehand, the map does not,
  // which gives both starting points for the trigger tests.
  ClickAudioTest() {
    eng::GameObject& panel = eng::GameObject::create("Panel");
    controls.button = &panel.addChild("Button").addComponent<eng::Button>();
    controls.toggle = &panel.addChild("Toggle").addComponent<eng::Toggle>();
    eng::GameObject& card = panel.addChild("Card");
    controls.card = &card.addComponent<VXToggle>();
    existing = &card.addComponent<eng::EventTrigger>();
    controls.map = &panel.addChild("Map").addComponent<VXToggle>();
    panel.setActive(false);  // the scene's hidden panels count too

    eng::GameObject& sound = inactiveRoot("Sound");
    source = &sound.addComponent<eng::AudioSource>();
    source->setPlayOnAwake(false);
    // 48000 mono samples at 48000 Hz make one second of sound, long enough to be still playing
    // when a test checks right after the click.
    source->setClip(eng::AudioClip::create("click", 48000, 1, 48000));
    sound.addComponent<ClickAudio>().click = source;
    sound.setActive(true);
    frames();
    panel.setActive(true);
    frames();
  }

  Controls controls;
  eng::EventTrigger* existing = nullptr;
  eng::AudioSource* source = nullptr;
};

class ClickAudioCaseTest : public ClickAudioTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickAudioCaseTest, EveryControlClicks) {
  // Hooking the controls and showing the panel must not make a sound, otherwise the check after
  // the action would prove nothing.
  ASSERT_FALSE(source->isPlaying());
  GetParam().act(controls);
  EXPECT_TRUE(source->isPlaying());
}

void pointerDown(VXToggle* t) { t->getComponent<eng::EventTrigger>()->fire(eng::EventTriggerType::PointerDown); }

INSTANTIATE_TEST_SUITE_P(Kinds, ClickAudioCaseTest,
                         ::testing::Values(ClickCase{"ButtonClick", [](Controls& c) { c.button->press(); }},
                                           ClickCase{"ToggleOn", [](Controls& c) { c.toggle->setIsOn(true); }},
                                           ClickCase{"ToggleOff",
                                                     [](Controls& c) {
                                                       // Switching on without notifying keeps the source
                                                       // silent, so the sound can only come from the change
                                                       // to off.
                                                       c.toggle->setIsOnWithoutNotify(true);
                                                       c.toggle->setIsOn(false);
                                                     }},
                                           ClickCase{"CardPointerDown", [](Controls& c) { pointerDown(c.card); }},
                                           ClickCase{"MapPointerDown", [](Controls& c) { pointerDown(c.map); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The card's own trigger must be reused, not joined by a second one, and the map must be given
// one. A duplicate entry would show up as a count of 2.
TEST_F(ClickAudioTest, TogglesGetOneTriggerWithOneNewPointerDownEntry) {
  EXPECT_EQ(controls.card->getComponents<eng::EventTrigger>().size(), 1u);
  ASSERT_EQ(existing->entries().size(), 1u);
  EXPECT_EQ(existing->entries()[0]->eventID, eng::EventTriggerType::PointerDown);
  ASSERT_EQ(controls.map->getComponents<eng::EventTrigger>().size(), 1u);
  EXPECT_EQ(controls.map->getComponent<eng::EventTrigger>()->entries().size(), 1u);
}

TEST_F(ClickAudioTest, AClickAfterTheSoundObjectIsGoneIsHarmless) {
  // The frames after the destroy call let the removal take effect before the controls are
  // operated. The controls themselves live on, and so do the hooks on them.
  eng::destroy(&source->gameObject());
  frames();
  controls.button->press();  // the listener must not reach the destroyed component
  pointerDown(controls.map);
}

}  // namespace
