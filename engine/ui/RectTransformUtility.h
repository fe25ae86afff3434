#pragma once
// Screen points and rect transforms. On screen-space canvases world coordinates are screen pixels, so
// a screen point is the ray through (x, y) along +z; it is met with the element's plane, which also
// holds for elements turned out of that plane.

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace eng {

class RectTransform;

class RectTransformUtility {
 public:
  // The point of the element's plane under `screenPoint`, in the element's local space (pivot at the
  // origin). False when the plane is edge-on to the screen.
  static bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
  // The same point in world space.
  static bool screenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector3& worldPoint);
  // Inside rect() (min edges included, max edges excluded).
  static bool rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
  // Screen pixels of a world point of a screen-space canvas.
  static Vector2 worldToScreenPoint(const Vector3& world) { return {world.x, world.y}; }
};

}  // namespace eng
