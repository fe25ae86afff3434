#pragma once
// A run of UI triangles drawn with one texture, optionally clipped to a screen rectangle (pixels,
// origin bottom-left). Alpha blended, no depth test, drawn in the order given.

#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Texture.h"
#include "engine/render/UiVertex.h"

namespace eng {

struct UiDrawBatch {
  // Null draws the vertex colours alone. A RenderTexture shows what its camera drew last.
  const Texture* texture = nullptr;
  std::vector<UiVertex> vertices;  // three per triangle
  Rect clip;
  bool hasClip = false;
};

}  // namespace eng
