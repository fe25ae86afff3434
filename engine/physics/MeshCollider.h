#pragma once
// A collider made from mesh geometry in its object's local space (scaled by the object's scale).
// Convex: the convex hull of the vertices; it may belong to a moving body. Not convex: the triangles
// themselves, for static and kinematic colliders; ray hits on them report the triangle and its
// texture coordinate. A non-convex mesh under a non-kinematic body moves with the body but does not
// push it (a warning is logged).

#include <memory>

#include "engine/core/MeshData.h"
#include "engine/physics/Collider.h"

namespace eng {

class MeshCollider : public Collider {
 public:
  ColliderShape shapeKind() const override { return ColliderShape::Mesh; }

  const std::shared_ptr<const MeshData>& sharedMesh() const { return mesh_; }
  // The collider keeps the geometry alive and reads it where it is: replace the mesh (set it again)
  // rather than editing it in place.
  void setSharedMesh(std::shared_ptr<const MeshData> mesh);
  bool convex() const { return convex_; }
  void setConvex(bool convex);

 private:
  std::shared_ptr<const MeshData> mesh_;
  bool convex_ = false;
};

}  // namespace eng
