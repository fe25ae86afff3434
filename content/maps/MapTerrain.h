#pragma once
// The ground of a map, generated from its table: heights (world units, 0 on the airfield) from
// seeded fractal noise shaped per map (rolling hills, a valley between walls, terraced mesas, hills
// falling to the sea), and the vertex colours of the terrain mesh by height, slope and nearness to
// the field. The same table always gives the same ground.

#include <memory>

#include "content/maps/MapDescription.h"
#include "engine/core/Color.h"

namespace eng {
struct Heightfield;
class Mesh;
}  // namespace eng

namespace content {

class MapTerrain {
 public:
  static constexpr float kWaterLevel = -1.5f;  // world height of the sea's surface (coast maps)

  explicit MapTerrain(const MapDescription& map);

  // Height of the ground at world (x, z), world units.
  float height(float x, float z) const;
  float lowest() const { return lowest_; }
  float highest() const { return highest_; }
  // World position of the collider grid's first sample (the terrain object's position).
  float originXZ() const { return -0.5f * shape_.size; }

  // The collider's grid, relative to the terrain object placed at (originXZ, lowest, originXZ).
  std::shared_ptr<eng::Heightfield> heightfield() const;
  // The drawn ground with vertex colours, centred on its origin: placed half the size along x and z
  // from the grid's first sample, it covers the grid exactly.
  std::shared_ptr<eng::Mesh> mesh() const;

 private:
  float sampleWorldX(int i) const;
  float noise01(float x, float z) const;
  float rawHeight(float x, float z) const;
  eng::Color colourAt(float x, float z, float h, float slope) const;

  MapTerrainShape shape_;
  MapTerrainColours colours_;
  unsigned seed_;
  std::vector<float> grid_;  // world heights, resolution², row by row along +z
  float lowest_ = 0;
  float highest_ = 0;
};

}  // namespace content
