#include "game/menu/VXMenuButtonPlay.h"

void VXMenuButtonPlay::OnButtonPressed() {
  if (!OnPlayPressed.empty()) OnPlayPressed.invoke(lastInappSelected);
}

void VXMenuButtonPlay::OnMenuItemSelected(const VXInAppPurchase* record) {
  lastInappSelected = record;
  SetButtonState(BUTTON_STATE::VISIBLE);
  // An item without a record hands null; the label keeps its text then.
  if (eng::Text* label = inAppName.get(); label && record) label->setText(record->title);
}
