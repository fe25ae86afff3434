#pragma once
// Terrain heights on a square grid, shared by the terrain collider and the terrain renderer. The grid
// starts at the terrain object's position and spans size.x along +X and size.z along +Z.

#include <vector>

#include "engine/core/Vector3.h"

namespace eng {

struct Heightfield {
  int resolution = 0;              // samples per side, at least 2
  std::vector<float> heights;      // resolution² values in 0..1 of size.y: heights[z * resolution + x]
  Vector3 size{1.0f, 1.0f, 1.0f};  // world units

  bool isValid() const;
  // Height in world units above the terrain's origin at the grid sample (x, z), indices clamped.
  float sampleHeight(int x, int z) const;
  // Bilinear height at a point given relative to the terrain's origin (world units); clamped to the
  // grid's edge outside it. Matches the collider exactly along grid lines.
  float interpolatedHeight(float localX, float localZ) const;
};

}  // namespace eng
