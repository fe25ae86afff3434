/*
 * Builds game objects, attaches components and searches the loaded scenes. An object starts out
 * detached with its transform in place; once its root sits in a loaded scene, newly attached
 * components are reported to the engine. Liveness is not stored but worked out by climbing to the
 * root and asking its scene. The static lookups cover the loaded scenes and return active objects.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace eng {

// The transform is stored directly instead of through attach(), which climbs from transform_ to
// find the scene and so needs it already set.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  t->gameObject_ = this;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Components go newest first; the transform (and with it every child) last.
  while (components_.size() > 1) components_.pop_back();
  components_.clear();
}

GameObject& GameObject::create(std::string name) {
  return Engine::current().scenes().activeScene().createRoot(std::move(name));
}

GameObject& GameObject::addChild(std::string name) {
  return transform_->adoptChild(std::make_unique<GameObject>(std::move(name)));
}

void GameObject::setLayer(int layer) {
  // Layer 40 becomes 31 and -1 becomes 0.
  if (layer < 0 || layer > 31) {
    log::error("GameObject '" + name_ + "': layer " + std::to_string(layer) + " is outside 0..31");
    layer = std::clamp(layer, 0, 31);
  }
  layer_ = layer;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A detached tree only records the flag.
  if (!isLive()) return;
  const Transform* parent = transform_->parent();
  // A root has nothing above it that could switch it off, so it counts as having an active parent.
  bool parentActive = parent ? parent->gameObject().activeInHierarchy() : true;
  Engine::current().refreshActive(*this, parentActive);
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  ref.gameObject_ = this;
  // Owned and listed before the engine hears of it, so that a lookup made from componentAttached()
  // already finds it.
  components_.push_back(std::move(component));
  if (isLive())
    if (Engine* e = Engine::tryCurrent()) e->componentAttached(ref);
  return ref;
}

Component* GameObject::getComponentByName(std::string_view typeName) const {
  for (const auto& c : components_)
    if (!c->isBeingDestroyed() && c->typeName() == typeName) return c.get();
  return nullptr;
}

Scene* GameObject::scene() const {
  const Transform* t = transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject().scene_;
}

bool GameObject::isLive() const {
  Scene* s = scene();
  return s && s->isLoaded();
}

namespace {

// The part before the first slash must name an active root; the rest goes to Transform::find.
// "Level/Door/Knob" asks root "Level" for "Door/Knob", and if that fails the next root of the same
// name is tried.
GameObject* findByPath(const std::vector<GameObject*>& roots, std::string_view path) {
  std::size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (GameObject* root : roots) {
    if (root->name() != head || !root->activeInHierarchy()) continue;
    if (slash == std::string_view::npos) return root;
    Transform* t = root->transform().find(path.substr(slash + 1));
    if (t && t->gameObject().activeInHierarchy() && !t->gameObject().isBeingDestroyed())
      return &t->gameObject();
  }
  return nullptr;
}

template <class Pred>
void walk(GameObject& go, Pred& pred, std::vector<GameObject*>& out, bool firstOnly) {
  // An inactive or dying object hides its whole subtree, not just itself.
  if (go.isBeingDestroyed() || !go.activeInHierarchy()) return;
  if (pred(go)) {
    out.push_back(&go);
    if (firstOnly) return;
  }
  for (std::size_t i = 0; i < go.transform().childCount(); ++i) {
    walk(go.transform().child(i).gameObject(), pred, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class Pred>
std::vector<GameObject*> findAll(Pred pred, bool firstOnly) {
  std::vector<GameObject*> out;
  for (Scene* s : Engine::current().scenes().allLoadedScenes()) {
    for (GameObject* root : s->rootGameObjects()) {
      walk(*root, pred, out, firstOnly);
      if (firstOnly && !out.empty()) return out;
    }
  }
  return out;
}

}  // namespace

GameObject* GameObject::find(std::string_view nameOrPath) {
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    // A leading slash limits the search to roots: "/Player" becomes "Player" and is compared with
    // root names, while plain "Player" is searched at every depth.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    for (Scene* s : Engine::current().scenes().allLoadedScenes())
      if (GameObject* found = findByPath(s->rootGameObjects(), path)) return found;
    return nullptr;
  }
  auto found = findAll([&](GameObject& g) { return g.name() == nameOrPath; }, true);
  return found.empty() ? nullptr : found.front();
}

GameObject* GameObject::findWithTag(std::string_view tag) {
  auto found = findAll([&](GameObject& g) { return g.tag() == tag; }, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
  return findAll([&](GameObject& g) { return g.tag() == tag; }, false);
}

}  // namespace eng
