#pragma once
// The menu's Play button: it shows the title of the aircraft record it was last handed and, when
// pressed, announces that record through OnPlayPressed; the menu controller answers with the change
// to the chosen map.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/menu/VXMenuButton.h"

class VXMenuButtonPlay : public VXMenuButton {
 public:
  // Raised on every press while the button holds a record, with that record (never null).
  // Subscribers keep the token of their add and remove it when they go; the event outlives every scene.
  static inline eng::Event<const VXInAppPurchase*> OnPlayPressed;

  eng::Ref<eng::Text> inAppName;  // optional; shows the chosen aircraft's title

  // Bound to the Play button's click in the scene; does nothing without a record.
  void OnButtonPressed() override;
  // Keeps the record, shows the button and the record's title; a null record hides the button.
  void OnMenuItemSelected(const VXInAppPurchase* record) override;
};
