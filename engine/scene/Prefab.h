#pragma once
// A prefab: a named builder of a detached object tree. Instantiating runs the builder afresh.
// `asset()` gives a built copy that is never live, for code that reads a model without spawning it.

#include <functional>
#include <memory>
#include <string>

namespace eng {

class GameObject;

class Prefab {
 public:
  using Builder = std::function<std::unique_ptr<GameObject>()>;

  Prefab(std::string name, Builder builder);
  ~Prefab();
  Prefab(Prefab&&) noexcept;
  Prefab& operator=(Prefab&&) noexcept;

  const std::string& name() const { return name_; }
  // A new detached tree; null (and an error logged) when the builder fails.
  std::unique_ptr<GameObject> build() const;
  // The cached read-only model; null when the builder fails.
  GameObject* asset() const;

 private:
  std::string name_;
  Builder builder_;
  mutable std::unique_ptr<GameObject> asset_;
  mutable bool assetBuilt_ = false;
};

}  // namespace eng
