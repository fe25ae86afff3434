/*
 * Makes a filter's private mesh copy only when mesh() finds that the current mesh is not already
 * its own, so setting another shared mesh leads to a new copy.
 */
#include "engine/render/MeshFilter.h"

namespace eng {

void MeshFilter::setSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (!mesh_) return nullptr;
  if (own_ != mesh_) {
    own_ = std::make_shared<Mesh>(*mesh_);
    own_->setName(mesh_->name() + " Instance");
    mesh_ = own_;
  }
  return mesh_;
}

void MeshFilter::setMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = mesh;
  own_ = std::move(mesh);
}

}  // namespace eng
