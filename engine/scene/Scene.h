#pragma once
// A scene: a named set of root objects. Scenes are built by builder functions (SceneRegistry) and
// loaded through the SceneManager; a scene that is not loaded yet holds a tree under construction.

#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  // Unique per loaded scene instance, never reused.
  int handle() const { return handle_; }

  // A new root object; live at once when the scene is loaded.
  GameObject& createRoot(std::string name);
  // Takes a detached tree as a root; live at once when the scene is loaded.
  GameObject& addRoot(std::unique_ptr<GameObject> root);

  // Roots in sibling order, without those being destroyed.
  std::vector<GameObject*> rootGameObjects() const;
  std::size_t rootCount() const;

 private:
  friend class Engine;
  friend class SceneManager;
  friend class Transform;
  friend class GameObject;

  std::unique_ptr<GameObject> takeRoot(GameObject& root);

  std::string name_;
  int buildIndex_;
  int handle_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
