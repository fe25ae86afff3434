#pragma once
// A renderer that draws its own mesh deformed by blend shapes. Each blend shape of the mesh has a
// weight from 0 (no effect) to 100 (its full deltas); the drawn vertex is the base vertex plus the sum
// of every shape's deltas times weight / 100.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

class SkinnedMeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  // Keeps the weights of shapes whose index still exists; new shapes start at 0.
  void setSharedMesh(std::shared_ptr<Mesh> mesh);

  // 0 for an index the mesh does not have.
  float getBlendShapeWeight(int index) const;
  // Clamped to 0..100. An index the mesh does not have is ignored (logged).
  void setBlendShapeWeight(int index, float weight);
  // -1 when there is no mesh or no shape of that name.
  int blendShapeIndex(std::string_view name) const;

  // The mesh as it is drawn now: positions and normals with the blend shapes applied.
  MeshData bakedData() const;
  // Rises whenever a weight or the mesh changes.
  std::uint64_t deformVersion() const { return deformVersion_; }
  // True when some weight is not 0.
  bool hasActiveBlendShapes() const;

  Bounds localBounds() const override;
  bool hasSomethingToDraw() const override { return mesh_ && mesh_->vertexCount() > 0; }

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<float> weights_;
  std::uint64_t deformVersion_ = 1;
};

}  // namespace eng
