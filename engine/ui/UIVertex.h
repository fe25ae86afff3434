#pragma once
// One vertex of UI geometry. Positions are in the canvas's space (screen pixels for screen-space
// canvases, world units for world-space ones); uv addresses the item's texture (0..1, v up).

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace eng {

struct UIVertex {
  Vector3 position;
  Vector2 uv;
  Color color = Color::white();
};

}  // namespace eng
