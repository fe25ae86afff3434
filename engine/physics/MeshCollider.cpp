/*
 * Holds the mesh and the convex flag, and announces changes to them through shapeChanged().
 */
#include "engine/physics/MeshCollider.h"

namespace eng {

void MeshCollider::setSharedMesh(std::shared_ptr<const MeshData> mesh) {
  mesh_ = std::move(mesh);
  // Runs even for the same pointer, so setting a mesh again still counts as a change.
  shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
  if (convex_ == convex) return;
  convex_ = convex;
  shapeChanged();
}

}  // namespace eng
