#pragma once
// Base of the menu's action buttons (Play and the like): a menu item hands them its catalogue record
// when it is selected, and they drive one UI button through three display states.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "game/menu/VXInAppPurchase.h"

class VXMenuButton : public eng::Behaviour {
 public:
  enum class BUTTON_STATE : std::int32_t {
    VISIBLE = 0,  // shown and interactable
    HIDDEN = 1,   // its object hidden
    LOADING = 2,  // shown, not interactable
  };

  // The record last handed over; null until an item hands one (and for items without a record).
  // Catalogue records live for the whole process.
  const VXInAppPurchase* lastInappSelected = nullptr;
  eng::Ref<eng::Button> myButton;  // optional

  // Creation: every action button starts hidden.
  void awake() override;
  virtual void OnButtonPressed() {}
  virtual void OnMenuItemSelected(const VXInAppPurchase* record);

  // Without myButton nothing happens.
  void SetButtonState(BUTTON_STATE state);
};
