/*
 * Sorts a mesh's triangles into a grid of smaller meshes over the x-z plane, and separately
 * gathers moved, coloured pieces into one mesh. For the split, splitIntoChunks picks a chunk by
 * each triangle's centre, and copyVertex brings the corners over and renumbers them through a map
 * kept per chunk. appendPiece works alone on data its caller owns, so repeated calls pile pieces
 * up in the same sub-mesh.
 */
#include "content/maps/MeshChunks.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace content {
namespace {

// One chunk being filled: its data and where each source vertex went.
struct Chunk {
  eng::MeshData data;
  std::unordered_map<std::uint32_t, std::uint32_t> vertexOf;
};

// Returns the chunk's own index for source vertex v, copying the vertex on first use. The new
// index is the position count before the push, so it must be read before anything is appended.
std::uint32_t copyVertex(Chunk& chunk, const eng::MeshData& from, std::uint32_t v) {
  auto [at, added] = chunk.vertexOf.try_emplace(v, static_cast<std::uint32_t>(chunk.data.positions.size()));
  if (!added) return at->second;
  eng::MeshData& to = chunk.data;
  to.positions.push_back(from.positions[v]);
  if (!from.normals.empty()) to.normals.push_back(from.normals[v]);
  if (!from.tangents.empty()) to.tangents.push_back(from.tangents[v]);
  if (!from.uv.empty()) to.uv.push_back(from.uv[v]);
  if (!from.uv2.empty()) to.uv2.push_back(from.uv2[v]);
  if (!from.colors.empty()) to.colors.push_back(from.colors[v]);
  return at->second;
}

}  // namespace

std::vector<std::shared_ptr<eng::Mesh>> splitIntoChunks(const eng::Mesh& mesh, int cells) {
  const eng::MeshData& from = mesh.data();
  cells = std::max(1, cells);
  const eng::Bounds bounds = from.computeBounds();
  const eng::Vector3 min = bounds.min(), size = bounds.size();
  auto cellOf = [&](float value, float lo, float extent) {
    // A flat side would divide by zero, so everything on it falls in cell 0. The clamp catches the
    // far edge: with 4 cells over an extent of 100, an offset of 30 gives 1, while 100 gives 4 and
    // becomes 3.
    if (extent <= 0) return 0;
    return std::clamp(static_cast<int>((value - lo) / extent * static_cast<float>(cells)), 0, cells - 1);
  };
  std::vector<Chunk> chunks(static_cast<std::size_t>(cells * cells));
  // Each chunk gets every sub-mesh slot, even ones left empty, so sub-mesh indices still match the
  // source.
  for (Chunk& c : chunks) c.data.subMeshes.resize(from.subMeshes.size());
  for (std::size_t sub = 0; sub < from.subMeshes.size(); ++sub) {
    const std::vector<std::uint32_t>& tris = from.subMeshes[sub];
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      const eng::Vector3 centre =
          (from.positions[tris[i]] + from.positions[tris[i + 1]] + from.positions[tris[i + 2]]) / 3.0f;
      Chunk& chunk = chunks[static_cast<std::size_t>(cellOf(centre.z, min.z, size.z) * cells +
                                                     cellOf(centre.x, min.x, size.x))];
      for (std::size_t k = 0; k < 3; ++k) chunk.data.subMeshes[sub].push_back(copyVertex(chunk, from, tris[i + k]));
    }
  }
  std::vector<std::shared_ptr<eng::Mesh>> out;
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    if (chunks[i].data.positions.empty()) continue;
    out.push_back(std::make_shared<eng::Mesh>(std::move(chunks[i].data), mesh.name() + " chunk " + std::to_string(i)));
  }
  return out;
}

void appendPiece(eng::MeshData& chunk, const eng::MeshData& piece, const eng::Matrix4x4& toChunk,
                 const eng::Color& colour) {
  if (chunk.subMeshes.empty()) chunk.subMeshes.emplace_back();
  // Normals turn with the inverse transpose, which keeps them square to surfaces scaled unevenly.
  const eng::Matrix4x4 normalTurn = toChunk.inverse().transpose();
  const auto base = static_cast<std::uint32_t>(chunk.positions.size());
  for (std::size_t v = 0; v < piece.positions.size(); ++v) {
    chunk.positions.push_back(toChunk.multiplyPoint3x4(piece.positions[v]));
    // The fallbacks here and for uv keep those streams as long as the positions.
    const eng::Vector3 n = v < piece.normals.size() ? piece.normals[v] : eng::Vector3::up();
    chunk.normals.push_back(normalTurn.multiplyVector(n).normalized());
    chunk.uv.push_back(v < piece.uv.size() ? piece.uv[v] : eng::Vector2());
    chunk.colors.push_back(colour);
  }
  for (const std::vector<std::uint32_t>& tris : piece.subMeshes)
    for (std::uint32_t i : tris) chunk.subMeshes[0].push_back(base + i);
}

}  // namespace content
