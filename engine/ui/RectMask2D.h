#pragma once
// Clips the graphics below it to its rectangle, for drawing and for pointers (a scroll view's
// viewport). Graphics that are not maskable ignore it.

#include "engine/core/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class RectMask2D : public UIBehaviour {
 public:
  // The rectangle in canvas space (the bounds of its world corners).
  Rect canvasRect() const;
  std::string typeName() const override { return "RectMask2D"; }

  // The intersection of the enabled masks above `graphic`'s object; false when there are none.
  static bool clipFor(const GameObject& object, Rect& clip);
};

}  // namespace eng
