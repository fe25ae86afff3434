/*
 * Turns engine kinds into their table names and back, the reverse lookup searching the forward one
 * so that each spelling is written once.
 */
#include "content/aircraft/sounds/EngineSoundKind.h"

namespace content::sounds {

std::string_view engineSoundKindName(EngineSoundKind kind) {
  switch (kind) {
    case EngineSoundKind::Glow:
      return "glow";
    case EngineSoundKind::Gas:
      return "gas";
    case EngineSoundKind::Electric:
      return "electric";
    case EngineSoundKind::Turbine:
      return "turbine";
    case EngineSoundKind::Edf:
      return "edf";
    case EngineSoundKind::Rocket:
      return "rocket";
  }
  // Reached only by a value outside the enumerators; recipeFor falls back to glow too.
  return "glow";
}

std::optional<EngineSoundKind> engineSoundKindFromName(std::string_view name) {
  // Exact, case-sensitive match; a kind left out of kEngineSoundKinds is never found.
  for (const EngineSoundKind kind : kEngineSoundKinds) {
    if (engineSoundKindName(kind) == name) return kind;
  }
  return std::nullopt;
}

bool engineSoundKindHasPropeller(EngineSoundKind kind) {
  // The same three kinds whose propDiameterM rotationOf reads.
  return kind == EngineSoundKind::Glow || kind == EngineSoundKind::Gas || kind == EngineSoundKind::Electric;
}

}  // namespace content::sounds
