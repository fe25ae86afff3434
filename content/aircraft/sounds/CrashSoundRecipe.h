#pragma once

#include <cstdint>

namespace content::sounds {

// What an aircraft's crash sounds are generated from.
struct CrashSoundRecipe {
  float wingspanM = 1.5f;  // aircraft span, m: a bigger aircraft thumps lower and its debris rings lower;
                           // 0 (or less) reads as 1.5
  std::uint32_t seed = 0;  // the same recipe always gives the same samples
};

}  // namespace content::sounds
