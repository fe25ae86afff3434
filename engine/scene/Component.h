#pragma once
// A part of a game object. The engine drives its lifecycle: awake once when first active in the
// hierarchy, onEnable/onDisable on every change of "enabled and active", onDestroy only after awake.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/scene/Object.h"

namespace eng {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  // A component's name is its object's name.
  const std::string& name() const override;
  void setName(std::string name) override;

  // The class name without namespaces ("AirplaneController"), for log lines and lookups by name.
  virtual std::string typeName() const;
  // How error lines name one of its callbacks: "AirplaneController.start on 'votec351'".
  std::string callbackName(std::string_view callback) const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy of a loaded scene.
  bool isActiveAndEnabled() const { return activeEnabled_; }

  // Lifecycle callbacks. Exceptions thrown from them are caught and logged by the engine.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const;

  bool awoken() const { return awoken_; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class Transform;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool activeEnabled_ = false;  // onEnable ran without a matching onDisable yet
  bool destroyCalled_ = false;
  std::size_t registryIndex_ = static_cast<std::size_t>(-1);
};

// The engine's guard (engine/core/Guarded.h) around `callback` of `c`, named by c.callbackName.
template <class F>
bool guarded(const Component& c, std::string_view callback, F&& fn) {
  return guarded([&] { return c.callbackName(callback); }, std::forward<F>(fn));
}

}  // namespace eng
