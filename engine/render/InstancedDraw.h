#pragma once
// One queued instanced draw (see Graphics::drawMeshInstanced).

#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

struct InstancedDraw {
  std::shared_ptr<Mesh> mesh;
  int subMesh = 0;
  std::shared_ptr<Material> material;
  std::vector<Matrix4x4> matrices;  // local to world, one per instance
  int layer = 0;
};

}  // namespace eng
