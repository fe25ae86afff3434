/*
 * Runs a prefab's builder and turns an exception or a missing builder into a logged null, so
 * callers need only check for null.
 */
#include "engine/scene/Prefab.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

Prefab::Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}
// Defaulted here because destroying asset_ needs the complete GameObject, which the header only
// declares.
Prefab::~Prefab() = default;
Prefab::Prefab(Prefab&&) noexcept = default;
Prefab& Prefab::operator=(Prefab&&) noexcept = default;

std::unique_ptr<GameObject> Prefab::build() const {
  try {
    std::unique_ptr<GameObject> root = builder_ ? builder_() : nullptr;
    if (!root) log::error("Prefab \"" + name_ + "\" built nothing");
    return root;
  } catch (const std::exception& e) {
    log::error("Prefab \"" + name_ + "\" failed to build: " + e.what());
  } catch (...) {
    log::error("Prefab \"" + name_ + "\" failed to build");
  }
  return nullptr;
}

GameObject* Prefab::asset() const {
  if (!assetBuilt_) {
    asset_ = build();
    // Set even when the build gave null, so a failing builder is not run again on each call.
    assetBuilt_ = true;
  }
  return asset_.get();
}

}  // namespace eng
