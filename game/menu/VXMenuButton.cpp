/*
 * Starts an action button hidden, remembers the record a menu item passes, and turns the display
 * state into the UI button's active and interactable flags.
 */
#include "game/menu/VXMenuButton.h"

#include "engine/scene/GameObject.h"

void VXMenuButton::awake() { SetButtonState(BUTTON_STATE::HIDDEN); }

void VXMenuButton::OnMenuItemSelected(const VXInAppPurchase* record) { lastInappSelected = record; }

void VXMenuButton::SetButtonState(BUTTON_STATE state) {
  eng::Button* button = myButton.get();
  if (!button) return;
  button->gameObject().setActive(state != BUTTON_STATE::HIDDEN);
  button->setInteractable(state != BUTTON_STATE::LOADING);
}
