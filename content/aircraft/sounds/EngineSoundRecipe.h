#pragma once

#include <cstdint>

#include "content/aircraft/sounds/EngineSoundKind.h"

namespace content::sounds {

// What an aircraft's engine sound is generated from: the table's engine record and the aircraft's size.
// Values out of range are read as the nearest sensible ones (see engineSoundModel).
struct EngineSoundRecipe {
  EngineSoundKind kind = EngineSoundKind::Glow;
  int count = 1;                // engines heard together, 1..8
  float propDiameterM = 0.28f;  // propeller diameter, m; 0 (or less) takes the kind's usual size
  int propBlades = 2;           // blades per propeller, 2..5; read only for propeller kinds
  float wingspanM = 1.5f;       // aircraft span, m; sizes turbines, fans and rockets
  std::uint32_t seed = 0;       // noise and phases; the same recipe always gives the same samples
};

}  // namespace content::sounds
