#pragma once
// What a map's session start brings into its first frame, made ready while the loading screen still
// shows: the aircraft the driver will load (generated, its meshes and textures handed to the
// renderer) and the states that its draws, its shadow's and the on-screen sticks' will use. The start
// itself still chooses, places and starts everything, in the same order.

#include <cstddef>

namespace eng {
class Scene;
}

namespace content {

// A build step of a map, once its driver is in the scene: the aircraft the driver will load is
// generated and its meshes and textures are handed to the renderer.
void prepareFlightAircraft(eng::Scene& scene);

// Once the map is live (its cameras hold their targets) and before its first frame: the draw states
// of the scene together with those of the aircraft, its shadow and the sticks that come on with the
// flight. Returns how many passes were readied (none when nothing is drawn).
std::size_t prepareFlightDraws(eng::Scene& scene);

}  // namespace content
