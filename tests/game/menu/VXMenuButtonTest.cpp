/*
 * Checks the basic action button, which controls a UI button through three states and remembers
 * the last record it was handed. It hides its UI button when it is created. Receiving a record
 * does not reveal it, so a button that should appear on selection has to change the state itself.
 */
#include "game/menu/VXMenuButton.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/menu/VXInApps.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using balsa::test::MenuFixture;
using State = VXMenuButton::BUTTON_STATE;

class MenuButtonTest : public MenuFixture {
 protected:
  // An action button driving a UI button on a child object; created (and so hidden) when this returns.
  VXMenuButton& actionButton() {
    // The UI button goes on a child, so hiding it leaves the action button's own object active.
    eng::GameObject& go = inactiveRoot("Action");
    VXMenuButton& b = go.addComponent<VXMenuButton>();
    ui = &go.addChild("Button").addComponent<eng::Button>();
    b.myButton = ui;
    go.setActive(true);
    return b;
  }
  eng::Button* ui = nullptr;
};

struct StateCase {
  State state;
  bool shown;
  bool interactable;
};

class MenuButtonStateTest : public MenuButtonTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(MenuButtonStateTest, EachStateShowsAndEnablesTheButton) {
  VXMenuButton& b = actionButton();
  // Start from the opposite of what the state asks for, so each half of the state is seen to act.
  ui->gameObject().setActive(!GetParam().shown);
  ui->setInteractable(!GetParam().interactable);
  b.SetButtonState(GetParam().state);
  EXPECT_EQ(ui->gameObject().activeSelf(), GetParam().shown);
  EXPECT_EQ(ui->interactable(), GetParam().interactable);
}

// VISIBLE and HIDDEN both make the button interactable, and LOADING keeps it on screen but blocks
// presses. The HIDDEN case starts out shown and not interactable, so both halves have to change.
INSTANTIATE_TEST_SUITE_P(States, MenuButtonStateTest,
                         ::testing::Values(StateCase{State::VISIBLE, true, true}, StateCase{State::HIDDEN, false, true},
                                           StateCase{State::LOADING, true, false}));

TEST_F(MenuButtonTest, StartsHiddenWithNoRecord) {
  VXMenuButton& b = actionButton();
  EXPECT_FALSE(ui->gameObject().activeSelf());
  EXPECT_EQ(b.lastInappSelected, nullptr);
  // The numeric values are fixed here, so reordering the states or inserting one among them fails
  // the test.
  EXPECT_EQ(static_cast<int>(State::VISIBLE), 0);
  EXPECT_EQ(static_cast<int>(State::HIDDEN), 1);
  EXPECT_EQ(static_cast<int>(State::LOADING), 2);
}

TEST_F(MenuButtonTest, KeepsTheRecordItIsHandedAndStaysHidden) {
  VXMenuButton& b = actionButton();
  b.OnMenuItemSelected(VXInApps::GetInApp("f14"));
  b.OnButtonPressed();
  EXPECT_EQ(b.lastInappSelected, VXInApps::GetInApp("f14"));
  EXPECT_FALSE(ui->gameObject().activeSelf());
}

// With myButton unset, a state change must neither fail nor fall back to the component's own
// object.
TEST_F(MenuButtonTest, WithoutAUiButtonStatesDoNothing) {
  VXMenuButton& b = eng::GameObject::create("Bare").addComponent<VXMenuButton>();
  b.SetButtonState(State::LOADING);
  EXPECT_TRUE(b.gameObject().activeSelf());
}

}  // namespace
