#include "game/menu/VXInAppPurchase.h"

#include <utility>

#include "engine/core/TextFormat.h"

VXInAppPurchase::VXInAppPurchase(std::string bundle, std::string title, std::vector<std::string> includeOn)
    : bundle(std::move(bundle)),
      title(std::move(title)),
      includeOn(std::move(includeOn)),
      customData(std::make_shared<VXInAppsCustomData>()) {}

VX_STATICS::MENU_FAMILY VXInAppPurchase::family() const {
  if (includeOn.empty()) return VX_STATICS::MENU_FAMILY::NONE;
  // Family keys are the lower-case member names; NONE is no family of its own.
  const auto parsed = eng::text::enumParse<VX_STATICS::MENU_FAMILY>(includeOn.front(), true);
  return parsed.value_or(VX_STATICS::MENU_FAMILY::NONE);
}
