#pragma once
// The kinds of engine that sound different; the aircraft table's `engine.kind` picks one.

#include <array>
#include <optional>
#include <string_view>

namespace content::sounds {

enum class EngineSoundKind { Glow, Gas, Electric, Turbine, Edf, Rocket };

inline constexpr std::array<EngineSoundKind, 6> kEngineSoundKinds = {
    EngineSoundKind::Glow,    EngineSoundKind::Gas, EngineSoundKind::Electric,
    EngineSoundKind::Turbine, EngineSoundKind::Edf, EngineSoundKind::Rocket};

// The table's name of a kind: "glow", "gas", "electric", "turbine", "edf", "rocket".
std::string_view engineSoundKindName(EngineSoundKind kind);
// The kind a table name stands for; empty for "none" and for any unknown name (no engine, no sound).
std::optional<EngineSoundKind> engineSoundKindFromName(std::string_view name);

// Whether the kind turns a propeller, so that the propeller's diameter and blades shape its sound.
bool engineSoundKindHasPropeller(EngineSoundKind kind);

}  // namespace content::sounds
