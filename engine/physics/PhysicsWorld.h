#pragma once
// The engine's physics server: owns the Bullet world (through its backend), the layer names and
// collision matrix, and drives the fixed step inside the frame loop:
//   beforeFixedUpdate  transforms moved by the game are pushed into bodies and colliders
//   fixedStep(dt)      damping, wheel suspension and tyre forces, one Bullet step of dt
//   afterFixedStep     bodies written back to their transforms (not counted as moves by the game),
//                      then trigger and collision enter/stay/exit callbacks
// One world belongs to each engine; PhysicsWorld::current() adds it to the running engine when it is
// first needed. Rigidbodies, colliders and wheels register themselves while enabled and active.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/ContactReport.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/EngineSystem.h"

namespace eng {

class BulletWorld;
class Collider;
class ContactTracker;
class Rigidbody;
class WheelCollider;

class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The running engine's world, added to it on first use.
  static PhysicsWorld& current();
  // The running engine's world if it has one; never creates it.
  static PhysicsWorld* tryCurrent();

  // World units/s²; default (0, -9.81, 0).
  const Vector3& gravity() const { return gravity_; }
  void setGravity(const Vector3& gravity);
  // Whether queries report triggers when their filter says UseGlobal. Default false.
  bool queriesHitTriggers = false;
  // Whether rays report the back faces of triangle meshes. Default false.
  bool queriesHitBackfaces = false;
  // Whether every query first pushes moved transforms, as the fixed step does. Default false: queries
  // see transforms as of the last fixed step (or syncTransforms).
  bool autoSyncTransforms = false;

  // ---- layers ----
  void setLayerName(int layer, std::string name);
  const std::string& layerName(int layer) const;
  int layerIndex(std::string_view name) const;  // -1 when unnamed
  // Symmetric; every pair collides until told otherwise.
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool getIgnoreLayerCollision(int a, int b) const;
  // The layers that `layer` collides with.
  std::uint32_t collisionMask(int layer) const;
  const std::array<std::uint32_t, LayerMask::kLayerCount>& collisionMatrix() const { return matrix_; }

  // ---- queries (direction need not be unit length; an infinite distance is unbounded) ----
  bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter,
               RaycastHit* hit = nullptr);
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                     const QueryFilter& filter);
  // Colliders the sphere already overlaps at the origin are not reported.
  bool sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                  const QueryFilter& filter, RaycastHit* hit = nullptr);
  // Each overlapping collider once, in no particular order.
  std::vector<Collider*> overlapSphere(const Vector3& center, float radius, const QueryFilter& filter);

  // Pushes transforms moved since the last step into bodies and colliders now.
  void syncTransforms();
  // Applies pending structural changes (added, removed or edited colliders and bodies).
  void flush();

  // ---- frame loop ----
  void beforeFixedUpdate() override;
  void fixedStep(float dt) override;
  void afterFixedStep() override;

  // ---- registration, called by the components themselves ----
  void addRigidbody(Rigidbody& body);
  void removeRigidbody(Rigidbody& body);
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void addWheel(WheelCollider& wheel);
  void removeWheel(WheelCollider& wheel);
  BulletWorld& backend() { return *backend_; }
  std::size_t rigidbodyCount() const { return bodies_.size(); }

 private:
  void applyDamping(float dt);
  void stepWheels(float dt);
  Rigidbody* findBody(const WheelCollider& wheel) const;
  bool resolveTriggers(const QueryFilter& filter) const;
  void beforeQuery();

  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  std::array<std::string, LayerMask::kLayerCount> layerNames_;
  std::array<std::uint32_t, LayerMask::kLayerCount> matrix_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<WheelCollider*> wheels_;
  std::vector<WheelCollider*> wheelGroup_;
  std::vector<ContactReport> reports_;
  bool wheelOwnersDirty_ = false;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<BulletWorld> backend_;
};

}  // namespace eng
