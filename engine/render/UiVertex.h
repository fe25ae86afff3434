#pragma once
// One corner of a UI triangle: screen pixels (origin bottom-left), texture coordinates (0..1, v up)
// and a colour that multiplies the texture. Laid out as the GPU reads it (20 bytes).

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace eng {

struct UiVertex {
  Vector2 position;
  Vector2 uv;
  Color32 color{255, 255, 255, 255};
};

static_assert(sizeof(UiVertex) == 20, "UiVertex is read by the GPU as two vec2 and four bytes");

}  // namespace eng
