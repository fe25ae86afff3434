#pragma once
// What the game asked of the stand-in SDK, for tests to read.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "sdk/ads/AdKind.h"
#include "sdk/ads/RequestConfiguration.h"

namespace sdk::ads {

struct AdsSdkRecord {
  int starts = 0;
  bool pauseOnBackground = false;
  bool raiseEventsOnMainThread = false;
  RequestConfiguration requestConfiguration;
  // "<adapter>.<key>" -> value, as the game told the mediation adapters.
  std::map<std::string, std::string> adapterConsent;
  // Per format: the ad unit id of every load, oldest first, and the number of shows.
  std::array<std::vector<std::string>, kAdKindCount> loads{};
  std::array<int, kAdKindCount> shows{};

  const std::vector<std::string>& loadsOf(AdKind kind) const { return loads[static_cast<int>(kind)]; }
  int showsOf(AdKind kind) const { return shows[static_cast<int>(kind)]; }
};

}  // namespace sdk::ads
