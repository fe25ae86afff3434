#pragma once
// One level of detail of a LODGroup: shown while the group's height on screen (a fraction of the
// screen height) is at least screenRelativeTransitionHeight and below the previous level's.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace eng {

struct LOD {
  float screenRelativeTransitionHeight = 0.0f;  // 0..1
  std::vector<Ref<Renderer>> renderers;
  float fadeTransitionWidth = 0.0f;  // stored; levels switch without fading
};

}  // namespace eng
