/*
 * Enabling registers the collider with the current physics world; disabling or destroying it takes
 * it out. While world_ is set, queries and shape changes go to that world's backend. Without it,
 * changes are only stored and queries return fallbacks: no body, a box at the object's position,
 * no hit.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/backends/BulletWorld.h"
#include "engine/scene/GameObject.h"

namespace eng {

Collider::~Collider() {
  if (world_) world_->removeCollider(*this);
}

void Collider::setIsTrigger(bool trigger) {
  // An unchanged value skips the backend notification.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider::setMaterial(const PhysicsMaterial& material) { material_ = material; }

Rigidbody* Collider::attachedRigidbody() const { return world_ ? world_->backend().attachedBody(*this) : nullptr; }

Bounds Collider::bounds() const {
  if (!world_) return Bounds(transform().position(), Vector3());
  return world_->backend().bounds(*this);
}

bool Collider::raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance) const {
  // (0, 0, 5) is passed on as (0, 0, 1); a direction that normalises to zero never hits.
  const Vector3 unit = direction.normalized();
  if (!world_ || unit == Vector3::zero()) return false;
  return world_->backend().raycastCollider(*this, origin, unit, maxDistance, hit);
}

void Collider::onEnable() { PhysicsWorld::current().addCollider(*this); }

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this);
}

void Collider::shapeChanged() {
  if (world_) world_->backend().colliderChanged(*this);
}

}  // namespace eng
