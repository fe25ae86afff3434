#pragma once
// Puts every renderer under its object, inactive ones included, on one rendering-layer mask, so
// only the lights sharing a bit with it light them.

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

class ChangeLightLayer : public eng::Behaviour {
 public:
  std::uint32_t layer = 1;  // rendering-layer mask

  void ChangeLayerForChildren();

  std::string typeName() const override { return "ChangeLightLayer"; }
};
