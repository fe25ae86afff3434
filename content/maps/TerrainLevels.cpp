#include "content/maps/TerrainLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/MeshData.h"
#include "engine/render/Mesh.h"

namespace content {
namespace {

// The grid and where one chunk of it lies.
struct GridView {
  const eng::MeshData& data;
  int n = 0;      // vertices along a side
  int cells = 0;  // cells along a chunk's side
  std::size_t at(int ix, int iz) const { return static_cast<std::size_t>(iz) * static_cast<std::size_t>(n) + static_cast<std::size_t>(ix); }
  float height(int ix, int iz) const { return data.positions[at(ix, iz)].y; }
};

void copyVertex(eng::MeshData& to, const eng::MeshData& from, std::size_t v, float drop) {
  to.positions.push_back(from.positions[v] - eng::Vector3(0, drop, 0));
  if (!from.normals.empty()) to.normals.push_back(from.normals[v]);
  if (!from.uv.empty()) to.uv.push_back(from.uv[v]);
  if (!from.colors.empty()) to.colors.push_back(from.colors[v]);
}

// How far the grid's heights along the edges of chunk (cx, cz) stray from the straight lines a level
// of `step` draws between its own vertices there.
float edgeError(const GridView& g, int cx, int cz, int step) {
  const int x0 = cx * g.cells, z0 = cz * g.cells;
  float worst = 0;
  auto along = [&](auto vertex) {  // vertex(i) for i in 0..cells, one edge
    for (int i = 0; i < g.cells; i += step)
      for (int j = 1; j < step; ++j) {
        const float t = static_cast<float>(j) / static_cast<float>(step);
        const float line = vertex(i).y + (vertex(i + step).y - vertex(i).y) * t;
        worst = std::max(worst, std::abs(vertex(i + j).y - line));
      }
  };
  const auto& p = g.data.positions;
  along([&](int i) { return p[g.at(x0 + i, z0)]; });
  along([&](int i) { return p[g.at(x0 + i, z0 + g.cells)]; });
  along([&](int i) { return p[g.at(x0, z0 + i)]; });
  along([&](int i) { return p[g.at(x0 + g.cells, z0 + i)]; });
  return worst;
}

// How far the full grid's vertices inside chunk (cx, cz) lie above or below the surface a level of
// `step` draws there: the level's own triangles, split along the grid's diagonal.
float surfaceError(const GridView& g, int cx, int cz, int step) {
  const int x0 = cx * g.cells, z0 = cz * g.cells;
  float worst = 0;
  for (int cj = 0; cj < g.cells; cj += step)
    for (int ci = 0; ci < g.cells; ci += step) {
      const float ha = g.height(x0 + ci, z0 + cj), hb = g.height(x0 + ci + step, z0 + cj),
                  hc = g.height(x0 + ci, z0 + cj + step), he = g.height(x0 + ci + step, z0 + cj + step);
      for (int j = 0; j <= step; ++j)
        for (int i = 0; i <= step; ++i) {
          const float u = static_cast<float>(i) / static_cast<float>(step),
                      v = static_cast<float>(j) / static_cast<float>(step);
          // Triangle (a, c, e) where v >= u, (a, e, b) where u >= v.
          const float drawn = v >= u ? ha + (he - hc) * u + (hc - ha) * v : ha + (hb - ha) * u + (he - hb) * v;
          worst = std::max(worst, std::abs(g.height(x0 + ci + i, z0 + cj + j) - drawn));
        }
    }
  return worst;
}

std::shared_ptr<eng::Mesh> buildLevel(const GridView& g, int cx, int cz, int step, float skirtDepth) {
  const int k = g.cells / step;  // cells of this level along a side
  const int x0 = cx * g.cells, z0 = cz * g.cells;
  eng::MeshData d;
  for (int j = 0; j <= k; ++j)
    for (int i = 0; i <= k; ++i) copyVertex(d, g.data, g.at(x0 + i * step, z0 + j * step), 0);
  d.subMeshes.emplace_back();
  std::vector<std::uint32_t>& tris = d.subMeshes[0];
  const auto row = static_cast<std::uint32_t>(k + 1);
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(k); ++j)
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(k); ++i) {
      const std::uint32_t a = j * row + i, b = a + 1, c = a + row, e = c + 1;
      // The grid's own diagonal and turn: (a, c, e) clockwise seen from above.
      for (std::uint32_t v : {a, c, e, a, e, b}) tris.push_back(v);
    }
  if (skirtDepth > 0) {
    // Each edge walked so that, seen from outside the chunk, it runs left to right; the strip's
    // triangles then face outwards like the top's face up.
    auto skirt = [&](auto topIndex) {
      const auto base = static_cast<std::uint32_t>(d.positions.size());
      for (int i = 0; i <= k; ++i) copyVertex(d, d, topIndex(i), skirtDepth);
      for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(k); ++i) {
        const auto a = static_cast<std::uint32_t>(topIndex(static_cast<int>(i))),
                   b = static_cast<std::uint32_t>(topIndex(static_cast<int>(i) + 1));
        const std::uint32_t below = base + i;
        for (std::uint32_t v : {a, b, below + 1, a, below + 1, below}) tris.push_back(v);
      }
    };
    auto top = [&](int i, int j) { return static_cast<std::size_t>(j) * row + static_cast<std::size_t>(i); };
    skirt([&](int i) { return top(i, 0); });      // south: x rising
    skirt([&](int i) { return top(k, i); });      // east: z rising
    skirt([&](int i) { return top(k - i, k); });  // north: x falling
    skirt([&](int i) { return top(0, k - i); });  // west: z falling
  }
  return std::make_shared<eng::Mesh>(std::move(d), "Terrain chunk " + std::to_string(cx) + "," + std::to_string(cz) +
                                                       " step " + std::to_string(step));
}

}  // namespace

