#pragma once
// A set of layers (bit i = layer i, 0..31) for ray casts and collision filtering. Layer names belong
// to the running engine's physics world; the game names its layers at start (Physics::setLayerName).
// Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".

#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

struct LayerMask {
  static constexpr int kLayerCount = 32;
  static constexpr int kEverything = -1;
  static constexpr int kIgnoreRaycastLayer = 2;
  // What casts use when no mask is given: every layer but "Ignore Raycast".
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}  // NOLINT: masks convert freely to and from int
  constexpr operator int() const { return value; }
  constexpr bool contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(value) >> layer) & 1u) != 0;
  }

  // -1 when no layer has that name.
  static int nameToLayer(std::string_view name);
  // Empty for an unnamed layer or an index outside 0..31.
  static std::string layerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int getMask(std::initializer_list<std::string_view> names);
};

}  // namespace eng
