#pragma once
// A game object: name, tag, layer, active flag, a Transform and its components (owned here).
//
// Objects are either live (their root belongs to a loaded scene; lifecycle callbacks run) or detached
// (a tree under construction by a builder, owned by whoever built it; nothing runs until it is added
// to a scene). Type lookups are polymorphic and skip components being destroyed.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace eng {

class Scene;

class GameObject final : public Object {
 public:
  // A detached object (see above).
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  // A new root object in the active scene, live at once.
  static GameObject& create(std::string name = "GameObject");
  // A new child of this object (live when this object is).
  GameObject& addChild(std::string name = "GameObject");

  const std::string& name() const override { return name_; }
  void setName(std::string name) override { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);  // 0..31; other values are clamped and logged

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() const { return *transform_; }
  // Replaces the Transform by a subclass (a RectTransform), keeping pose and children.
  template <class T>
  T& useTransform();

  template <class T, class... Args>
  T& addComponent(Args&&... args);

  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  // Depth-first, this object first, children in sibling order.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  // This object first, then its ancestors.
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInParent(bool includeInactive = false) const;
  // By class name as typeName() gives it.
  Component* getComponentByName(std::string_view typeName) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The scene this object's root belongs to; null for a detached tree.
  Scene* scene() const;
  // Its root belongs to a loaded scene.
  bool isLive() const;

  // First active live object with that name, or a path "Parent/Child" from a root.
  static GameObject* find(std::string_view nameOrPath);
  static GameObject* findWithTag(std::string_view tag);
  static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

 private:
  friend class Engine;
  friend class SceneManager;
  friend class Transform;
  friend class Scene;

  Component& attach(std::unique_ptr<Component> component);
  template <class T, class Out>
  void collectInChildren(bool includeInactive, Out& out, bool firstOnly) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  Scene* scene_ = nullptr;  // set on roots owned by a scene
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

// ---- templates ----

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "addComponent needs a Component type");
  static_assert(!std::is_base_of_v<Transform, T>, "use useTransform<T>() for transforms");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  attach(std::move(owned));
  return ref;
}

template <class T>
T& GameObject::useTransform() {
  static_assert(std::is_base_of_v<Transform, T>);
  if (auto* existing = dynamic_cast<T*>(transform_)) return *existing;
  auto replacement = std::make_unique<T>();
  T& ref = *replacement;
  Transform::replace(*this, std::move(replacement));
  return ref;
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_)
    if (!c->isBeingDestroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->isBeingDestroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T, class Out>
void GameObject::collectInChildren(bool includeInactive, Out& out, bool firstOnly) const {
  if (isBeingDestroyed()) return;
  if (!includeInactive && !activeInHierarchy_ && isLive()) return;
  if (!includeInactive && !isLive() && !activeSelf_) return;
  for (const auto& c : components_) {
    if (c->isBeingDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (std::size_t i = 0; i < transform_->childCount(); ++i) {
    transform_->child(i).gameObject().collectInChildren<T>(includeInactive, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collectInChildren<T>(includeInactive, out, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collectInChildren<T>(includeInactive, out, false);
  return out;
}

template <class T>
T* GameObject::getComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (!includeInactive && go.isLive() && !go.activeInHierarchy()) continue;
    if (T* found = go.getComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (!includeInactive && go.isLive() && !go.activeInHierarchy()) continue;
    for (T* found : go.getComponents<T>()) out.push_back(found);
  }
  return out;
}

template <class T>
T* Component::getComponent() const {
  return gameObject_->getComponent<T>();
}
template <class T>
std::vector<T*> Component::getComponents() const {
  return gameObject_->getComponents<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
  return gameObject_->getComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent(bool includeInactive) const {
  return gameObject_->getComponentInParent<T>(includeInactive);
}

}  // namespace eng
