/*
 * Runs the game's objects: it keeps registries of components and behaviours, drives their
 * lifecycle callbacks and orders the work of a frame. Objects enter through makeLive() or
 * componentAttached(), which register them and then activate them, and activation queues start().
 * frame() flushes that queue, runs the callbacks and only near its end frees what destroy()
 * queued. Callbacks can create, move or destroy objects at nearly every step, so the code walks
 * lists by index, holds objects through Ref, which turns null when its target dies, and checks
 * state again after each call.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Files.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

Engine* currentEngine = nullptr;
constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

}  // namespace

// The counter is shared by all engines in the process, so a slot number means the same in each of
// them.
std::size_t Engine::nextSystemSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  // Engines nest like a stack: the newest is current and the destructor brings back the one
  // before, so they must be destroyed in reverse order of creation.
  previous_ = currentEngine;
  currentEngine = this;
  Time::install(&time_);
  // Without a data directory the settings get an empty path and are neither loaded here nor saved
  // at shutdown.
  settings_ = std::make_unique<Settings>(config_.dataDir.empty() ? std::filesystem::path()
                                                                  : config_.dataDir / "settings.json");
  if (!config_.dataDir.empty()) {
    // Before anything reads or writes there: temporaries of saves a crash interrupted.
    files::removeOrphanedTemporaries(config_.dataDir);
    settings_->load();
  }
  scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
  // Runs while systems and scenes still exist, because the callbacks it triggers may use them.
  // This engine stays current until the last line for the same reason.
  shutdown();
  routines_.stopAll();
  destroyingSystems_ = true;
  foundSystems_.clear();
  systems_.clear();
  scenes_.reset();
  Time::install(previous_ ? &previous_->time_ : nullptr);
  currentEngine = previous_;
}

Engine& Engine::current() {
  if (!currentEngine) {
    // Ends the process when there is no engine; code that may run without one uses tryCurrent().
    log::error("Engine::current() called with no engine running");
    std::terminate();
  }
  return *currentEngine;
}

Engine* Engine::tryCurrent() { return currentEngine; }

RoutineScheduler::Clock Engine::clock() const {
  // Inside a fixed step, routines measure scaled waits against the fixed clock, which can lag
  // behind the frame's time.
  return {time_.inFixedStep ? time_.fixedTime : time_.time, time_.realtimeSinceStartup, time_.frameCount};
}

// ---- registration ----

void Engine::registerComponent(Component& c) {
  // A valid index means the component is already listed, so registering twice is harmless.
  if (c.registryIndex_ != kNoIndex) return;
  c.registryIndex_ = components_.size();
  components_.push_back(&c);
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    b->behaviourIndex_ = behaviours_.size();
    behaviours_.push_back(b);
  }
}

void Engine::unregisterComponent(Component& c) {
  if (c.registryIndex_ != kNoIndex && c.registryIndex_ < components_.size() && components_[c.registryIndex_] == &c) {
    // The slot is emptied rather than erased, so loops in progress keep their positions and other
    // components' indices stay valid. compactRegistries() closes the gaps later.
    components_[c.registryIndex_] = nullptr;
    ++removedSinceCompact_;
  }
  c.registryIndex_ = kNoIndex;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    if (b->behaviourIndex_ != kNoIndex && b->behaviourIndex_ < behaviours_.size() &&
        behaviours_[b->behaviourIndex_] == b)
      behaviours_[b->behaviourIndex_] = nullptr;
    b->behaviourIndex_ = kNoIndex;
    // Routines and delayed calls are tied to the instance id, and dropping them here keeps them
    // from running for a behaviour about to be freed.
    routines_.stopOwner(b->instanceId());
    invokes_.cancelAll(b->instanceId());
  }
}

void Engine::registerTree(GameObject& object) {
  for (auto& c : object.components_) registerComponent(*c);
  for (auto& child : object.transform().children_) registerTree(*child);
}

void Engine::compactRegistries() {
  if (removedSinceCompact_ == 0) return;
  // Moves live entries forward in their old order and rewrites their stored indices: [A, null, B]
  // becomes [A, B] and B's index drops from 2 to 1. It must not run during a loop over these
  // lists, which would then skip entries.
  auto compactList = [](auto& list, auto setIndex) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      list[out] = list[i];
      setIndex(list[out], out);
      ++out;
    }
    list.resize(out);
  };
  compactList(components_, [](Component* c, std::size_t i) { c->registryIndex_ = i; });
  compactList(behaviours_, [](Behaviour* b, std::size_t i) { b->behaviourIndex_ = i; });
  removedSinceCompact_ = 0;
}

std::size_t Engine::liveComponentCount() const {
  return static_cast<std::size_t>(std::count_if(components_.begin(), components_.end(), [](Component* c) { return c; }));
}

std::size_t Engine::liveBehaviourCount() const {
  return static_cast<std::size_t>(std::count_if(behaviours_.begin(), behaviours_.end(), [](Behaviour* b) { return b; }));
}

std::vector<Component*> Engine::liveComponentsSnapshot() const {
  std::vector<Component*> out;
  for (Component* c : components_)
    if (c && !c->isBeingDestroyed()) out.push_back(c);
  return out;
}

// ---- activation ----

void Engine::makeLive(GameObject& root) {
  // The whole tree is registered before any callback runs, so an awake in one object already finds
  // the components of the others in the registry.
  registerTree(root);
  const Transform* parent = root.transform().parent();
  refreshActive(root, parent ? parent->gameObject().activeInHierarchy() : true);
}

void Engine::componentAttached(Component& c) {
  registerComponent(c);
  if (c.gameObject().activeInHierarchy()) activateComponent(c);
}

void Engine::componentDetached(Component& c) {
  // Detaching calls onDisable but not onDestroy.
  if (c.activeEnabled_) deactivateComponent(c, true);
  unregisterComponent(c);
}

void Engine::activateComponent(Component& c) {
  if (c.isBeingDestroyed()) return;
  // awake does not depend on the enabled flag: a disabled component still gets it when its object
  // becomes active. The flag is set before the call, so a nested activation cannot run awake
  // twice.
  if (!c.awoken_) {
    c.awoken_ = true;
    guarded(c, "awake", [&] { c.awake(); });
  }
  // Checked after awake because that callback may have disabled the component, deactivated its
  // object or already led to onEnable through a nested call.
  if (!c.gameObject_->activeInHierarchy_ || !c.enabled_ || c.activeEnabled_ || c.isBeingDestroyed()) return;
  c.activeEnabled_ = true;
  guarded(c, "onEnable", [&] { c.onEnable(); });
  if (auto* b = dynamic_cast<Behaviour*>(&c)) queueStart(*b);
}

void Engine::deactivateComponent(Component& c, bool stopRoutines) {
  if (c.activeEnabled_) {
    c.activeEnabled_ = false;
    guarded(c, "onDisable", [&] { c.onDisable(); });
  }
  // Stands outside the test above because a behaviour disabled earlier can still have routines
  // running, and these must stop when its object is deactivated.
  if (stopRoutines)
    if (auto* b = dynamic_cast<Behaviour*>(&c)) routines_.stopOwner(b->instanceId());
}

void Engine::refreshActive(GameObject& object, bool parentActive) {
  const bool nowActive = parentActive && object.activeSelf_ && object.isLive() && !object.isBeingDestroyed();
  // An unchanged state ends the walk here, since the children depend on this object only through
  // that state.
  if (nowActive == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = nowActive;
  Ref<GameObject> self(object);
  // Callbacks may add components or change this object's state: walk by index, re-check each time.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (!self) return;
    Component& c = *object.components_[i];
    // A callback switched the object back; the nested call has already handled the components, so
    // going on would undo its work.
    if (object.activeInHierarchy_ != nowActive) break;
    if (nowActive)
      activateComponent(c);
    else
      deactivateComponent(c, true);
  }
  if (!self) return;
  // A copy, because callbacks below can add, remove or move children. A child that was moved
  // elsewhere meanwhile is skipped, as its state now follows its new parent.
  std::vector<Ref<GameObject>> children;
  for (auto& child : object.transform().children_) children.emplace_back(child.get());
  for (auto& ref : children) {
    GameObject* child = ref.get();
    if (!child || child->transform().parent() != &object.transform()) continue;
    refreshActive(*child, object.activeInHierarchy_);
  }
}

void Engine::enabledChanged(Component& c) {
  // Nothing to do on an inactive object: activateComponent() reads the flag when the object
  // becomes active.
  if (!c.gameObject_->activeInHierarchy_) return;
  if (c.enabled_)
    activateComponent(c);
  else
    deactivateComponent(c, false);
}

void Engine::queueStart(Behaviour& b) {
  if (b.started_ || b.inStartQueue_) return;
  b.inStartQueue_ = true;
  startQueue_.emplace_back(b);
}

void Engine::flushStarts() {
  // A start() that creates behaviours fills the queue again, and the next round takes them. After
  // 16 rounds the rest waits for the next flush, so an endless chain cannot hang the frame.
  for (int round = 0; round < 16 && !startQueue_.empty(); ++round) {
    std::vector<Ref<Behaviour>> batch = std::move(startQueue_);
    startQueue_.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
      return a.get() && b.get() && a->instanceId() < b->instanceId();
    });
    for (auto& ref : batch) {
      Behaviour* b = ref.get();
      if (!b) continue;
      b->inStartQueue_ = false;
      // A behaviour disabled before its start leaves the queue without being started; since its
      // queue flag is cleared, enabling it again queues it anew.
      if (b->started_ || b->isBeingDestroyed() || !b->activeEnabled_) continue;
      b->started_ = true;
      guarded(*b, "start", [&] { b->start(); });
    }
  }
}

// ---- instantiate and destroy ----

GameObject* Engine::instantiate(const Prefab& prefab, Transform* parent) {
  std::unique_ptr<GameObject> root = prefab.build();
  if (!root) return nullptr;
  root->setName(root->name() + "(Clone)");
  // Ownership passes to the parent or to the active scene, so the returned pointer does not own
  // the object.
  if (parent) return &parent->adoptChild(std::move(root), false);
  return &scenes_->activeScene().addRoot(std::move(root));
}

GameObject* Engine::instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
  std::unique_ptr<GameObject> root = prefab.build();
  if (!root) return nullptr;
  root->setName(root->name() + "(Clone)");
  // The pose is set before the tree goes live, so awake already sees it.
  root->transform().setLocalPosition(position);
  root->transform().setLocalRotation(rotation);
  if (parent) return &parent->adoptChild(std::move(root), true);
  return &scenes_->activeScene().addRoot(std::move(root));
}

void Engine::markForDestroy(GameObject& object) {
  // Marking takes effect at once, while the memory stays valid until the queue is processed:
  // forEachReadyBehaviour() skips marked behaviours for the rest of the frame.
  object.markedForDestroy_ = true;
  for (auto& c : object.components_) c->markedForDestroy_ = true;
  for (auto& child : object.transform().children_) markForDestroy(*child);
}

void Engine::destroy(Object& object, float delay) {
  if (object.isBeingDestroyed()) return;
  if (auto* t = dynamic_cast<Transform*>(&object)) {
    log::error("Destroying the Transform of '" + t->gameObject().name() + "' is not possible; destroy its object");
    return;
  }
  if (delay > 0) {
    // The object is not marked yet and keeps running. With time at 10 and a delay of 2 it is due
    // at 12 in scaled time, so a paused game holds it back.
    delayedDestroys_.push_back({Ref<Object>(object), time_.time + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(&object))
    markForDestroy(*go);
  else
    object.markedForDestroy_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::destroyImmediate(Object& object) {
  if (dynamic_cast<Transform*>(&object)) {
    log::error("Destroying a Transform is not possible; destroy its object");
    return;
  }
  // Skips the queue, so the object is normally freed before this returns and the caller's
  // reference is then invalid. A queued Ref to it turns null and is passed over later.
  if (auto* go = dynamic_cast<GameObject*>(&object)) markForDestroy(*go);
  destroyNow(object);
}

void Engine::deactivateTree(GameObject& object) {
  // Clearing the flag first lets onDisable see the object as inactive. Unlike refreshActive(), the
  // walk goes on into the children even when this object was inactive already.
  if (object.activeInHierarchy_) {
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) deactivateComponent(*object.components_[i], true);
  }
  std::vector<Ref<GameObject>> children;
  for (auto& child : object.transform().children_) children.emplace_back(child.get());
  for (auto& ref : children)
    if (GameObject* child = ref.get()) deactivateTree(*child);
}

void Engine::callOnDestroyTree(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    // Components that never woke get no onDestroy, and the second flag keeps it to one call if
    // destruction is entered again from a callback.
    if (c.awoken_ && !c.destroyCalled_) {
      c.destroyCalled_ = true;
      guarded(c, "onDestroy", [&] { c.onDestroy(); });
    }
  }
  std::vector<Ref<GameObject>> children;
  for (auto& child : object.transform().children_) children.emplace_back(child.get());
  for (auto& ref : children)
    if (GameObject* child = ref.get()) callOnDestroyTree(*child);
}

void Engine::destroyGameObjectNow(GameObject& object) {
  Ref<GameObject> self(object);
  markForDestroy(object);
  // onDisable for the whole tree, then onDestroy for the whole tree.
  deactivateTree(object);
  if (!self) return;
  callOnDestroyTree(object);
  if (!self) return;
  // Unregister everything in the tree, then free it through its owner.
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    // Must come before the tree is freed, or the registries would hold dangling pointers.
    for (auto& c : g->components_) unregisterComponent(*c);
    for (auto& child : g->transform().children_) stack.push_back(child.get());
  }
  std::unique_ptr<GameObject> owned;
  if (Transform* parent = object.transform().parent()) {
    owned = parent->takeChild(object);
    parent->onChildrenChanged();
  } else if (object.scene_) {
    owned = object.scene_->takeRoot(object);
  }
  // A detached root is owned by its builder; it stays with it, emptied of callbacks.
  owned.reset();
}

void Engine::destroyComponentNow(Component& c) {
  Ref<Component> self(c);
  // destroyImmediate() marks only game objects and their trees, so a component passed to it
  // directly is marked here.
  c.markedForDestroy_ = true;
  deactivateComponent(c, true);
  if (!self) return;
  if (c.awoken_ && !c.destroyCalled_) {
    c.destroyCalled_ = true;
    guarded(c, "onDestroy", [&] { c.onDestroy(); });
  }
  if (!self) return;
  unregisterComponent(c);
  GameObject& owner = c.gameObject();
  auto& list = owner.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  // Erasing frees the component, so `c` must not be used after this line.
  if (it != list.end()) list.erase(it);
}

void Engine::destroyNow(Object& object) {
  if (auto* go = dynamic_cast<GameObject*>(&object))
    destroyGameObjectNow(*go);
  else if (auto* c = dynamic_cast<Component*>(&object))
    destroyComponentNow(*c);
}

void Engine::processDestroys() {
  for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
    if (!it->target) {
      it = delayedDestroys_.erase(it);
    } else if (time_.time >= it->due) {
      Object* target = it->target.get();
      // Erased before destroy() is called, with the target already fetched. destroy() with no
      // delay puts it in the queue, which the loop below empties in the same call.
      it = delayedDestroys_.erase(it);
      destroy(*target, 0);
    } else {
      ++it;
    }
  }
  // onDestroy may destroy more; run until nothing is left (bounded against endless chains).
  for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
    std::vector<Ref<Object>> batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : batch)
      if (Object* o = ref.get()) destroyNow(*o);
  }
}

// ---- the frame ----

void Engine::beginFrame(double realDt) {
  if (realDt < 0) realDt = 0;
  time_.frameCount += 1;
  time_.unscaledDeltaTime = static_cast<float>(realDt);
  time_.unscaledTime += realDt;
  time_.realtimeSinceStartup += realDt;
  // Caps game time after a long stall but leaves the unscaled clocks alone. With a cap of 0.1, a
  // time scale of 0.5 and a real step of 0.4, deltaTime is 0.05 and unscaledDeltaTime 0.4.
  const double capped = std::min<double>(realDt, time_.maximumDeltaTime);
  time_.deltaTime = static_cast<float>(capped * time_.timeScale);
  time_.time += capped * time_.timeScale;
}

template <class F>
void Engine::forEachReadyBehaviour(F&& call) {
  // The count is fixed up front, so behaviours added by a callback wait for the next pass.
  // Indexing stays valid when such an addition reallocates the list.
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || !b->started_ || !b->activeEnabled_ || b->markedForDestroy_) continue;
    call(*b);
  }
}

void Engine::runFixedSteps() {
  if (time_.timeScale <= 0) return;
  // With a step of 0.02 and game time 0.05 ahead of fixed time, the loop runs twice and the
  // remaining 0.01 carries over to the next frame.
  const double step = time_.fixedDeltaTime;
  // A small tolerance keeps frames of exactly one step from alternating between 0 and 2 steps.
  while (time_.fixedTime + step <= time_.time + 1e-6) {
    time_.fixedTime += step;
    time_.inFixedStep = true;
    for (std::size_t si = 0; si < systems_.size(); ++si) systems_[si]->beforeFixedUpdate();
    // Repeated in each step, so a behaviour created during one step is started before the
    // fixedUpdate of the next.
    flushStarts();
    forEachReadyBehaviour([](Behaviour& b) { guarded(b, "fixedUpdate", [&] { b.fixedUpdate(); }); });
    for (std::size_t si = 0; si < systems_.size(); ++si) systems_[si]->fixedStep(time_.fixedDeltaTime);
    for (std::size_t si = 0; si < systems_.size(); ++si) systems_[si]->afterFixedStep();
    routines_.resumeFixedStep(clock());
    time_.inFixedStep = false;
  }
}

void Engine::frame(double realDt) {
  beginFrame(realDt);
  for (std::size_t si = 0; si < systems_.size(); ++si) systems_[si]->pollEvents();
  flushStarts();
  runFixedSteps();
  // Starts behaviours created during the fixed steps, or when no step ran, so that they take part
  // in this frame's update.
  flushStarts();
  forEachReadyBehaviour([](Behaviour& b) { guarded(b, "update", [&] { b.update(); }); });
  routines_.resumeFrame(clock());
  // Delayed calls run after update and before lateUpdate, and wait while the game is paused.
  if (time_.timeScale > 0) invokes_.run(time_.time);
  forEachReadyBehaviour([](Behaviour& b) { guarded(b, "lateUpdate", [&] { b.lateUpdate(); }); });
  for (std::size_t si = 0; si < systems_.size(); ++si) systems_[si]->render();
  routines_.resumeEndOfFrame(clock());
  processDestroys();
  scenes_->processPendingLoads();
  // A second pass, so that destroys queued while scenes were loading do not wait until the next
  // frame.
  processDestroys();
  compactRegistries();
  for (std::size_t si = 0; si < systems_.size(); ++si) systems_[si]->endFrame();
}

void Engine::runFrames(int count, double realDt) {
  // The quit flag is read between frames, so the frame that requests it still completes.
  for (int i = 0; i < count && !quitRequested_; ++i) frame(realDt);
}

void Engine::shutdown() {
  if (shutDown_) return;
  // Set before any callback, so a nested call returns at once, as does the destructor's call after
  // an explicit shutdown.
  shutDown_ = true;
  // Iterates over a copy because callbacks may register behaviours. Disabled behaviours are told
  // too, provided they have woken.
  for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
    if (b && b->awoken()) guarded(*b, "onApplicationQuit", [&] { b->onApplicationQuit(); });
  for (std::size_t si = 0; si < systems_.size(); ++si) systems_[si]->shutdown();
  scenes_->unloadAll();
  processDestroys();
  compactRegistries();
  // Saved last, so settings changed by quit or onDestroy callbacks are kept.
  if (!config_.dataDir.empty()) settings_->save();
}

// ---- free functions ----

GameObject* instantiate(const Prefab& prefab, Transform* parent) { return Engine::current().instantiate(prefab, parent); }

GameObject* instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  return Engine::current().instantiate(prefab, position, rotation, parent);
}

GameObject* instantiate(std::string_view prefabPath, Transform* parent) {
  auto prefab = Engine::current().resources().loadPrefab(prefabPath);
  // A path that yields no prefab gives null, as does a prefab that builds nothing.
  return prefab ? Engine::current().instantiate(*prefab, parent) : nullptr;
}

void destroy(Object* object, float delay) {
  // Null is ignored, and in that case no running engine is needed.
  if (object) Engine::current().destroy(*object, delay);
}

void destroyImmediate(Object* object) {
  if (object) Engine::current().destroyImmediate(*object);
}

void dontDestroyOnLoad(GameObject& object) { Engine::current().scenes().dontDestroyOnLoad(object); }

}  // namespace eng
