#pragma once
// A static heightfield. The grid starts at the object's world position and runs along world +X and
// +Z; the object's rotation and scale are not applied.

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/Heightfield.h"

namespace eng {

class TerrainCollider : public Collider {
 public:
  ColliderShape shapeKind() const override { return ColliderShape::Terrain; }

  const std::shared_ptr<const Heightfield>& terrainData() const { return terrain_; }
  // Set the data again after changing it: the collider copies the heights when it builds its shape.
  void setTerrainData(std::shared_ptr<const Heightfield> terrain);

 private:
  std::shared_ptr<const Heightfield> terrain_;
};

}  // namespace eng
