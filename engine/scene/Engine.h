#pragma once
// The running engine: clock, scenes, resources, settings, routines, the systems plugged into the frame
// loop, and the lifecycle of every live object. One engine exists at a time; Engine::current() reaches
// it (tests create one per test).
//
// The frame, in order:
//   1. systems poll events (input, UI pointer dispatch)
//   2. start for behaviours that became ready
//   3. fixed steps while the scaled time owes one (none while the time scale is 0): systems before
//      fixedUpdate -> fixedUpdate -> physics step -> systems after (write back, contact callbacks) ->
//      routines waiting for the fixed step
//   4. update -> routines resumed by a frame or a timed wait -> invokes due -> lateUpdate
//   5. systems render
//   6. end of frame: routines waiting for it, destructions, scene loads and activations

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/InvokeScheduler.h"
#include "engine/core/Quaternion.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace eng {

struct EngineConfig {
  // Persistent data folder (settings.json, balsa.log, saved files). Empty: settings stay in memory.
  std::filesystem::path dataDir;
  std::filesystem::path streamingAssetsDir;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* tryCurrent();

  const EngineConfig& config() const { return config_; }
  TimeState& time() { return time_; }
  SceneManager& scenes() { return *scenes_; }
  SceneRegistry& sceneRegistry() { return registry_; }
  Resources& resources() { return resources_; }
  Settings& settings() { return *settings_; }
  RoutineScheduler& routines() { return routines_; }
  InvokeScheduler& invokes() { return invokes_; }
  RoutineScheduler::Clock clock() const;

  template <class T>
  T& addSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  // The first system that is a T. Systems are asked for many times a frame (the screen, the input)
  // and never removed before the engine goes, so a system once found is remembered per type (not
  // while the engine destroys its systems: one gone must not be found again).
  template <class T>
  T* system() const {
    const std::size_t slot = systemSlot<T>();
    if (slot < foundSystems_.size() && foundSystems_[slot]) return static_cast<T*>(foundSystems_[slot]);
    for (const auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) {
        if (destroyingSystems_) return t;
        if (slot >= foundSystems_.size()) foundSystems_.resize(slot + 1, nullptr);
        foundSystems_[slot] = t;
        return t;
      }
    return nullptr;
  }

  // One frame whose real length was `realDeltaSeconds`.
  void frame(double realDeltaSeconds);
  void runFrames(int count, double realDeltaSeconds);

  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Idempotent: onApplicationQuit, systems' shutdown, every scene unloaded, settings saved.
  void shutdown();

  // Instantiation: the tree is built, placed, added to the active scene (or under `parent`) and made
  // live; awake and onEnable of the copy have run when this returns. The root is named
  // "<model>(Clone)". Null (logged) when the prefab builds nothing.
  GameObject* instantiate(const Prefab& prefab, Transform* parent = nullptr);
  GameObject* instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);

  // Destruction takes effect at the end of the frame (after `delay` seconds of game time).
  void destroy(Object& object, float delay = 0);
  // At once: onDisable, onDestroy, removal. Not for use on an object whose callback is running.
  void destroyImmediate(Object& object);

  template <class T>
  T* findObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

  std::size_t liveComponentCount() const;
  std::size_t liveBehaviourCount() const;

  // ---- lifecycle plumbing for the scene types; game code does not call these ----
  void makeLive(GameObject& root);
  void refreshActive(GameObject& object, bool parentActive);
  void componentAttached(Component& component);
  void componentDetached(Component& component);
  void enabledChanged(Component& component);
  std::vector<Component*> liveComponentsSnapshot() const;

 private:
  // A small number of its own for every system type asked for, the index into foundSystems_.
  static std::size_t nextSystemSlot();
  template <class T>
  static std::size_t systemSlot() {
    static const std::size_t slot = nextSystemSlot();
    return slot;
  }
  struct DelayedDestroy {
    Ref<Object> target;
    double due;
  };

  void registerTree(GameObject& object);
  void registerComponent(Component& component);
  void unregisterComponent(Component& component);
  void activateComponent(Component& component);
  void deactivateComponent(Component& component, bool stopRoutines);
  void queueStart(Behaviour& behaviour);
  void flushStarts();
  void markForDestroy(GameObject& object);
  void destroyNow(Object& object);
  void destroyGameObjectNow(GameObject& object);
  void destroyComponentNow(Component& component);
  void callOnDestroyTree(GameObject& object);
  void deactivateTree(GameObject& object);
  void processDestroys();
  void compactRegistries();
  void beginFrame(double realDeltaSeconds);
  void runFixedSteps();
  template <class F>
  void forEachReadyBehaviour(F&& call);

  friend class SceneManager;

  EngineConfig config_;
  TimeState time_;
  std::unique_ptr<Settings> settings_;
  SceneRegistry registry_;
  Resources resources_;
  RoutineScheduler routines_;
  InvokeScheduler invokes_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  mutable std::vector<void*> foundSystems_;  // by systemSlot<T>(): the T found, or null
  bool destroyingSystems_ = false;

  std::vector<Component*> components_;  // live components in registration order; null = removed
  std::vector<Behaviour*> behaviours_;  // live behaviours in registration order; null = removed
  std::size_t removedSinceCompact_ = 0;
  std::vector<Ref<Behaviour>> startQueue_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  bool quitRequested_ = false;
  bool shutDown_ = false;
  Engine* previous_ = nullptr;
};

// ---- the current engine, for game code ----

inline Engine& engine() { return Engine::current(); }
inline SceneManager& scenes() { return Engine::current().scenes(); }
inline Resources& resources() { return Engine::current().resources(); }
inline Settings& settings() { return Engine::current().settings(); }

GameObject* instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Loads the prefab by resource name first; null (logged) when there is none.
GameObject* instantiate(std::string_view prefabPath, Transform* parent = nullptr);
void destroy(Object* object, float delay = 0);
void destroyImmediate(Object* object);
void dontDestroyOnLoad(GameObject& object);

template <class T>
T* findObjectOfType(bool includeInactive = false) {
  return Engine::current().findObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
  return Engine::current().findObjectsOfType<T>(includeInactive);
}

// ---- templates ----

template <class T>
T* Engine::findObjectOfType(bool includeInactive) const {
  T* best = nullptr;
  std::uint64_t bestId = 0;
  for (Component* c : components_) {
    if (!c || c->isBeingDestroyed()) continue;
    if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) {
      if (!best || c->instanceId() < bestId) {
        best = t;
        bestId = c->instanceId();
      }
    }
  }
  return best;
}

template <class T>
std::vector<T*> Engine::findObjectsOfType(bool includeInactive) const {
  std::vector<std::pair<std::uint64_t, T*>> found;
  for (Component* c : components_) {
    if (!c || c->isBeingDestroyed()) continue;
    if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) found.emplace_back(c->instanceId(), t);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T*> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(f.second);
  return out;
}

}  // namespace eng
