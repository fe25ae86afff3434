#pragma once
// The map scenes SCENE_MAP_1..4 and SCENE_MAP_TEST, each built from its table data/maps/<scene>.json,
// and the detail scenes SCENE_MAP_1_DETAILS..4 that the maps load beside themselves (trees, grass, the
// passing airliner). A map holds its generated terrain ("Ground"), runway ("Road"), buildings
// ("Cenario"), sky and sun, the main camera and the camera rig, the pilot figure, the environment
// (windsock, flags, music, click sounds, frame-rate readout), the pilot's HUD camera (drawn into the
// HUD's picture), the HUD "GAME_CANVAS", the intro overlay "CANVAS_OVERVIEW" (its Skip bound to the
// driver), the chat box, the on-screen sticks "MOBILE_RADIO_INPUT" and the session driver, which hides
// the sticks and the HUD's flight panels during the fly-by and shows the overlay. The scenery carries
// the map's names (VXCenarioInfo). Also registers the fade canvases and the map sounds.

#include <optional>
#include <string_view>

#include "content/maps/MapDescription.h"

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kMapTableFolder = "maps/";

// The table of a map scene from the streaming assets; nullopt (logged) when it is missing or bad.
std::optional<MapDescription> loadMapDescription(std::string_view scene);

void registerMapScenes(eng::Engine& engine);

// Starts making the sounds the map scene `scene` plays (its music and the clicks) on worker threads,
// so that they are ready by its first frame; does nothing for a scene that is no map.
void prepareMapSounds(std::string_view scene);

}  // namespace content
