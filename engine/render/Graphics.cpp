/*
 * Checks immediate draw requests and queues them on the current render system; no drawing happens
 * here. The vector and single-mesh forms both pass through the pointer form, so its checks cover
 * every request.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace eng {

bool Graphics::drawMeshInstanced(std::shared_ptr<Mesh> mesh, int subMesh, std::shared_ptr<Material> material,
                                 const Matrix4x4* matrices, int count, int layer) {
  if (!mesh || !material || !matrices) {
    log::error("Graphics::drawMeshInstanced: a mesh, a material and matrices are needed");
    return false;
  }
  if (subMesh < 0 || subMesh >= mesh->subMeshCount()) {
    log::error("Graphics::drawMeshInstanced: mesh '" + mesh->name() + "' has no sub-mesh " + std::to_string(subMesh));
    return false;
  }
  if (count < 1 || count > kMaxInstances) {
    log::error("Graphics::drawMeshInstanced: " + std::to_string(count) + " instances (1 to " +
               std::to_string(kMaxInstances) + " per draw)");
    return false;
  }
  InstancedDraw draw;
  draw.mesh = std::move(mesh);
  draw.subMesh = subMesh;
  draw.material = std::move(material);
  // Copies the matrices, so the caller's array need only live until this call returns.
  draw.matrices.assign(matrices, matrices + count);
  // A layer out of range is moved to the nearest valid one, not refused: 40 becomes 31.
  draw.layer = std::clamp(layer, 0, 31);
  RenderSystem::current().queueInstanced(std::move(draw));
  return true;
}

bool Graphics::drawMeshInstanced(std::shared_ptr<Mesh> mesh, int subMesh, std::shared_ptr<Material> material,
                                 const std::vector<Matrix4x4>& matrices, int layer) {
  // An empty vector is refused by the pointer check if data() is null, otherwise by the count
  // check.
  return drawMeshInstanced(std::move(mesh), subMesh, std::move(material), matrices.data(),
                           static_cast<int>(matrices.size()), layer);
}

bool Graphics::drawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                        int layer, int subMesh) {
  return drawMeshInstanced(std::move(mesh), subMesh, std::move(material), &matrix, 1, layer);
}

}  // namespace eng
