/*
 * Stores one weight per blend shape and bakes the weighted shapes into a copy of the mesh data.
 * Changes to the mesh or to a weight raise deformVersion_, so a user of bakedData() can keep its
 * result until that number moves. The shared mesh itself is never modified here, so several
 * renderers can deform it differently.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

void SkinnedMeshRenderer::setSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  weights_.resize(mesh_ ? static_cast<std::size_t>(mesh_->blendShapeCount()) : 0, 0.0f);
  ++deformVersion_;
}

float SkinnedMeshRenderer::getBlendShapeWeight(int index) const {
  if (!mesh_ || index < 0 || index >= mesh_->blendShapeCount()) return 0.0f;
  const auto i = static_cast<std::size_t>(index);
  return i < weights_.size() ? weights_[i] : 0.0f;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
  if (!mesh_ || index < 0 || index >= mesh_->blendShapeCount()) {
    log::error("SkinnedMeshRenderer on '" + gameObject().name() + "': no blend shape with index " +
               std::to_string(index));
    return;
  }
  const auto i = static_cast<std::size_t>(index);
  // Catches a mesh that has more shapes now than when it was set; the added ones start at 0.
  if (weights_.size() <= i) weights_.resize(static_cast<std::size_t>(mesh_->blendShapeCount()), 0.0f);
  const float w = std::clamp(weight, 0.0f, 100.0f);
  // Compared after clamping, so setting 150 on a shape already at 100 does not raise the version
  // and force a new bake.
  if (weights_[i] == w) return;
  weights_[i] = w;
  ++deformVersion_;
}

int SkinnedMeshRenderer::blendShapeIndex(std::string_view name) const {
  return mesh_ ? mesh_->getBlendShapeIndex(name) : -1;
}

bool SkinnedMeshRenderer::hasActiveBlendShapes() const {
  return std::any_of(weights_.begin(), weights_.end(), [](float w) { return w != 0.0f; });
}

MeshData SkinnedMeshRenderer::bakedData() const {
  if (!mesh_) return {};
  MeshData d = mesh_->data();
  for (int s = 0; s < mesh_->blendShapeCount(); ++s) {
    // Weight 50 gives 0.5, so a delta of 2 units moves the vertex by 1.
    const float w = getBlendShapeWeight(s) / 100.0f;
    if (w == 0.0f) continue;
    const BlendShape& shape = *mesh_->blendShape(s);
    // Both lengths are checked because a shape may carry fewer deltas than the mesh has vertices;
    // the rest stay put.
    for (std::size_t i = 0; i < d.positions.size() && i < shape.deltaVertices.size(); ++i)
      d.positions[i] += shape.deltaVertices[i] * w;
    if (!d.normals.empty())
      for (std::size_t i = 0; i < d.normals.size() && i < shape.deltaNormals.size(); ++i)
        d.normals[i] += shape.deltaNormals[i] * w;
  }
  // Adding deltas changes the length of the normals, so they are brought back to unit length once,
  // after all shapes are summed.
  if (!d.normals.empty())
    for (Vector3& n : d.normals) n = n.normalized();
  return d;
}

Bounds SkinnedMeshRenderer::localBounds() const { return mesh_ ? mesh_->bounds() : Bounds(); }

}  // namespace eng
