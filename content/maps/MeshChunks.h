#pragma once
// Large static geometry cut into square chunks over the ground (the x-z plane), so that the cameras
// cull it and order it front to back a chunk at a time instead of drawing all of it every time.

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/MeshData.h"

namespace eng {
class Mesh;
}

namespace content {

// The triangles of `mesh` in `cells` × `cells` chunks over its bounds, each triangle in the chunk
// under its centre. A chunk keeps the vertices its triangles use, every stream as it was (so the
// seams shade as before), and the sub-meshes they were in; empty chunks are left out. Together the
// chunks draw exactly the mesh.
std::vector<std::shared_ptr<eng::Mesh>> splitIntoChunks(const eng::Mesh& mesh, int cells);

// Appends `piece` moved by `toChunk` (normals turned with it) in one vertex colour, to sub-mesh 0.
void appendPiece(eng::MeshData& chunk, const eng::MeshData& piece, const eng::Matrix4x4& toChunk,
                 const eng::Color& colour);

}  // namespace content
