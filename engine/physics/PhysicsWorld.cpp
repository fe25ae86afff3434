/*
 * Runs the physics of one engine: components register here, queries go to the Bullet backend, and
 * the frame loop calls the step methods in a fixed order. A step applies pending changes, damping
 * and wheel forces before the backend advances, then writes poses back and passes contact reports
 * to the tracker. The component lists hold plain pointers, so a component must be removed before
 * it is destroyed. Its world_ field records which world it is registered with and is written only
 * here.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/backends/BulletWorld.h"
#include "engine/scene/Engine.h"

namespace eng {
namespace {

// Checked before a layer is used as an array index or a shift count, since 1u << 32 would be
// undefined.
bool validLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

// Removes the first match and keeps the order of the rest; an absent value changes nothing.
template <class T>
void eraseValue(std::vector<T*>& list, T* value) {
  auto it = std::find(list.begin(), list.end(), value);
  if (it != list.end()) list.erase(it);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  // One row per layer with all 32 bits set, so each layer starts out colliding with every layer,
  // itself included.
  matrix_.fill(0xFFFFFFFFu);
  layerNames_[0] = "Default";
  layerNames_[1] = "TransparentFX";
  layerNames_[2] = "Ignore Raycast";
  layerNames_[4] = "Water";
  layerNames_[5] = "UI";
  contacts_ = std::make_unique<ContactTracker>();
  // Created last, so the matrix, the names and the tracker are already in place when the backend
  // receives this world.
  backend_ = std::make_unique<BulletWorld>(*this);
}

PhysicsWorld::~PhysicsWorld() {
  // Components still registered outlive the world only at engine teardown: cut them loose.
  for (Rigidbody* rb : bodies_) {
    rb->world_ = nullptr;
    rb->proxy_ = nullptr;
  }
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->proxy_ = nullptr;
  }
  for (WheelCollider* w : wheels_) {
    w->world_ = nullptr;
    w->body_ = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::current() {
  Engine& engine = Engine::current();
  if (auto* world = engine.system<PhysicsWorld>()) return *world;
  return engine.addSystem(std::make_unique<PhysicsWorld>());
}

PhysicsWorld* PhysicsWorld::tryCurrent() {
  Engine* engine = Engine::tryCurrent();
  return engine ? engine->system<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::setGravity(const Vector3& gravity) {
  gravity_ = gravity;
  // The backend needs its own copy of the value; gravity_ only answers the getter.
  backend_->setGravity(gravity);
}

// ---- layers ----

void PhysicsWorld::setLayerName(int layer, std::string name) {
  if (!validLayer(layer)) {
    log::error("Physics: layer " + std::to_string(layer) + " is outside 0..31");
    return;
  }
  layerNames_[static_cast<std::size_t>(layer)] = std::move(name);
}

const std::string& PhysicsWorld::layerName(int layer) const {
  // The method returns a reference, so an invalid layer needs a string that outlives the call.
  static const std::string none;
  return validLayer(layer) ? layerNames_[static_cast<std::size_t>(layer)] : none;
}

int PhysicsWorld::layerIndex(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
  // at the start layer 3.
  if (name.empty()) return -1;
  for (int i = 0; i < LayerMask::kLayerCount; ++i)
    if (layerNames_[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
  if (!validLayer(a) || !validLayer(b)) {
    log::error("Physics: ignoreLayerCollision(" + std::to_string(a) + ", " + std::to_string(b) +
               ") names a layer outside 0..31");
    return;
  }
  const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
  if (ignore) {
    // Both rows change to keep the matrix symmetric: ignoring 1 and 4 clears bit 4 in row 1 and
    // bit 1 in row 4.
    matrix_[ua] &= ~(1u << b);
    matrix_[ub] &= ~(1u << a);
  } else {
    matrix_[ua] |= 1u << b;
    matrix_[ub] |= 1u << a;
  }
}

bool PhysicsWorld::getIgnoreLayerCollision(int a, int b) const {
  if (!validLayer(a) || !validLayer(b)) return false;
  return (matrix_[static_cast<std::size_t>(a)] & (1u << b)) == 0;
}

std::uint32_t PhysicsWorld::collisionMask(int layer) const {
  return validLayer(layer) ? matrix_[static_cast<std::size_t>(layer)] : 0u;
}

// ---- queries ----

bool PhysicsWorld::resolveTriggers(const QueryFilter& filter) const {
  // Reduces the three-way choice to the yes or no the backend takes; only UseGlobal reaches the
  // world's own setting.
  switch (filter.triggers) {
    case QueryTriggerInteraction::Collide: return true;
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::UseGlobal: break;
  }
  return queriesHitTriggers;
}

void PhysicsWorld::beforeQuery() {
  if (autoSyncTransforms) backend_->syncTransforms();
}

bool PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           const QueryFilter& filter, RaycastHit* hit) {
  // Unit length makes maxDistance count in world units: direction (0, 0, 5) with a limit of 10
  // reaches 10 units, not 50. A direction that normalizes to zero points nowhere and counts as a
  // miss.
  const Vector3 unit = direction.normalized();
  if (unit == Vector3::zero()) return false;
  beforeQuery();
  return backend_->raycast(origin, unit, maxDistance, {filter, resolveTriggers(filter), queriesHitBackfaces}, hit);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 const QueryFilter& filter) {
  std::vector<RaycastHit> hits;
  const Vector3 unit = direction.normalized();
  if (unit == Vector3::zero()) return hits;
  beforeQuery();
  backend_->raycastAll(origin, unit, maxDistance, {filter, resolveTriggers(filter), queriesHitBackfaces}, hits);
  return hits;
}

bool PhysicsWorld::sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              const QueryFilter& filter, RaycastHit* hit) {
  const Vector3 unit = direction.normalized();
  if (unit == Vector3::zero()) return false;
  beforeQuery();
  return backend_->sphereCast(origin, radius, unit, maxDistance, {filter, resolveTriggers(filter), queriesHitBackfaces},
                              hit);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vector3& center, float radius, const QueryFilter& filter) {
  std::vector<Collider*> found;
  beforeQuery();
  backend_->overlapSphere(center, radius, {filter, resolveTriggers(filter), queriesHitBackfaces}, found);
  return found;
}

void PhysicsWorld::syncTransforms() { backend_->syncTransforms(); }
void PhysicsWorld::flush() { backend_->flush(); }

// ---- frame loop ----

void PhysicsWorld::beforeFixedUpdate() { backend_->syncTransforms(); }

void PhysicsWorld::fixedStep(float dt) {
  // Pending changes go in first, or the wheels and the step would work with the old set of bodies
  // and colliders.
  backend_->flush();
  applyDamping(dt);
  stepWheels(dt);
  backend_->step(dt);
}

void PhysicsWorld::afterFixedStep() {
  // A wheel whose transform nobody else touched since the wheel step moves only by its body's
  // write-back, which keeps its pose relative to the body.
  for (WheelCollider* w : wheels_) w->mountDirty_ |= w->transform().worldVersion() != w->seenVersion_;
  // Must stay between the two version loops. The one above catches moves made by others, the one
  // below accepts the version change this write-back causes; without that, wheels carried along by
  // their body would look moved by the game.
  backend_->writeBack();
  for (WheelCollider* w : wheels_)
    if (!w->mountDirty_) w->seenVersion_ = w->transform().worldVersion();
  backend_->collectContacts(reports_);
  // Callbacks run last, so they see the poses this step produced and can add or remove components
  // without disturbing the loops above.
  contacts_->update(reports_);
}

void PhysicsWorld::applyDamping(float dt) {
  for (Rigidbody* rb : bodies_) {
    if (rb->isKinematic_ || rb->sleeping_) continue;
    // Scales the velocity once per step: drag 0.5 with dt 0.02 leaves 0.99 of it. The floor at 0
    // keeps a drag above 1 / dt, here 50, from reversing the motion.
    if (rb->drag_ != 0) rb->velocity_ *= std::max(0.0f, 1.0f - dt * rb->drag_);
    if (rb->angularDrag_ != 0) rb->angularVelocity_ *= std::max(0.0f, 1.0f - dt * rb->angularDrag_);
  }
}

Rigidbody* PhysicsWorld::findBody(const WheelCollider& wheel) const {
  // Climbs from the wheel's own object through its parents and takes the nearest Rigidbody
  // registered with this world; unregistered ones are passed over.
  for (const Transform* t = &wheel.transform(); t; t = t->parent())
    for (const auto& component : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(component.get()))
        if (rb->world_ == this) return rb;
  return nullptr;
}

void PhysicsWorld::stepWheels(float dt) {
  if (wheels_.empty()) return;
  for (WheelCollider* w : wheels_) {
    // The owner is looked up again after any body was added or removed, while the wheel has none,
    // and when reparenting took it out from under its body.
    if (wheelOwnersDirty_ || !w->body_ || !w->transform().isChildOf(w->body_->transform())) {
      Rigidbody* body = findBody(*w);
      // The mount is a pose relative to the body, so a different owner makes the stored one
      // outdated.
      if (body != w->body_) w->mountDirty_ = true;
      w->body_ = body;
    }
  }
  wheelOwnersDirty_ = false;
  // Wheels of one body are solved together: sprung masses, then suspension, then tyres.
  wheelGroup_ = wheels_;
  // Sorting by pointer puts the wheels of one body side by side, and the stable sort keeps their
  // registration order within it. Only the copy is sorted; wheels_ keeps its order.
  std::stable_sort(wheelGroup_.begin(), wheelGroup_.end(),
                   [](const WheelCollider* a, const WheelCollider* b) { return a->body_ < b->body_; });
  for (std::size_t first = 0; first < wheelGroup_.size();) {
    Rigidbody* body = wheelGroup_[first]->body_;
    // The run from first up to but not including last shares one body: owners A, A, B give the
    // runs 0..2 and 2..3. Wheels without a body form a run of their own.
    std::size_t last = first;
    while (last < wheelGroup_.size() && wheelGroup_[last]->body_ == body) ++last;
    WheelCollider* const* group = wheelGroup_.data() + first;
    const std::size_t count = last - first;
    // Advanced before the branch below, whose continue would otherwise repeat the same run
    // forever.
    first = last;
    if (!body) {
      for (std::size_t i = 0; i < count; ++i) group[i]->clearContact();
      continue;
    }
    // A separate loop, because computeSprungMasses takes the whole group and needs every mount up
    // to date.
    for (std::size_t i = 0; i < count; ++i) group[i]->refreshMount();
    WheelCollider::computeSprungMasses(group, count, body->mass(), body->centerOfMass());
    for (std::size_t i = 0; i < count; ++i) group[i]->castAndSuspend(*this, dt);
    WheelCollider::solveTyres(group, count, dt);
  }
}

// ---- registration ----

void PhysicsWorld::addRigidbody(Rigidbody& body) {
  // A body already registered with some world is left alone, so repeated calls add it once.
  if (body.world_) return;
  body.world_ = this;
  bodies_.push_back(&body);
  backend_->addBody(body);
  // The new body may sit closer above a wheel than its present owner, so the next wheel step
  // checks them all.
  wheelOwnersDirty_ = true;
}

void PhysicsWorld::removeRigidbody(Rigidbody& body) {
  if (body.world_ != this) return;
  backend_->removeBody(body);
  eraseValue(bodies_, &body);
  body.world_ = nullptr;
  // Wheels must not keep a pointer to a body that may be about to be destroyed. With null here,
  // the next lookup marks the mount outdated even if the same body comes back.
  for (WheelCollider* w : wheels_)
    if (w->body_ == &body) w->body_ = nullptr;
  wheelOwnersDirty_ = true;
}

void PhysicsWorld::addCollider(Collider& collider) {
  if (collider.world_) return;
  collider.world_ = this;
  colliders_.push_back(&collider);
  backend_->addCollider(collider);
}

void PhysicsWorld::removeCollider(Collider& collider) {
  if (collider.world_ != this) return;
  // Its pairs are dropped while the collider is still registered, so a later update has none left
  // that involve it.
  contacts_->forget(collider);
  backend_->removeCollider(collider);
  eraseValue(colliders_, &collider);
  collider.world_ = nullptr;
}

void PhysicsWorld::addWheel(WheelCollider& wheel) {
  if (wheel.world_) return;
  wheel.world_ = this;
  wheels_.push_back(&wheel);
  // Finds only bodies registered by now; one added later sets wheelOwnersDirty_ and is picked up
  // in stepWheels.
  wheel.body_ = findBody(wheel);
  wheel.mountDirty_ = true;
}

void PhysicsWorld::removeWheel(WheelCollider& wheel) {
  if (wheel.world_ != this) return;
  eraseValue(wheels_, &wheel);
  wheel.world_ = nullptr;
  wheel.body_ = nullptr;
}

}  // namespace eng
