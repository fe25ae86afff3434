// The ground's chunks at several levels of detail: the full level draws exactly the ground, the
// coarse ones sample it, every triangle faces out, and the skirts close the gap between neighbours
// drawn at different levels.

#include "content/maps/TerrainLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace {

constexpr int kResolution = 33;  // 32 cells a side
constexpr float kSize = 1000;

std::shared_ptr<eng::Mesh> bumpyGround() {
  auto mesh = eng::Primitives::heightfield(kResolution, kSize, kSize,
                                           [](int x, int z) { return static_cast<float>((x * 7 + z * 13) % 11); });
  std::vector<eng::Color> colours;
  for (std::size_t i = 0; i < mesh->vertexCount(); ++i) colours.emplace_back(0.01f * static_cast<float>(i % 97), 0.5f, 0.2f);
  mesh->setColors(std::move(colours));
  return mesh;
}

using Corner = std::tuple<float, float, float>;
using Triangle = std::array<Corner, 3>;

Triangle corners(const eng::MeshData& d, const std::vector<std::uint32_t>& tris, std::size_t i) {
  Triangle t;
  for (std::size_t k = 0; k < 3; ++k) {
    const eng::Vector3& p = d.positions[tris[i + k]];
    t[k] = {p.x, p.y, p.z};
  }
  std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());  // winding kept
  return t;
}

// The face's normal by its winding: the ground's own triangles face +y this way.
eng::Vector3 faceNormal(const eng::MeshData& d, const std::vector<std::uint32_t>& tris, std::size_t i) {
  const eng::Vector3 a = d.positions[tris[i]], b = d.positions[tris[i + 1]], c = d.positions[tris[i + 2]];
  return eng::Vector3::cross(b - a, c - a);
}

// The grid's points, so that a triangle on the surface can be told from a skirt's.
std::map<std::pair<float, float>, float> surface(const eng::Mesh& whole) {
  std::map<std::pair<float, float>, float> heights;
  for (const eng::Vector3& p : whole.vertices()) heights[{p.x, p.z}] = p.y;
  return heights;
}

bool onSurface(const std::map<std::pair<float, float>, float>& heights, const Triangle& t) {
  for (const Corner& c : t) {
    auto it = heights.find({std::get<0>(c), std::get<2>(c)});
    if (it == heights.end() || it->second != std::get<1>(c)) return false;
  }
  return true;
}

TEST(TerrainLevelsTest, TheFullLevelsTogetherDrawExactlyTheGround) {
  const std::shared_ptr<eng::Mesh> whole = bumpyGround();
  const auto heights = surface(*whole);
  std::vector<Triangle> expected;
  for (std::size_t i = 0; i + 2 < whole->triangles(0).size(); i += 3)
    expected.push_back(corners(whole->data(), whole->triangles(0), i));
  std::sort(expected.begin(), expected.end());

  for (const std::vector<int>& steps : {std::vector<int>{1}, std::vector<int>{1, 2, 4}}) {
    SCOPED_TRACE(steps.size());
    const auto pieces = content::terrainChunkLevels(*whole, 4, steps);
    ASSERT_EQ(pieces.size(), 16u);
    std::vector<Triangle> together;
    for (const content::TerrainChunkLevels& p : pieces) {
      ASSERT_EQ(p.levels.size(), steps.size());
      const eng::MeshData& d = p.levels[0]->data();
      EXPECT_TRUE(d.isValid());
      EXPECT_EQ(d.colors.size(), d.vertexCount());
      EXPECT_EQ(d.normals.size(), d.vertexCount());
      for (std::size_t i = 0; i + 2 < d.subMeshes[0].size(); i += 3) {
        const Triangle t = corners(d, d.subMeshes[0], i);
        if (onSurface(heights, t)) together.push_back(t);
      }
    }
    std::sort(together.begin(), together.end());
    EXPECT_EQ(together, expected);
  }
}

