/*
 * Turns a toggle being switched on into a flag choice, with the object's name as the code.
 */
#include "game/menu/FlagButton.h"

#include "game/menu/CreateFlagButtons.h"

void FlagButton::OnFlagClicked(bool selected) {
  if (!selected) return;
  if (CreateFlagButtons* controller = flagController.get()) controller->SelectedFlag(gameObject().name());
}