std::vector<TerrainChunkLevels> terrainChunkLevels(const eng::Mesh& grid, int chunks, const std::vector<int>& steps) {
  const eng::MeshData& data = grid.data();
  const auto n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(data.positions.size()))));
  if (chunks < 1 || n < 2 || static_cast<std::size_t>(n) * static_cast<std::size_t>(n) != data.positions.size() ||
      (n - 1) % chunks != 0)
    return {};
  const GridView g{data, n, (n - 1) / chunks};
  std::vector<int> used;
  for (int s : steps)
    if (s >= 1 && g.cells % s == 0 && std::find(used.begin(), used.end(), s) == used.end()) used.push_back(s);
  if (used.empty() || used.front() != 1) used.insert(used.begin(), 1);

  // One depth for every skirt: twice the largest stray of any level's edges reaches from the higher
  // of two neighbouring edges past the lower, whichever levels they are drawn at.
  float skirtDepth = 0;
  if (used.size() > 1) {
    float worst = 0;
    for (int cz = 0; cz < chunks; ++cz)
      for (int cx = 0; cx < chunks; ++cx)
        for (int s : used) worst = std::max(worst, edgeError(g, cx, cz, s));
    skirtDepth = 2 * worst + 1;
  }
  std::vector<TerrainChunkLevels> out;
  for (int cz = 0; cz < chunks; ++cz)
    for (int cx = 0; cx < chunks; ++cx) {
      TerrainChunkLevels piece{cx, cz, {}, {}};
      for (int s : used) {
        piece.levels.push_back(buildLevel(g, cx, cz, s, skirtDepth));
        piece.errors.push_back(s == 1 ? 0.0f : surfaceError(g, cx, cz, s));
      }
      out.push_back(std::move(piece));
    }
  return out;
}

float levelTransitionHeight(float base, float nextError, float chunkSize, float tolerableError, float soonest) {
  const float soonestHeight = base * std::max(soonest, 1.0f);
  if (nextError <= 0) return soonestHeight;
  return std::clamp(tolerableError * chunkSize / nextError, base, soonestHeight);
}

}  // namespace content
