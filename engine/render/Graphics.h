#pragma once
// Immediate drawing requests: meshes drawn without a renderer in the next render of this frame, by
// every camera whose culling mask holds `layer`. Requests are copied; they last for one frame.

#include <memory>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

class Graphics {
 public:
  // Instances per draw.
  static constexpr int kMaxInstances = 1023;

  // One instanced draw of `subMesh` with `material`, once per matrix (local to world). Refused
  // (false, logged) without a mesh or material, for a sub-mesh the mesh lacks, or for a count
  // outside 1..1023.
  static bool drawMeshInstanced(std::shared_ptr<Mesh> mesh, int subMesh, std::shared_ptr<Material> material,
                                const Matrix4x4* matrices, int count, int layer = 0);
  static bool drawMeshInstanced(std::shared_ptr<Mesh> mesh, int subMesh, std::shared_ptr<Material> material,
                                const std::vector<Matrix4x4>& matrices, int layer = 0);
  // One mesh once.
  static bool drawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                       int layer = 0, int subMesh = 0);
};

}  // namespace eng
