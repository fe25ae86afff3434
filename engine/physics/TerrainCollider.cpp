/*
 * Takes a shared heightfield, calling shapeChanged() even for the same pointer.
 */
#include "engine/physics/TerrainCollider.h"

namespace eng {

void TerrainCollider::setTerrainData(std::shared_ptr<const Heightfield> terrain) {
  terrain_ = std::move(terrain);
  shapeChanged();
}

}  // namespace eng
