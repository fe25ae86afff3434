/*
 * Remembers which toggle of a group was chosen last by its object's name, and switches the others
 * off; each registration repeats the restore, so the toggles may register in any order.
 */
#include "game/menu/VXToggleGroup.h"

#include "engine/scene/Engine.h"
#include "game/menu/VXToggle.h"
#include "game/shell/StoredKeys.h"

void VXToggleGroup::AddToggleToGroup(VXToggle* toggle) {
  toggles.emplace_back(toggle);
  CheckSelected();
}

void VXToggleGroup::CheckSelected() {
  if (!autoSelectedLastToggleOnLoading) return;
  const std::string stored = eng::settings().getString(storeKey(), "");
  for (const eng::Ref<VXToggle>& entry : toggles) {
    // An entry that yields null is skipped; of two toggles with the same name, the first
    // registered wins.
    VXToggle* toggle = entry.get();
    if (toggle && toggle->gameObject().name() == stored) {
      toggle->Select();
      ToggleSelected(toggle);
      return;
    }
  }
}

void VXToggleGroup::ToggleSelected(VXToggle* toggle) {
  eng::Settings& store = eng::settings();
  store.setString(storeKey(), toggle->gameObject().name());
  store.save();
  for (const eng::Ref<VXToggle>& entry : toggles) {
    VXToggle* other = entry.get();
    if (other && other != toggle) other->Deselect();
  }
}

std::string VXToggleGroup::storeKey() const { return StoredKeys::toggleGroup(gameObject().instanceId()); }
