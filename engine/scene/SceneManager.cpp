/*
 * Queues scene loads and unloads and carries them out in processPendingLoads, unloads first, then
 * loads in request order. A load runs its build steps on a scene kept outside scenes_, and
 * activate then puts that scene in the list and makes its objects live. Destroying objects and
 * making them live runs callbacks that can change the lists, so the loops here walk copies. The
 * persistent scene is held apart from scenes_, which is why a single load leaves it alone.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRegistry.h"

namespace eng {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  persistent_->loaded_ = true;
  // Until the first load there is an empty scene, so that objects always have a home.
  auto initial = std::make_unique<Scene>("Untitled", -1);
  initial->loaded_ = true;
  active_ = initial.get();
  scenes_.push_back(std::move(initial));
}

SceneManager::~SceneManager() = default;

// Shared by all load calls. The entry points at the registry's definition, which must stay in
// place until the load has finished.
std::shared_ptr<AsyncOperation> SceneManager::queue(std::string_view name, LoadSceneMode mode, bool async) {
  const SceneDefinition* def = engine_.sceneRegistry().find(name);
  if (!def) {
    log::error("SceneManager: there is no scene named \"" + std::string(name) + "\" in the build");
    return nullptr;
  }
  PendingLoad load;
  load.definition = def;
  load.buildIndex = engine_.sceneRegistry().buildIndexOf(name);
  load.mode = mode;
  load.async = async;
  load.operation = std::make_shared<AsyncOperation>();
  auto op = load.operation;
  pending_.push_back(std::move(load));
  return op;
}

void SceneManager::loadScene(std::string_view name, LoadSceneMode mode) { queue(name, mode, false); }

void SceneManager::loadScene(int buildIndex, LoadSceneMode mode) {
  std::string name = engine_.sceneRegistry().nameAt(buildIndex);
  if (name.empty()) {
    log::error("SceneManager: there is no scene at build index " + std::to_string(buildIndex));
    return;
  }
  queue(name, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return queue(name, mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex, LoadSceneMode mode) {
  std::string name = engine_.sceneRegistry().nameAt(buildIndex);
  if (name.empty()) {
    log::error("SceneManager: there is no scene at build index " + std::to_string(buildIndex));
    return nullptr;
  }
  return queue(name, mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(Scene& scene) {
  auto op = std::make_shared<AsyncOperation>();
  // Only the handle is kept, since the scene may be gone by the time the request is handled.
  unloads_.push_back({scene.handle(), op});
  return op;
}

Scene* SceneManager::sceneByName(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

// active_ is null after the active scene was unloaded without a successor; the persistent scene
// then stands in.
Scene& SceneManager::activeScene() const { return active_ ? *active_ : *persistent_; }

bool SceneManager::setActiveScene(Scene& scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  // Refuses the persistent scene, which is not in scenes_, and a scene whose activation has not
  // yet reached the loaded flag.
  if (it == scenes_.end() || !scene.isLoaded()) return false;
  Scene* previous = active_;
  active_ = &scene;
  if (previous && previous != &scene) activeSceneChanged.invoke(*previous, scene);
  return true;
}

void SceneManager::dontDestroyOnLoad(GameObject& object) {
  Transform& root = object.transform().root();
  GameObject& rootObject = root.gameObject();
  if (&rootObject != &object)
    log::warning("dontDestroyOnLoad works on root objects; moving the root of '" + object.name() + "'");
  Scene* home = rootObject.scene_;
  // Nothing to do for a detached tree, which has no scene, or for one moved earlier.
  if (!home || home == persistent_.get()) return;
  std::unique_ptr<GameObject> owned = home->takeRoot(rootObject);
  if (!owned) return;
  rootObject.scene_ = persistent_.get();
  persistent_->roots_.push_back(std::move(owned));
}

std::vector<Scene*> SceneManager::allLoadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_)
    if (s->isLoaded()) out.push_back(s.get());
  out.push_back(persistent_.get());
  return out;
}

bool SceneManager::runStep(PendingLoad& load) {
  const auto& steps = load.definition->steps;
  if (load.nextStep >= steps.size()) return false;
  // Advanced before the step runs, so a step that fails is not repeated; the load goes on with the
  // next one.
  std::size_t index = load.nextStep++;
  guarded([&] { return "build step " + std::to_string(index) + " of scene \"" + load.definition->name + "\""; },
          [&] { steps[index](*load.scene); });
  return load.nextStep < steps.size();
}

void SceneManager::unload(Scene& scene) {
  // Objects may be destroyed, or (rarely) created, by the callbacks that run here.
  for (int guard = 0; guard < 64 && !scene.roots_.empty(); ++guard) {
    std::vector<Ref<GameObject>> roots;
    for (auto& r : scene.roots_) roots.emplace_back(r.get());
    // Destroying one root may take others with it, hence the Ref and the null check.
    for (auto& r : roots)
      if (GameObject* go = r.get()) engine_.destroyGameObjectNow(*go);
  }
  scene.roots_.clear();
  scene.loaded_ = false;
  // Raised before the erase below, which deletes the scene, so listeners still get a valid
  // reference.
  sceneUnloaded.invoke(scene);
  if (active_ == &scene) active_ = nullptr;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it != scenes_.end()) scenes_.erase(it);
}

void SceneManager::activate(PendingLoad& load) {
  Scene* scene = load.scene.get();
  if (load.mode == LoadSceneMode::Single) {
    std::vector<Scene*> old;
    for (auto& s : scenes_) old.push_back(s.get());
    scenes_.push_back(std::move(load.scene));
    // Switched before the old scenes go, so unload does not find its scene active and reset
    // active_ to null.
    active_ = scene;
    for (Scene* s : old) unload(*s);
    engine_.time().timeSinceLevelLoadBase = engine_.time().time;
  } else {
    scenes_.push_back(std::move(load.scene));
    if (!active_) active_ = scene;
  }
  // Set before makeLive, so the callbacks run there already see the scene as loaded.
  scene->loaded_ = true;
  std::vector<Ref<GameObject>> roots;
  for (auto& r : scene->roots_) roots.emplace_back(r.get());
  for (auto& r : roots)
    if (GameObject* go = r.get()) engine_.makeLive(*go);
  log::info("Scene loaded: " + scene->name() +
            (load.mode == LoadSceneMode::Single ? " (single)" : " (additive)"));
  sceneLoaded.invoke(*scene, load.mode);
}

void SceneManager::processPendingLoads() {
  // Taken out first: an unload requested by a callback during this loop waits for the next call.
  auto unloads = std::move(unloads_);
  unloads_.clear();
  for (auto& u : unloads) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->handle() == u.handle; });
    // A scene that is already gone is skipped, but its operation still finishes.
    if (it != scenes_.end()) unload(**it);
    u.operation->finish();
  }

  while (!pending_.empty()) {
    // Build steps may queue further loads; push_back on a deque keeps this reference valid.
    PendingLoad& load = pending_.front();
    if (!load.scene) load.scene = std::make_unique<Scene>(load.definition->name, load.buildIndex);
    if (!load.async) {
      while (runStep(load)) {
      }
      // Moved out and popped before activation, so callbacks no longer find this load pending and
      // may change the queue freely.
      PendingLoad done = std::move(load);
      pending_.pop_front();
      activate(done);
      done.operation->finish();
      // Goes straight on to the next load, including one queued by the callbacks just run.
      continue;
    }
    // Asynchronous: one build step per frame, then activation once allowed.
    const std::size_t total = load.definition->steps.size();
    if (load.nextStep < total) {
      runStep(load);
      // With 3 steps the progress goes 0.3, 0.6, 0.9 over three calls. The last step does not
      // break, so activation can follow in the same call.
      load.operation->setProgress(0.9f * static_cast<float>(load.nextStep) / static_cast<float>(total));
      if (load.nextStep < total) break;
    } else {
      load.operation->setProgress(0.9f);
    }
    // While activation is held back the load stays at the front, and every load behind it waits
    // too, synchronous ones included.
    if (!load.operation->allowSceneActivation) break;
    PendingLoad done = std::move(load);
    pending_.pop_front();
    activate(done);
    done.operation->finish();
    break;
  }
}

void SceneManager::unloadAll() {
  // Dropped before the scenes go; the operations of these requests are not finished.
  pending_.clear();
  unloads_.clear();
  std::vector<Scene*> all;
  for (auto& s : scenes_) all.push_back(s.get());
  for (Scene* s : all) unload(*s);
  // The persistent scene is emptied in the same way as in unload, but it stays in existence and
  // raises no sceneUnloaded.
  for (int guard = 0; guard < 64 && !persistent_->roots_.empty(); ++guard) {
    std::vector<Ref<GameObject>> roots;
    for (auto& r : persistent_->roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
      if (GameObject* go = r.get()) engine_.destroyGameObjectNow(*go);
  }
  persistent_->roots_.clear();
  active_ = nullptr;
}

}  // namespace eng
