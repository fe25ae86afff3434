#pragma once
// Triangles a graphic produces: vertices and three indices per triangle, counter-clockwise.

#include <cstdint>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/UIVertex.h"

namespace eng {

struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<std::uint32_t> indices;

  void clear() {
    vertices.clear();
    indices.clear();
  }
  std::uint32_t addVertex(const Vector3& position, Vector2 uv, const Color& color) {
    vertices.push_back(UIVertex{position, uv, color});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  // An axis-aligned quad over `rect` with the matching part of `uv`.
  void addQuad(const Rect& rect, const Rect& uv, const Color& color) {
    const auto a = addVertex({rect.xMin(), rect.yMin(), 0}, {uv.xMin(), uv.yMin()}, color);
    const auto b = addVertex({rect.xMin(), rect.yMax(), 0}, {uv.xMin(), uv.yMax()}, color);
    const auto c = addVertex({rect.xMax(), rect.yMax(), 0}, {uv.xMax(), uv.yMax()}, color);
    const auto d = addVertex({rect.xMax(), rect.yMin(), 0}, {uv.xMax(), uv.yMin()}, color);
    addTriangle(a, c, b);
    addTriangle(a, d, c);
  }
  // Sum of the triangles' areas in the x-y plane (for checks and tests).
  float area() const {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vector3& p = vertices[indices[i]].position;
      const Vector3& q = vertices[indices[i + 1]].position;
      const Vector3& r = vertices[indices[i + 2]].position;
      const float cross = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
      sum += cross < 0 ? -cross * 0.5f : cross * 0.5f;
    }
    return sum;
  }
};

}  // namespace eng
