#pragma once
// One aircraft of the catalogue: its key (the name of its model "Aircrafts/<key>", of its menu
// button and of its stored choices), its display title and the one family pack that lists it.
// Records are made once, when the catalogue is built, and shared by reference afterwards.

#include <memory>
#include <string>
#include <vector>

#include "game/menu/VXInAppsCustomData.h"
#include "game/shell/VX_STATICS.h"

class VXInAppPurchase {
 public:
  VXInAppPurchase(std::string bundle, std::string title, std::vector<std::string> includeOn);

  std::string bundle;                  // the aircraft key
  std::string title;                   // display name, UTF-8
  std::vector<std::string> includeOn;  // exactly one family key, e.g. "packtrainer"
  std::shared_ptr<VXInAppsCustomData> customData;

  // The family its first includeOn entry names; NONE when there is none or it names no family.
  VX_STATICS::MENU_FAMILY family() const;
};