TEST(TerrainLevelsTest, CoarseLevelsSampleTheGridAndEveryFaceLooksOutwards) {
  const std::shared_ptr<eng::Mesh> whole = bumpyGround();
  const auto heights = surface(*whole);
  const auto pieces = content::terrainChunkLevels(*whole, 4, {1, 2, 4});
  const int cells = (kResolution - 1) / 4;
  for (const content::TerrainChunkLevels& p : pieces) {
    for (std::size_t level = 0; level < p.levels.size(); ++level) {
      SCOPED_TRACE(testing::Message() << p.chunkX << "," << p.chunkZ << " level " << level);
      const eng::MeshData& d = p.levels[level]->data();
      const int k = cells >> level;
      const eng::Vector3 centre = d.computeBounds().center;
      std::size_t top = 0, skirt = 0;
      for (std::size_t i = 0; i + 2 < d.subMeshes[0].size(); i += 3) {
        const eng::Vector3 n = faceNormal(d, d.subMeshes[0], i);
        if (onSurface(heights, corners(d, d.subMeshes[0], i))) {
          ++top;
          EXPECT_GT(n.y, 0) << "a top triangle faces up";
        } else {
          ++skirt;
          const eng::Vector3 mid = (d.positions[d.subMeshes[0][i]] + d.positions[d.subMeshes[0][i + 1]]) * 0.5f;
          EXPECT_NEAR(n.y, 0, 1e-3f * n.magnitude()) << "a skirt hangs straight down";
          EXPECT_GT(n.x * (mid.x - centre.x) + n.z * (mid.z - centre.z), 0) << "a skirt faces out of its chunk";
        }
      }
      EXPECT_EQ(top, static_cast<std::size_t>(2 * k * k));
      EXPECT_EQ(skirt, static_cast<std::size_t>(4 * 2 * k));
    }
  }
}

// A level's top along the line x = `x` (an east or west edge): height by z, the skirt's vertices under
// the top ones left out.
std::map<float, float> edgeTop(const eng::MeshData& d, float x) {
  std::map<float, float> top;
  for (const eng::Vector3& p : d.positions) {
    if (std::abs(p.x - x) > 1e-3f) continue;
    auto [it, added] = top.try_emplace(p.z, p.y);
    if (!added) it->second = std::max(it->second, p.y);
  }
  return top;
}

// The straight line the level draws between its vertices along the edge, at z.
float heightAt(const std::map<float, float>& top, float z) {
  auto hi = top.lower_bound(z);
  if (hi == top.end()) return std::prev(hi)->second;
  if (hi->first == z || hi == top.begin()) return hi->second;
  auto lo = std::prev(hi);
  return lo->second + (hi->second - lo->second) * (z - lo->first) / (hi->first - lo->first);
}

// How far the level's skirt hangs under its first (corner) vertex.
float skirtDepth(const eng::MeshData& d) {
  const eng::Vector3 corner = d.positions[0];
  float deepest = 0;
  for (const eng::Vector3& p : d.positions)
    if (p.x == corner.x && p.z == corner.z) deepest = std::max(deepest, corner.y - p.y);
  return deepest;
}

