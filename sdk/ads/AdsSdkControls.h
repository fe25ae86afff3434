#pragma once
// What tests (and headless runs) set to steer the stand-in SDK. Read when a call is made, so a change
// affects the calls made after it.

#include <array>
#include <optional>
#include <string_view>

#include "sdk/ads/AdKind.h"
#include "sdk/ads/AdKindControls.h"

namespace sdk::ads {

// The ways an operator steers the stand-in in the running game (balsa --ads MODE): "fill", every
// format loads; "no-fill", none does, so the house ad back-fills the full-screen ads and the banner;
// "fail-open", ads load but fail to open (and the banner view fails to show); "slow", the start takes
// 3 s, every load 8 s and every full-screen ad 2 s to open.
inline constexpr std::array<std::string_view, 4> kAdsModes{"fill", "no-fill", "fail-open", "slow"};

struct AdsSdkControls {
  bool startAnswersWithStatus = true;  // false: the start callback gets no status (a failed start)
  float startDelay = 0;
  std::array<AdKindControls, kAdKindCount> kinds{};

  // The controls of one of kAdsModes; nullopt for another name.
  static std::optional<AdsSdkControls> forMode(std::string_view mode);
  // Full-screen ads stay until the player closes them, and a rewarded ad pays once it has been on
  // screen `rewardSeconds` (the stand-in's defaults close every ad after a second, for unattended runs).
  void closedByThePlayer(float rewardSeconds);

  AdKindControls& operator[](AdKind kind) { return kinds[static_cast<int>(kind)]; }
  const AdKindControls& operator[](AdKind kind) const { return kinds[static_cast<int>(kind)]; }
};

}  // namespace sdk::ads
