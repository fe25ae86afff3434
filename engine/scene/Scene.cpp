/*
 * Owns the root objects of one scene and hands them over when they move elsewhere. A root added to
 * a loaded scene goes live at once; in a scene still being built it waits until the SceneManager
 * activates the scene.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <atomic>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {
std::atomic<int> nextHandle{1};
}

Scene::Scene(std::string name, int buildIndex)
    : name_(std::move(name)), buildIndex_(buildIndex), handle_(nextHandle++) {}

Scene::~Scene() {
  while (!roots_.empty()) roots_.pop_back();
}

GameObject& Scene::createRoot(std::string name) { return addRoot(std::make_unique<GameObject>(std::move(name))); }

GameObject& Scene::addRoot(std::unique_ptr<GameObject> root) {
  GameObject& ref = *root;
  ref.transform().parent_ = nullptr;
  // The scene link and the ownership must be in place before makeLive(), since isLive() reads them
  // through the root.
  ref.scene_ = this;
  roots_.push_back(std::move(root));
  ref.transform().markWorldDirty();
  if (loaded_)
    if (Engine* e = Engine::tryCurrent()) e->makeLive(ref);
  return ref;
}

// Gives up ownership without destroying anything; null when the object is not a root of this
// scene.
std::unique_ptr<GameObject> Scene::takeRoot(GameObject& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  owned->scene_ = nullptr;
  return owned;
}

// The result is a snapshot, so the caller can loop over it while roots are added.
std::vector<GameObject*> Scene::rootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_)
    if (!r->isBeingDestroyed()) out.push_back(r.get());
  return out;
}

std::size_t Scene::rootCount() const { return rootGameObjects().size(); }

}  // namespace eng
