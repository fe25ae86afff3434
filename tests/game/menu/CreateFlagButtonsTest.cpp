/*
 * Checks the flag picker: which flag it chooses at start, and how a choice reaches the settings
 * store, the image, the label and the panel. The fixture builds a small picker whose toggles
 * report to their flag buttons, which pass the choice to the controller. Tests that depend on a
 * stored flag must write it before building the picker, since the choice is restored during its
 * start.
 */
#include "game/menu/CreateFlagButtons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "game/menu/FlagButton.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using balsa::test::MenuFixture;

// A sprite with only a name, which is what the picker matches against a flag code.
std::shared_ptr<const eng::Sprite> sprite(const std::string& name) {
  auto s = std::make_shared<eng::Sprite>();
  s->name = name;
  return s;
}

class FlagPickerTest : public MenuFixture {
 protected:
  // A picker with flag buttons "BR", "UN" and "PT" (each toggle bound to its button as the scene
  // binds it), sprites for "br", "UN" and "Us", names for BR, UN and US; started when this returns.
  CreateFlagButtons& picker(std::vector<std::string> codes = {"BR", "UN", "PT"}) {
    // The root stays inactive while buttons, sprites and records are filled in, so the start logic
    // sees the complete setup once it is activated.
    eng::GameObject& root = inactiveRoot("Flags");
    CreateFlagButtons& p = root.addComponent<CreateFlagButtons>();
    p.flagSprites = {sprite("br"), sprite("UN"), sprite("Us")};
    // BR appears twice on purpose, to show which of two records with the same code wins.
    p.flags = {{"BR", "Brasil"}, {"UN", "United Nations"}, {"US", "United States"}, {"BR", "Second Brasil"}};
    p.flagImage = &root.addChild("Chosen").addComponent<eng::Image>();
    p.flagImage->setSprite(authored);
    p.flagName = &root.addChild("Country").addComponent<eng::Text>();
    p.flagName->setText("authored");
    panel = &root.addChild("Panel");
    p.flagsPanel = panel;
    for (const std::string& code : codes) {
      eng::GameObject& go = panel->addChild(code);
      FlagButton& b = go.addComponent<FlagButton>();
      b.flagController = p;
      b.myToggle = &go.addComponent<eng::Toggle>();
      b.myToggle->onValueChanged.add([&b](bool on) { b.OnFlagClicked(on); });
      p.flagButtons.emplace_back(b);
      buttons.push_back(&b);
    }
    root.setActive(true);
    frames();
    return p;
  }
  const eng::Sprite* shownSprite(const CreateFlagButtons& p) const { return p.flagImage->sprite().get(); }

  std::shared_ptr<const eng::Sprite> authored = sprite("authored");
  eng::GameObject* panel = nullptr;
  std::vector<FlagButton*> buttons;
};

// With no stored code the picker falls back to UN, switches that toggle on and stores the code.
// The store not being dirty shows that the choice was also saved, not just set.
TEST_F(FlagPickerTest, AFreshStoreChoosesTheUnitedNationsFlag) {
  CreateFlagButtons& p = picker();
  EXPECT_TRUE(buttons[1]->myToggle->isOn());
  EXPECT_FALSE(buttons[0]->myToggle->isOn());
  EXPECT_EQ(store().getString("FLAG_SELECTED"), "UN");
  EXPECT_FALSE(store().dirty());
  EXPECT_EQ(shownSprite(p), p.flagSprites[1].get());
  EXPECT_EQ(p.flagName->text(), "United Nations");
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(FlagPickerTest, TheStoredFlagIsChosenAgainAtStart) {
  store().setString("FLAG_SELECTED", "BR");
  CreateFlagButtons& p = picker();
  EXPECT_TRUE(buttons[0]->myToggle->isOn());
  EXPECT_EQ(shownSprite(p), p.flagSprites[0].get());  // "br" matches its upper-case code
  EXPECT_EQ(p.flagName->text(), "Brasil");            // the first record of the code
}

// An unknown code is neither replaced by the default nor erased: image and label keep what they
// were authored with, and the panel is closed all the same.
TEST_F(FlagPickerTest, AStoredCodeWithoutButtonChoosesNothing) {
  store().setString("FLAG_SELECTED", "XX");
  CreateFlagButtons& p = picker();
  for (FlagButton* b : buttons) EXPECT_FALSE(b->myToggle->isOn()) << b->gameObject().name();
  EXPECT_EQ(shownSprite(p), authored.get());
  EXPECT_EQ(p.flagName->text(), "authored");
  EXPECT_EQ(store().getString("FLAG_SELECTED"), "XX");
  EXPECT_FALSE(panel->activeSelf());
}

// The fallback goes through the UN button, so without that button the key stays absent.
TEST_F(FlagPickerTest, AFreshStoreWithoutTheDefaultFlagStoresNothing) {
  picker({"BR", "PT"});
  EXPECT_FALSE(store().hasKey("FLAG_SELECTED"));
}

struct ChoiceCase {
  const char* code;
  int sprite;           // index into flagSprites; -1: no sprite
  const char* country;  // what the label shows afterwards
};

class FlagChoiceTest : public FlagPickerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(FlagChoiceTest, AChoiceIsStoredAndShown) {
  const ChoiceCase& c = GetParam();
  CreateFlagButtons& p = picker();
  // Start has already closed the panel, so it is opened again to prove that the choice itself
  // closes it.
  panel->setActive(true);
  p.SelectedFlag(c.code);
  EXPECT_EQ(store().getString("FLAG_SELECTED"), c.code);
  EXPECT_EQ(savedStore().getString("FLAG_SELECTED"), c.code);
  EXPECT_EQ(shownSprite(p), c.sprite < 0 ? nullptr : p.flagSprites[static_cast<std::size_t>(c.sprite)].get());
  EXPECT_EQ(p.flagName->text(), c.country);
  EXPECT_FALSE(panel->activeSelf());
}

// A code without a sprite clears the image, while one without a record leaves the label at United
// Nations from the start-up choice. Sprite names are upper-cased before comparing, so "Us" serves
// US, but the given code is not, so "br" matches nothing and is still stored as it is.
INSTANTIATE_TEST_SUITE_P(Codes, FlagChoiceTest,
                         ::testing::Values(ChoiceCase{"BR", 0, "Brasil"}, ChoiceCase{"US", 2, "United States"},
                                           ChoiceCase{"PT", -1, "United Nations"},  // no sprite, no record
                                           ChoiceCase{"br", -1, "United Nations"}));  // codes are upper case

TEST_F(FlagPickerTest, SwitchingAFlagOnChoosesItAndOffDoesNothing) {
  CreateFlagButtons& p = picker();
  buttons[0]->myToggle->setIsOn(true);
  EXPECT_EQ(store().getString("FLAG_SELECTED"), "BR");
  // The handler is called directly with false, as a toggle does when it goes off; the earlier
  // choice must survive that.
  buttons[0]->OnFlagClicked(false);
  EXPECT_EQ(store().getString("FLAG_SELECTED"), "BR");
  EXPECT_EQ(p.flagName->text(), "Brasil");
}

TEST_F(FlagPickerTest, WithoutTheOptionalLabelAChoiceStillWorks) {
  CreateFlagButtons& p = picker();
  // The label is removed only after start, so this covers a later choice, which must still set the
  // image.
  p.flagName = nullptr;
  p.SelectedFlag("BR");
  EXPECT_EQ(shownSprite(p), p.flagSprites[0].get());
}

}  // namespace
