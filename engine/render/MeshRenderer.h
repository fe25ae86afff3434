#pragma once
// Draws the mesh of the MeshFilter on the same object: sub-mesh i with material i (the last material
// for sub-meshes beyond the list).

#include "engine/render/Renderer.h"

namespace eng {

class Mesh;

class MeshRenderer : public Renderer {
 public:
  // The mesh of the MeshFilter on this object, or null.
  const Mesh* mesh() const;
  Bounds localBounds() const override;
};

}  // namespace eng
