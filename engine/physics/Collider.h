#pragma once
// Base of the shapes that collide. A collider belongs to the nearest enabled Rigidbody on its own
// object or above it (the colliders of one body form one compound); without one it is static.
// Colliders register with the engine's physics world while enabled and active; enable and disable
// them through Component::setEnabled. Their transforms are read at each fixed step (and by
// Physics::syncTransforms); property changes take effect at once.

#include <cstdint>

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace eng {

class PhysicsWorld;
struct BulletScene;
class Rigidbody;
struct ColliderProxy;

enum class ColliderShape { Box, Sphere, Capsule, Mesh, Terrain };

class Collider : public Component {
 public:
  ~Collider() override;

  virtual ColliderShape shapeKind() const = 0;

  // A trigger reports overlaps (trigger callbacks) and never pushes anything.
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  const PhysicsMaterial& material() const { return material_; }
  void setMaterial(const PhysicsMaterial& material);

  // The body this collider moves with, or null (static, or not registered).
  Rigidbody* attachedRigidbody() const;
  // World axis-aligned box around the shape as last synchronised; empty when not registered.
  Bounds bounds() const;
  // A ray against this collider alone; direction need not be unit length.
  bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance) const;

  void onEnable() override;
  void onDisable() override;

 protected:
  // Subclasses call this after changing what the shape is made of.
  void shapeChanged();

 private:
  friend class BulletWorld;
  friend struct BulletScene;
  friend class PhysicsWorld;

  bool isTrigger_ = false;
  PhysicsMaterial material_;
  PhysicsWorld* world_ = nullptr;   // set while registered
  ColliderProxy* proxy_ = nullptr;  // owned by the world's backend
};

}  // namespace eng