// Along every edge two neighbours share, wherever they are drawn at different levels, the higher of
// the two edges' skirts reaches down past the lower edge.
TEST(TerrainLevelsTest, SkirtsCloseTheGapBetweenNeighboursAtDifferentLevels) {
  const std::shared_ptr<eng::Mesh> whole = bumpyGround();
  const auto pieces = content::terrainChunkLevels(*whole, 4, {1, 2, 4});
  std::size_t checked = 0, gaps = 0;
  for (const content::TerrainChunkLevels& west : pieces)
    for (const content::TerrainChunkLevels& east : pieces) {
      if (east.chunkZ != west.chunkZ || east.chunkX != west.chunkX + 1) continue;
      const float x = west.levels[0]->data().computeBounds().max().x;
      ASSERT_NEAR(x, east.levels[0]->data().computeBounds().min().x, 1e-3f);
      const std::map<float, float> full = edgeTop(west.levels[0]->data(), x);
      for (std::size_t a = 0; a < west.levels.size(); ++a)
        for (std::size_t b = 0; b < east.levels.size(); ++b) {
          if (a == b) continue;
          const eng::MeshData& w = west.levels[a]->data();
          const eng::MeshData& e = east.levels[b]->data();
          const std::map<float, float> topW = edgeTop(w, x), topE = edgeTop(e, x);
          const float depthW = skirtDepth(w), depthE = skirtDepth(e);
          ASSERT_GT(depthW, 0);
          ASSERT_GT(depthE, 0);
          for (const auto& [z, unused] : full) {
            const float hw = heightAt(topW, z), he = heightAt(topE, z);
            gaps += hw != he;
            const float skirtBottom = hw > he ? hw - depthW : he - depthE;
            EXPECT_LE(skirtBottom, std::min(hw, he)) << "levels " << a << "/" << b << " at z " << z;
            ++checked;
          }
        }
    }
  EXPECT_GT(checked, 100u);
  EXPECT_GT(gaps, 10u) << "the ground is bumpy enough for the levels to part";
}

// Flat ground with two spikes: one on a vertex that every coarse level leaves out, one on a vertex
// that every second vertex keeps (so that level bends up to it) and every fourth leaves out.
TEST(TerrainLevelsTest, EachLevelsErrorIsTheGroundsLargestStrayFromWhatItDraws) {
  auto whole = eng::Primitives::heightfield(kResolution, kSize, kSize, [](int x, int z) {
    if (x == 1 && z == 1) return 5.0f;
    if (x == 10 && z == 2) return 2.0f;
    return 0.0f;
  });
  const auto pieces = content::terrainChunkLevels(*whole, 4, {1, 2, 4});  // 8 cells a chunk
  ASSERT_EQ(pieces.size(), 16u);
  std::map<std::pair<int, int>, std::vector<float>> expected{{{0, 0}, {0, 5, 5}}, {{1, 0}, {0, 1, 2}}};
  for (const content::TerrainChunkLevels& piece : pieces) {
    SCOPED_TRACE(::testing::Message() << "chunk " << piece.chunkX << "," << piece.chunkZ);
    const auto it = expected.find({piece.chunkX, piece.chunkZ});
    const std::vector<float> errors = it == expected.end() ? std::vector<float>{0, 0, 0} : it->second;
    ASSERT_EQ(piece.errors.size(), piece.levels.size());
    for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_NEAR(piece.errors[i], errors[i], 1e-4f) << "level " << i;
  }
}

TEST(TerrainLevelsTest, AChunkTakesItsCoarserLevelSoonerTheLessThatLevelStrays) {
  struct Case {
    float nextError, expected;
  };
  // A 500-unit chunk, level height 0.5, 0.004 of the screen tolerable, at most twice as soon.
  const Case cases[] = {{0, 1.0f}, {1, 1.0f}, {2, 1.0f}, {3, 0.6667f}, {4, 0.5f}, {40, 0.5f}};
  for (const Case& c : cases)
    EXPECT_NEAR(content::levelTransitionHeight(0.5f, c.nextError, 500, 0.004f, 2), c.expected, 1e-3f)
        << "error " << c.nextError;
}

TEST(TerrainLevelsTest, GridsThatDoNotCutEvenlyGiveFewerLevelsOrNone) {
  const std::shared_ptr<eng::Mesh> whole = bumpyGround();  // 32 cells a side
  EXPECT_TRUE(content::terrainChunkLevels(*whole, 5, {1, 2}).empty()) << "32 cells do not split five ways";
  const auto pieces = content::terrainChunkLevels(*whole, 8, {1, 2, 8});  // 4 cells a chunk
  ASSERT_EQ(pieces.size(), 64u);
  EXPECT_EQ(pieces[0].levels.size(), 2u) << "a step of 8 does not fit a chunk of 4 cells";
  EXPECT_TRUE(content::terrainChunkLevels(*eng::Primitives::sphere(1, 8, 4), 2, {1, 2}).empty()) << "not a grid";
}

}  // namespace
