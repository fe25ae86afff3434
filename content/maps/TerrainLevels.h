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
};

// `grid` is a square vertex grid as eng::Primitives::heightfield lays it out (rows along x, then z;
// each cell split along the same diagonal). It is cut into `chunks` × `chunks` pieces; a piece gets a
// level for each of `steps` (ascending, the first 1) that divides its cells evenly, so every piece
// has at least its full level. With one level only there is no skirt: the pieces share their edge
// vertices. Empty when the grid is not square or its cells do not split into `chunks` evenly.
std::vector<TerrainChunkLevels> terrainChunkLevels(const eng::Mesh& grid, int chunks, const std::vector<int>& steps);

}  // namespace content
