#pragma once
// Draws the mesh of the MeshFilter on the same object: sub-mesh i with material i (the last material
// for sub-meshes beyond the list).

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace eng {

class Mesh;
class MeshFilter;

class MeshRenderer : public Renderer {
 public:
  // The mesh of the MeshFilter on this object, or null.
  const Mesh* mesh() const;
  Bounds localBounds() const override;
  bool hasSomethingToDraw() const override;

 private:
  // The filter found last; asked for every frame by every camera, so it is looked up again only when
  // it is gone.
  mutable Ref<MeshFilter> filter_;
};

}  // namespace eng
