#pragma once
// What tests (and headless runs) set to steer the stand-in SDK. Read when a call is made, so a change
// affects the calls made after it.

#include <array>

#include "sdk/ads/AdKind.h"
#include "sdk/ads/AdKindControls.h"

namespace sdk::ads {

struct AdsSdkControls {
  bool startAnswersWithStatus = true;  // false: the start callback gets no status (a failed start)
  float startDelay = 0;
  std::array<AdKindControls, kAdKindCount> kinds{};

  AdKindControls& operator[](AdKind kind) { return kinds[static_cast<int>(kind)]; }
  const AdKindControls& operator[](AdKind kind) const { return kinds[static_cast<int>(kind)]; }
};

}  // namespace sdk::ads
