/*
 * Runs the stored builder through guarded, so a failed run ends as null. Each build() hands over a
 * new tree, while asset() keeps its first result.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

Prefab::Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}
// Defaulted here, where GameObject is complete, because unique_ptr must be able to delete it.
Prefab::~Prefab() = default;
Prefab::Prefab(Prefab&&) noexcept = default;
Prefab& Prefab::operator=(Prefab&&) noexcept = default;

std::unique_ptr<GameObject> Prefab::build() const {
  std::unique_ptr<GameObject> root;
  if (!guarded([&] { return "the builder of prefab \"" + name_ + "\""; },
               [&] { root = builder_ ? builder_() : nullptr; }))
    return nullptr;
  if (!root) log::error("Prefab \"" + name_ + "\" built nothing");
  return root;
}

GameObject* Prefab::asset() const {
  if (!assetBuilt_) {
    asset_ = build();
    // Set after a null result too, so asset() does not run a failing builder again.
    assetBuilt_ = true;
  }
  return asset_.get();
}

}  // namespace eng
