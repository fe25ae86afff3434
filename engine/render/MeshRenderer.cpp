/*
 * Finds the mesh through the object's MeshFilter and answers bounds and draw queries from it,
 * treating a missing filter or mesh as nothing to draw.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace eng {

const Mesh* MeshRenderer::mesh() const {
  // Only the filter is cached, so a mesh swapped on it is seen at the next call.
  if (!filter_) filter_ = const_cast<MeshFilter*>(getComponent<MeshFilter>());
  const MeshFilter* filter = filter_.get();
  return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
  const Mesh* m = mesh();
  return m ? m->bounds() : Bounds();
}

bool MeshRenderer::hasSomethingToDraw() const {
  const Mesh* m = mesh();
  return m && m->vertexCount() > 0;
}

}  // namespace eng
