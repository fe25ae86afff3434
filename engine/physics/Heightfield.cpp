/*
 * Reads heights from a square grid of samples, either at one sample or blended between the four
 * around a point. Both readers return 0 for an invalid grid, and the blend fetches its corners
 * through sampleHeight, so scaling by size.y happens in one place.
 */
#include "engine/physics/Heightfield.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool Heightfield::isValid() const {
  return resolution >= 2 &&
         heights.size() == static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution) && size.x > 0 &&
         size.z > 0 && std::isfinite(size.y);
}

float Heightfield::sampleHeight(int x, int z) const {
  if (!isValid()) return 0.0f;
  x = std::clamp(x, 0, resolution - 1);
  z = std::clamp(z, 0, resolution - 1);
  return heights[static_cast<std::size_t>(z) * static_cast<std::size_t>(resolution) + static_cast<std::size_t>(x)] *
         size.y;
}

float Heightfield::interpolatedHeight(float localX, float localZ) const {
  if (!isValid()) return 0.0f;
  const float last = static_cast<float>(resolution - 1);
  const float gx = std::clamp(localX / size.x * last, 0.0f, last);
  const float gz = std::clamp(localZ / size.z * last, 0.0f, last);
  // Capping the cell at resolution - 2 keeps x0 + 1 on the grid at the far edge: with 5 samples
  // and gx = 4, x0 is 3 and fx is 1, so the last sample gets full weight.
  const int x0 = std::min(static_cast<int>(gx), resolution - 2);
  const int z0 = std::min(static_cast<int>(gz), resolution - 2);
  const float fx = gx - static_cast<float>(x0);
  const float fz = gz - static_cast<float>(z0);
  const float h00 = sampleHeight(x0, z0), h10 = sampleHeight(x0 + 1, z0);
  const float h01 = sampleHeight(x0, z0 + 1), h11 = sampleHeight(x0 + 1, z0 + 1);
  return (h00 * (1 - fx) + h10 * fx) * (1 - fz) + (h01 * (1 - fx) + h11 * fx) * fz;
}

}  // namespace eng
