#pragma once
// What a map's session start brings into its first frame, made ready while the loading screen still
// shows: the aircraft the driver will load is generated (its meshes, paint, shadow and sounds), and
// the states that the on-screen sticks' draws will use are readied. The start itself still chooses,
// places and starts everything, in the same order.

#include <cstddef>

namespace eng {
class Scene;
}

namespace content {

// A build step of a map, once its driver is in the scene: the assets of the aircraft the driver will
// load are generated, so that placing it in the first frame only copies the model. (Their device
// copies are left to that frame: made during the load they kept about 2 MiB more resident.)
void prepareFlightAircraft(eng::Scene& scene);

// Once the map is live (its cameras hold their targets) and before its first frame: the draw states
// of the scene together with those of the sticks that come on with the flight. Returns how many
// passes were readied (none when nothing is drawn).
std::size_t prepareFlightDraws(eng::Scene& scene);

}  // namespace content
