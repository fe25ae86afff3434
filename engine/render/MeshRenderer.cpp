/*
 * Looks the mesh up through the object's MeshFilter on each call, so a swapped mesh counts at
 * once; without one, the bounds are default.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace eng {

const Mesh* MeshRenderer::mesh() const {
  const MeshFilter* filter = getComponent<MeshFilter>();
  return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
  const Mesh* m = mesh();
  return m ? m->bounds() : Bounds();
}

}  // namespace eng
