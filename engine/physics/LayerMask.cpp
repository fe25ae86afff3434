/*
 * Translates between layer names and layer bits by asking the running engine's physics world.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/PhysicsWorld.h"

namespace eng {

int LayerMask::nameToLayer(std::string_view name) { return PhysicsWorld::current().layerIndex(name); }

std::string LayerMask::layerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return PhysicsWorld::current().layerName(layer);
}

int LayerMask::getMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view name : names) {
    const int layer = nameToLayer(name);
    // Names on layers 0 and 4 give 1 | 16 = 17; the unsigned shift keeps layer 31 well defined.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace eng
