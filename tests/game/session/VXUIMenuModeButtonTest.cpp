#include "game/session/VXUIMenuModeButton.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "game/session/VXUIControllerConfig.h"
#include "tests/game/session/SticksFixture.h"

namespace {

class VXUIMenuModeButtonTest : public balsa::test::SticksFixture {
 protected:
  // The button and its (closed) panel, created inactive so the stored state can be set first.
  VXUIMenuModeButton& makeButton() {
    eng::Canvas& canvas = makeCanvas();
    eng::RectTransform& panelRt = canvas.rectTransform().addChild("PainelModes");
    panel = &panelRt.gameObject().addComponent<VXUIControllerConfig>();
    panelRt.gameObject().setActive(false);
    eng::RectTransform& buttonRt = canvas.rectTransform().addChild("ButtonMode");
    VXUIMenuModeButton& button = buttonRt.gameObject().addComponent<VXUIMenuModeButton>();
    button.painelModes = panel;
    label = &buttonRt.addChild("Label").gameObject().addComponent<eng::Text>();
    button.labelMode = label;
    return button;
  }
  VXUIControllerConfig* panel = nullptr;
  eng::Text* label = nullptr;
};

TEST_F(VXUIMenuModeButtonTest, StartLoadsTheStoredModeIntoTheLabelAndThePanel) {
  engine.settings().setInt("GAME_VIRGIN", 6969);  // not a first run
  engine.settings().setInt("JOYSTICK_MODE", 3);
  makeButton();
  frame();
  EXPECT_EQ(label->text(), "MODE 3");
  EXPECT_EQ(VX_STATICS::JOYSTICK_MODE_SELECTED, JOYSTICK_MODE::MODE_3);
  // The panel has to be started even though its object is still inactive after the frame.
  EXPECT_TRUE(panel->started);
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

// A stored number that is no mode used to reach the label and the statics as it was.
TEST_F(VXUIMenuModeButtonTest, AStoredModeOutsideOneToFourShowsModeTwo) {
  for (int stored : {0, 99, -7}) {
    SCOPED_TRACE(stored);
    engine.settings().setInt("GAME_VIRGIN", 6969);
    engine.settings().setInt("JOYSTICK_MODE", stored);
    VX_STATICS::JOYSTICK_MODE_SELECTED = JOYSTICK_MODE::MODE_4;
    makeButton();  // a fresh button and panel each time; the earlier ones have started already
    frame();
    EXPECT_EQ(label->text(), "MODE 2");
    EXPECT_EQ(VX_STATICS::JOYSTICK_MODE_SELECTED, JOYSTICK_MODE::MODE_2);
  }
}

TEST_F(VXUIMenuModeButtonTest, AFirstRunMarksTheGameAndStoresAMode) {
  makeButton();
  frame();
  EXPECT_EQ(engine.settings().getInt("GAME_VIRGIN", 0), 6969);
  // The fallback of 0 lies outside 1 to 4, so a mode that was never stored fails the range check
  // below.
  const int mode = engine.settings().getInt("JOYSTICK_MODE", 0);
  EXPECT_GE(mode, 1);
  EXPECT_LE(mode, 4);
  EXPECT_EQ(label->text(), "MODE " + std::to_string(mode));
}

TEST_F(VXUIMenuModeButtonTest, ClosingThePanelShowsTheModeChosenInIt) {
  engine.settings().setInt("GAME_VIRGIN", 6969);
  VXUIMenuModeButton& button = makeButton();
  frame();
  // This test stores no mode of its own, so 2 is what the button shows before any choice is made.
  EXPECT_EQ(label->text(), "MODE 2");
  button.onButtonModeClick();
  EXPECT_TRUE(panel->gameObject().activeSelf());
  panel->selectMode(4);
  EXPECT_EQ(label->text(), "MODE 2");  // not until the panel closes
  button.onClosePainelModeButtonClick();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(label->text(), "MODE 4");
}

}  // namespace
