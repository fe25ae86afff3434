/*
 * Maps points between a rectangle's 0..1 space and its outer coordinates, each axis alone, and
 * prints rectangles: with x 10 and width 20, normalized 0.5 gives lerp(10, 30, 0.5) = 20.
 */
#include "engine/core/Rect.h"

#include <ostream>

#include "engine/core/Math.h"

namespace eng {

Vector2 Rect::normalizedToPoint(const Rect& r, Vector2 normalized) {
  return {math::lerp(r.xMin(), r.xMax(), normalized.x), math::lerp(r.yMin(), r.yMax(), normalized.y)};
}

Vector2 Rect::pointToNormalized(const Rect& r, Vector2 point) {
  return {math::inverseLerp(r.xMin(), r.xMax(), point.x), math::inverseLerp(r.yMin(), r.yMax(), point.y)};
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

}  // namespace eng
