#pragma once
// Holds the mesh that a MeshRenderer on the same object draws.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace eng {

class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> mesh);
  // This filter's own copy of the mesh, made on first use (null without a mesh).
  std::shared_ptr<Mesh> mesh();
  // Takes `mesh` as this filter's own: mesh() returns it uncopied.
  void setMesh(std::shared_ptr<Mesh> mesh);

 private:
  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<Mesh> own_;
};

}  // namespace eng
