/*
 * Finds network entries by a linear search in which the first match wins, so a later duplicate is
 * never read or replaced.
 */
#include "game/shell/VXAdConfig.h"

#include "engine/core/Log.h"

VXAdConfig::AdNetworkConfigType VXAdConfig::GetNetworkConfig(std::string_view networkName) const {
  if (!AD_NETWORKS) {
    eng::log::error("[VXAdConfig] Network not found: " + std::string(networkName));
    return {};
  }
  // Only the requested name is trimmed, so a stored name with outer blanks cannot match.
  const std::string wanted = eng::text::trim(networkName);
  for (const AdNetworkConfigType& entry : *AD_NETWORKS)
    if (entry.NETWORK_NAME == wanted) return entry;
  return {};
}

void VXAdConfig::SetNetworkConfig(const AdNetworkConfigType& entry) {
  if (!AD_NETWORKS) return;
  for (AdNetworkConfigType& stored : *AD_NETWORKS) {
    if (stored.NETWORK_NAME == entry.NETWORK_NAME) {
      stored = entry;
      return;
    }
  }
}
