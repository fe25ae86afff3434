/*
 * Stores a local pose per transform and derives the world pose from the parent chain when it is
 * asked for. The pose setters end in a local setter, which marks this transform and its whole
 * subtree dirty; the next world read recomputes through the parents and caches the result.
 * Hierarchy changes move the owning pointer of a game object between a parent's children and a
 * scene's roots, and set parent_ and scene_ to match. Hooks run once those links are in place, and
 * the engine is told about liveness last.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

Transform::Transform() = default;
Transform::~Transform() {
  // Children go in reverse sibling order, like components.
  while (!children_.empty()) children_.pop_back();
}

// ---- world cache ----

void Transform::markWorldDirty() {
  // The walk does not stop at a child that is already dirty: worldVersion_ and hasChanged must
  // record this change too, even when nobody read the world pose since the last one.
  worldDirty_ = true;
  ++worldVersion_;
  hasChanged = true;
  for (auto& c : children_) c->transform().markWorldDirty();
}

void Transform::ensureWorld() const {
  // One flag is enough because a change in an ancestor marks all its descendants, so a clean
  // transform implies an unchanged chain above it.
  if (!worldDirty_) return;
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    const Matrix4x4& p = parent_->localToWorldMatrix();
    localToWorld_ = p * local;
    // Rotation is multiplied along the chain rather than extracted from the matrix, so scale in
    // the parents does not distort it.
    worldRotation_ = parent_->rotation() * localRotation_;
    worldPosition_ = p.multiplyPoint3x4(localPosition_);
  } else {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
    worldPosition_ = localPosition_;
  }
  worldDirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  ensureWorld();
  return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

// ---- pose ----

Vector3 Transform::position() const {
  ensureWorld();
  return worldPosition_;
}

void Transform::setPosition(const Vector3& p) {
  // World positions are converted into the parent's space, since only the local pose is stored.
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
  ensureWorld();
  return worldRotation_;
}

void Transform::setRotation(const Quaternion& q) {
  setLocalRotation(parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized());
}

void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
  setRotation(q);
  setPosition(p);
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  // Multiplies component by component and leaves rotations out: a parent scale of (2, 1, 1) and a
  // local scale of (3, 1, 1) give (6, 1, 1).
  return Vector3::scale(parent_->lossyScale(), localScale_);
}

void Transform::setLocalPosition(const Vector3& p) {
  localPosition_ = p;
  markWorldDirty();
}

void Transform::setLocalRotation(const Quaternion& q) {
  localRotation_ = q.normalized();
  markWorldDirty();
}

void Transform::setLocalScale(const Vector3& s) {
  localScale_ = s;
  markWorldDirty();
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }

void Transform::setForward(const Vector3& direction) {
  // The limit applies to the squared length, so directions shorter than about 0.00001 are ignored
  // and the present rotation stays.
  if (direction.sqrMagnitude() < 1e-10f) return;
  setRotation(Quaternion::lookRotation(direction, Vector3::up()));
}

Vector3 Transform::transformPoint(const Vector3& local) const {
  return localToWorldMatrix().multiplyPoint3x4(local);
}
Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
  return worldToLocalMatrix().multiplyPoint3x4(world);
}
Vector3 Transform::transformDirection(const Vector3& local) const { return rotation() * local; }
Vector3 Transform::inverseTransformDirection(const Vector3& world) const {
  return rotation().inverse() * world;
}
Vector3 Transform::transformVector(const Vector3& local) const {
  return localToWorldMatrix().multiplyVector(local);
}
Vector3 Transform::inverseTransformVector(const Vector3& world) const {
  return worldToLocalMatrix().multiplyVector(world);
}

void Transform::translate(const Vector3& delta, Space space) {
  // In Self space the delta is rotated but not scaled: a delta of length 1 moves the object one
  // world unit whatever its scale.
  if (space == Space::World)
    setPosition(position() + delta);
  else
    setPosition(position() + transformDirection(delta));
}

void Transform::rotate(const Vector3& eulerDegrees, Space space) {
  Quaternion q = Quaternion::euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes; multiplying on the left, as in the
  // other branch, turns about the world's.
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::rotate(const Vector3& axis, float degrees, Space space) {
  if (space == Space::Self)
    setLocalRotation(localRotation_ * Quaternion::angleAxis(degrees, axis));
  else
    setRotation(Quaternion::angleAxis(degrees, axis) * rotation());
}

void Transform::rotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = Quaternion::angleAxis(degrees, axis);
  Vector3 p = position();
  // The offset from the point is what turns. With the point at (1, 0, 0), the object at (3, 0, 0)
  // and 180 degrees about up, the offset (2, 0, 0) becomes (-2, 0, 0) and the object lands at (-1,
  // 0, 0).
  setPosition(point + q * (p - point));
  setRotation(q * rotation());
}

void Transform::lookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 dir = target - position();
  if (dir.sqrMagnitude() < 1e-10f) return;
  setRotation(Quaternion::lookRotation(dir, worldUp));
}

void Transform::lookAt(const Transform& target, const Vector3& worldUp) { lookAt(target.position(), worldUp); }

// ---- hierarchy ----

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform& Transform::child(std::size_t index) const { return children_.at(index)->transform(); }

Transform* Transform::find(std::string_view path) const {
  std::size_t slash = path.find('/');
  // Without a slash the length is npos, so the head is the whole path.
  std::string_view head = path.substr(0, slash);
  for (const auto& c : children_) {
    if (c->isBeingDestroyed() || c->name() != head) continue;
    if (slash == std::string_view::npos) return &c->transform();
    // A failed search below one match goes on to the next sibling of the same name: for "a/b", a
    // second "a" is tried when the first has no "b".
    if (Transform* deeper = c->transform().find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

int Transform::siblingIndex() const {
  const GameObject& self = gameObject();
  if (parent_) {
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
      if (parent_->children_[i].get() == &self) return static_cast<int>(i);
  } else if (self.scene_) {
    for (std::size_t i = 0; i < self.scene_->roots_.size(); ++i)
      if (self.scene_->roots_[i].get() == &self) return static_cast<int>(i);
  }
  // The root of a detached tree is in neither list and also answers 0.
  return 0;
}

void Transform::setSiblingIndex(int index) {
  GameObject& self = gameObject();
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (parent_)
    list = &parent_->children_;
  else if (self.scene_)
    list = &self.scene_->roots_;
  if (!list || list->empty()) return;
  auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &self; });
  if (it == list->end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list->erase(it);
  // The clamp uses the size after removal, so the index counts positions among the other siblings.
  // With three siblings two remain, and any index of 2 or more puts the object last.
  std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list->size())));
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
  if (parent_) parent_->onChildrenChanged();
}

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

std::unique_ptr<GameObject> Transform::takeChild(GameObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& p) { return p.get() == &child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  // From here the returned pointer is the only owner; dropping it destroys the child and its
  // subtree.
  children_.erase(it);
  owned->transform().parent_ = nullptr;
  return owned;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  GameObject& self = gameObject();
  // isChildOf() counts the transform itself, so this also refuses making it its own parent.
  if (newParent && newParent->isChildOf(*this)) {
    log::error("Transform '" + self.name() + "': cannot become a child of its own descendant");
    return;
  }
  // Read before the move, because scene_ is cleared on objects that have a parent; a move to the
  // roots needs it as the destination.
  Scene* homeScene = self.scene();
  if (!parent_ && !self.scene_) {
    log::error("Transform '" + self.name() + "': the root of a detached tree has no owner to move it from");
    return;
  }
  const bool wasLive = self.isLive();
  if (newParent && wasLive && !newParent->gameObject().isLive()) {
    log::error("Transform '" + self.name() + "': a live object cannot move under a detached one");
    return;
  }
  if (!newParent && !homeScene) {
    log::error("Transform '" + self.name() + "': a detached child cannot become a root");
    return;
  }

  // The world pose must be read while the old parent is still linked; after the move the same
  // calls would answer relative to the new one.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();

  std::unique_ptr<GameObject> owned = parent_ ? parent_->takeChild(self) : self.scene_->takeRoot(self);
  Transform* oldParent = parent_;
  if (newParent) {
    parent_ = newParent;
    self.scene_ = nullptr;
    newParent->children_.push_back(std::move(owned));
  } else {
    parent_ = nullptr;
    self.scene_ = homeScene;
    homeScene->roots_.push_back(std::move(owned));
  }

  if (worldPositionStays) {
    if (parent_) {
      localRotation_ = (parent_->rotation().inverse() * worldRot).normalized();
      Vector3 ps = parent_->lossyScale();
      // A parent scale near zero cannot be divided out, so the world scale is taken as the local
      // one. A world scale of 6 under a parent scale of 2 gives 3, and under 0 stays 6.
      auto safeDiv = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : a; };
      localScale_ = Vector3(safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z));
      worldDirty_ = true;
      localPosition_ = parent_->inverseTransformPoint(worldPos);
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  // The fields above were written directly, without the setters' marking. The call is needed when
  // the local pose is kept as well, since the new parent then changes the world pose.
  markWorldDirty();
  if (oldParent) oldParent->onChildrenChanged();
  if (parent_) parent_->onChildrenChanged();
  onParentChanged();

  const bool nowLive = self.isLive();
  Engine* engine = Engine::tryCurrent();
  if (!engine) return;
  // An object that became live through the move is handed to makeLive(); one that was live already
  // only has its active state brought in line with the new parent, and a root counts as having an
  // active one.
  if (!wasLive && nowLive) {
    engine->makeLive(self);
  } else if (nowLive) {
    engine->refreshActive(self, parent_ ? parent_->gameObject().activeInHierarchy() : true);
  }
}

void Transform::detachChildren() {
  while (!children_.empty()) {
    // Children are taken from the back, so a, b, c join the scene's roots in the order c, b, a.
    Transform& c = children_.back()->transform();
    c.setParent(nullptr, true);
    if (!children_.empty() && &children_.back()->transform() == &c) break;  // refused (detached tree)
  }
}

GameObject& Transform::adoptChild(std::unique_ptr<GameObject> child, bool worldPositionStays) {
  // The child must not be null. The reference stays good after the pointer is moved, as the object
  // itself does not move.
  GameObject& ref = *child;
  const Vector3 worldPos = ref.transform().position();
  const Quaternion worldRot = ref.transform().rotation();
  ref.scene_ = nullptr;
  ref.transform().parent_ = this;
  children_.push_back(std::move(child));
  Transform& t = ref.transform();
  // Position and rotation are kept, but the local scale is left alone, so the size in the world
  // follows the new parents.
  if (worldPositionStays) {
    t.localRotation_ = (rotation().inverse() * worldRot).normalized();
    t.worldDirty_ = true;
    t.localPosition_ = inverseTransformPoint(worldPos);
  }
  t.markWorldDirty();
  onChildrenChanged();
  t.onParentChanged();
  // Going live comes after linking and the hooks, so the engine meets the child in its final
  // place.
  if (gameObject().isLive())
    if (Engine* e = Engine::tryCurrent()) e->makeLive(ref);
  return ref;
}

void Transform::replace(GameObject& owner, std::unique_ptr<Transform> replacement) {
  Transform& old = *owner.transform_;
  Engine* engine = owner.isLive() ? Engine::tryCurrent() : nullptr;
  // The engine is told before anything is taken out of the old transform, and about the new one
  // only after it is fully installed.
  if (engine) engine->componentDetached(old);
  replacement->gameObject_ = &owner;
  replacement->localPosition_ = old.localPosition_;
  replacement->localRotation_ = old.localRotation_;
  replacement->localScale_ = old.localScale_;
  replacement->parent_ = old.parent_;
  // The children must leave the old transform before slot 0 is overwritten below: that assignment
  // destroys it, and its destructor destroys the children it still holds.
  replacement->children_ = std::move(old.children_);
  // Each child's parent_ still points at the old transform and would dangle after the swap.
  for (auto& c : replacement->children_) c->transform().parent_ = replacement.get();
  replacement->markWorldDirty();
  Transform* raw = replacement.get();
  // The parent's children list holds game objects, not transforms, so nothing else points at `old`.
  owner.components_[0] = std::move(replacement);
  owner.transform_ = raw;
  if (engine) engine->componentAttached(*raw);
}

}  // namespace eng
