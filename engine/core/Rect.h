#pragma once
// Axis-aligned rectangle in UI units (pixels unless stated): (x, y) is the bottom-left corner with
// y growing upwards, width and height extend right and up.

#include <iosfwd>

#include "engine/core/Vector2.h"

namespace eng {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
      : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect zero() { return {}; }
  static constexpr Rect minMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  // Each setter moves one edge and keeps the opposite one where it was.
  constexpr void setXMin(float v) { width = xMax() - v; x = v; }
  constexpr void setYMin(float v) { height = yMax() - v; y = v; }
  constexpr void setXMax(float v) { width = v - x; }
  constexpr void setYMax(float v) { height = v - y; }

  constexpr Vector2 position() const { return {x, y}; }
  constexpr void setPosition(Vector2 p) { x = p.x; y = p.y; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr void setSize(Vector2 s) { width = s.x; height = s.y; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Moves the rectangle so its centre is `c`, keeping its size.
  constexpr void setCenter(Vector2 c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }

  // Inclusive at the min edges, exclusive at the max edges, so rectangles that tile a plane never
  // both claim a point.
  constexpr bool contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // True when the interiors share area; rectangles that only touch do not overlap.
  constexpr bool overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }

  // (0, 0) is the bottom-left corner, (1, 1) the top-right; coordinates are clamped to 0..1.
  static Vector2 normalizedToPoint(const Rect& r, Vector2 normalized);
  // Inverse of normalizedToPoint, clamped to 0..1.
  static Vector2 pointToNormalized(const Rect& r, Vector2 point);
};

// Exact comparison.
constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, const Rect& r);

}  // namespace eng
