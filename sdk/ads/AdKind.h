#pragma once
// The formats the SDK serves; indexes the per-format controls and records.

#include <cstddef>

namespace sdk::ads {

enum class AdKind { Interstitial = 0, Rewarded = 1, Banner = 2, AppOpen = 3 };

inline constexpr std::size_t kAdKindCount = 4;

}  // namespace sdk::ads
