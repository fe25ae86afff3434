#pragma once
// Loaded scenes and scene loading. Loads take effect at the end of the frame: a single load first
// disables and destroys everything in the loaded scenes (objects moved to the persistent scene by
// dontDestroyOnLoad survive), then makes the new scene live and active. The scene-loaded event fires
// after the new scene's awake/onEnable, before any of its start.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace eng {

class Engine;
class GameObject;
struct SceneDefinition;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // Unknown names and indices are logged as errors; nothing is loaded (null operation).
  void loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  void loadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Disables and destroys the scene's objects at the end of the frame.
  std::shared_ptr<AsyncOperation> unloadSceneAsync(Scene& scene);

  // Loaded scenes, without the persistent one.
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene& sceneAt(int index) const { return *scenes_.at(static_cast<std::size_t>(index)); }
  Scene* sceneByName(std::string_view name) const;
  Scene& activeScene() const;
  bool setActiveScene(Scene& scene);
  // Holds the objects given to dontDestroyOnLoad.
  Scene& persistentScene() const { return *persistent_; }

  // Moves a root object (or the root of the given object's tree) to the persistent scene.
  void dontDestroyOnLoad(GameObject& object);

  // Every loaded scene, persistent one included, for walks over all objects.
  std::vector<Scene*> allLoadedScenes() const;

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;
  Event<Scene&, Scene&> activeSceneChanged;

  // The frame loop's end-of-frame work: build steps, activations and unloads.
  void processPendingLoads();
  bool hasPendingLoads() const { return !pending_.empty() || !unloads_.empty(); }

  // Unloads everything, persistent scene included (engine shutdown).
  void unloadAll();

 private:
  struct PendingLoad {
    const SceneDefinition* definition = nullptr;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool async = false;
    std::shared_ptr<AsyncOperation> operation;
    std::unique_ptr<Scene> scene;
    std::size_t nextStep = 0;
  };
  struct PendingUnload {
    int handle;
    std::shared_ptr<AsyncOperation> operation;
  };

  std::shared_ptr<AsyncOperation> queue(std::string_view name, LoadSceneMode mode, bool async);
  bool runStep(PendingLoad& load);
  void activate(PendingLoad& load);
  void unload(Scene& scene);

  Engine& engine_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::deque<PendingLoad> pending_;
  std::vector<PendingUnload> unloads_;
};

}  // namespace eng
