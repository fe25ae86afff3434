#pragma once
// Registers the aircraft with the engine: one model "Aircrafts/<key>" per record of the streaming
// assets' aircraft table, their generated assets "AircraftAssets/<key>" (built on first use and then
// shared), the effects the aircraft load by name, and the layers they use.

#include <string>
#include <string_view>

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kAircraftTableFile = "aircraft.json";
inline constexpr std::string_view kAircraftModelPrefix = "Aircrafts/";
inline constexpr std::string_view kAircraftAssetsPrefix = "AircraftAssets/";

// The number of aircraft registered: a bad record is logged and left out, and 0 (logged) means the
// table cannot be read or holds no sound record. The effects and layers are registered all the same.
int registerAircraftContent(eng::Engine& engine);

inline std::string aircraftModelName(std::string_view key) { return std::string(kAircraftModelPrefix) + std::string(key); }

}  // namespace content
