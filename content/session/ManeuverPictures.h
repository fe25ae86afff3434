#pragma once
// The stunt panel's help pictures: each maneuver's flight path drawn as seen from the side, the
// aircraft entering from the left. A dot marks where the path begins and an arrow head where it ends;
// rolls show the turn about the flight line as a coil with a curved arrow (anticlockwise for a left
// roll, as the pilot behind the aircraft sees it).

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/Sprite.h"
#include "game/shell/VX_STATICS.h"

namespace content {

inline constexpr int kManeuverPictureWidth = 192;  // pixels
inline constexpr int kManeuverPictureHeight = 128;

// The path of `type` in the picture's unit square (x right, y up, both 0..1), in flight order; empty
// for None.
std::vector<eng::Vector2> maneuverPath(ManeuverType type);
// The picture of `type` (a white path on transparent); null for None.
std::shared_ptr<const eng::Sprite> maneuverPicture(ManeuverType type);

}  // namespace content
