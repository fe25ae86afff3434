#pragma once
// One graphic ready for the renderer: its triangles in the canvas's space with final colours (tint
// and canvas-group alpha applied), the texture to sample (null: plain white) and the optional
// material, in draw order as the event system lists them.

#include <memory>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/UIMesh.h"

namespace eng {

class Canvas;
class Graphic;
class Material;
class Texture;

struct UIDrawItem {
  const Graphic* graphic = nullptr;  // valid until the scene changes
  const Canvas* canvas = nullptr;    // the canvas whose layer the item is drawn in
  int sortingOrder = 0;
  bool worldSpace = false;           // positions are world units, drawn through a camera
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Material> material;
  UIMesh mesh;
  // Set when a RectMask2D clips the item: fragments outside this rectangle (canvas space) are not drawn.
  bool clipped = false;
  Rect clipRect;
};

}  // namespace eng
