#pragma once
// The drawn ground cut into square chunks, each at several levels of detail: the full vertex grid,
// then every second vertex, every fourth, ... A far chunk covers few pixels, so its coarse level
// looks the same and costs a fraction of the triangles. Neighbours drawn at different levels meet
// along edges that no longer match, so every level of a chunk has a skirt: a strip hanging straight
// down from its edges, deep enough to close the gap to any neighbour.

#include <memory>
#include <vector>

namespace eng {
class Mesh;
}

namespace content {

struct TerrainChunkLevels {
  int chunkX = 0, chunkZ = 0;                         // which chunk, counted along x and z
  std::vector<std::shared_ptr<eng::Mesh>> levels;     // levels[i] samples every steps[i]-th vertex
  // errors[i]: how far, at most, level i's surface lies above or below a vertex of the full grid
  // (vertically, in the grid's units; 0 for the full level).
  std::vector<float> errors;
};

// `grid` is a square vertex grid as eng::Primitives::heightfield lays it out (rows along x, then z;
// each cell split along the same diagonal). It is cut into `chunks` × `chunks` pieces; a piece gets a
// level for each of `steps` (ascending, the first 1) that divides its cells evenly, so every piece
// has at least its full level. With one level only there is no skirt: the pieces share their edge
// vertices. Empty when the grid is not square or its cells do not split into `chunks` evenly.
std::vector<TerrainChunkLevels> terrainChunkLevels(const eng::Mesh& grid, int chunks, const std::vector<int>& steps);

// The height on screen (a fraction of the screen's height) below which a chunk of side `chunkSize`
// leaves a level for the next one: `base`, raised as far as the next level's error stays within
// `tolerableError` of the screen's height there, and at most to `base * soonest`. A chunk standing h
// high on screen shows an error e as e / chunkSize * h of the screen.
float levelTransitionHeight(float base, float nextError, float chunkSize, float tolerableError, float soonest);

}  // namespace content
