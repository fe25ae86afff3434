#pragma once

namespace eng {

// How a 3D source fades with distance d from the listener (world units), between minDistance and
// maxDistance:
//   Logarithmic: full volume up to minDistance, then minDistance / d; beyond maxDistance it stays at
//                minDistance / maxDistance (the sound stops fading there but does not vanish).
//   Linear:      full volume up to minDistance, falling in a straight line to silence at maxDistance.
enum class AudioRolloffMode { Logarithmic, Linear };

}  // namespace eng
