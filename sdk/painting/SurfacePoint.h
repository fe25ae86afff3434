#pragma once
// Where a ray hit lands on a paintable surface: the paintable textures of the hit object, the texture
// coordinate of the hit (from the hit triangle's barycentric weights) and how many texture-coordinate
// units one world unit spans on that triangle, which sizes a brush given in world units.

#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/RaycastHit.h"
#include "sdk/painting/PaintableTexture.h"

namespace sdk::painting {

struct SurfacePoint {
  std::vector<PaintableTexture*> targets;
  eng::Vector2 uv;
  float uvPerWorldUnit = 1.0f;

  // Nothing for a hit on anything but a triangle mesh of an object with a paintable mesh and at
  // least one paintable texture.
  static std::optional<SurfacePoint> fromHit(const eng::RaycastHit& hit);
};

}  // namespace sdk::painting
