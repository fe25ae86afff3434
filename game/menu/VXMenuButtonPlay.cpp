#include "game/menu/VXMenuButtonPlay.h"

void VXMenuButtonPlay::OnButtonPressed() {
  // Without an aircraft there is nothing to fly.
  if (!lastInappSelected) return;
  if (!OnPlayPressed.empty()) OnPlayPressed.invoke(lastInappSelected);
}

void VXMenuButtonPlay::OnMenuItemSelected(const VXInAppPurchase* record) {
  lastInappSelected = record;
  // An item without a record (a name that is no catalogue key) hands null: no aircraft, no Play.
  if (!record) {
    SetButtonState(BUTTON_STATE::HIDDEN);
    return;
  }
  SetButtonState(BUTTON_STATE::VISIBLE);
  if (eng::Text* label = inAppName.get()) label->setText(record->title);
}
