#pragma once
// A group of an aircraft's renderers that takes one paint: the fuselage or the canopy. The order of
// lstRenders decides which part wins where painted parts overlap in the merge of a saved paint.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

struct VXCustomizationOnAirplaneConfig {
  std::shared_ptr<eng::Material> material;  // no operation reads it
  std::vector<eng::Ref<eng::Renderer>> lstRenders;
};
