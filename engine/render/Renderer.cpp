/*
 * Holds a renderer's materials, computes its world box and registers it with the render system
 * while it is enabled. Two parallel lists carry the materials: materials_ is what gets drawn, and
 * instances_ remembers which of those entries are this renderer's own copies. The two must keep
 * the same length, because ownCopy indexes both.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"

namespace eng {

Renderer::Renderer() = default;
Renderer::~Renderer() {
  // Uses find() rather than current(), so that destroying a renderer during teardown does not
  // create a new render system.
  if (RenderSystem* rs = RenderSystem::find()) rs->renderers().remove(this);
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  instances_.resize(materials_.size());
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    instances_.resize(1);
  } else {
    materials_.front() = std::move(material);
  }
}

std::shared_ptr<Material> Renderer::ownCopy(std::size_t index) {
  std::shared_ptr<Material>& shared = materials_[index];
  if (!shared) return nullptr;
  // A slot is already owned when both lists hold the same pointer. Otherwise the copy replaces the
  // shared material in materials_ too, so sharedMaterial() returns the copy from then on.
  if (instances_[index] != shared) {
    auto copy = std::make_shared<Material>(*shared);
    copy->setName(shared->name() + " (Instance)");
    shared = copy;
    instances_[index] = std::move(copy);
  }
  return shared;
}

std::shared_ptr<Material> Renderer::material() { return materials_.empty() ? nullptr : ownCopy(0); }

void Renderer::setMaterial(std::shared_ptr<Material> material) {
  setSharedMaterial(material);
  // setSharedMaterial has made sure slot 0 exists. Recording the same pointer here is what stops
  // ownCopy from copying it.
  instances_.front() = std::move(material);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  std::vector<std::shared_ptr<Material>> out;
  for (std::size_t i = 0; i < materials_.size(); ++i) out.push_back(ownCopy(i));
  return out;
}

const Material* Renderer::materialForSubMesh(int index) const {
  if (materials_.empty()) return nullptr;
  // With two materials, index 5 gives the second and -1 the first.
  const std::size_t i = std::min(static_cast<std::size_t>(std::max(0, index)), materials_.size() - 1);
  return materials_[i].get();
}

Bounds Renderer::bounds() const {
  const Bounds local = localBounds();
  const Matrix4x4& m = transform().localToWorldMatrix();
  const Vector3 c = m.multiplyPoint3x4(local.center);
  // The world extents of a transformed box: |M3x3| applied to the local extents.
  Vector3 e;
  // Without the absolute values, negative matrix entries would shrink the box. Extents (1, 2, 0)
  // turned 90 degrees about z become (2, 1, 0).
  for (int row = 0; row < 3; ++row)
    e[row] = std::abs(m(row, 0)) * local.extents.x + std::abs(m(row, 1)) * local.extents.y +
             std::abs(m(row, 2)) * local.extents.z;
  Bounds b;
  b.center = c;
  b.extents = e;
  return b;
}

void Renderer::onEnable() { RenderSystem::current().renderers().add(this); }

void Renderer::onDisable() {
  visible_ = false;
  if (RenderSystem* rs = RenderSystem::find()) rs->renderers().remove(this);
}

}  // namespace eng
