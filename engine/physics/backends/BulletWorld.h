#pragma once
// The physics backend on Bullet. This header stays free of Bullet's own: the rest of the module talks
// to Bullet only through it. It turns registered Rigidbody and Collider components into Bullet
// objects (one compound rigid body per Rigidbody, one collision object per static collider, trigger
// or triangle mesh), keeps them in step with the transforms, runs the step and answers queries.
//
// Structural changes (added, removed or edited colliders and bodies) are recorded at once and built
// by flush(), which the step and every query call first.

#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ContactReport.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;
class PhysicsWorld;
class Rigidbody;
struct BulletScene;

struct QueryOptions {
  QueryFilter filter;
  bool hitTriggers = false;  // resolved from filter.triggers by the caller
  bool hitBackfaces = false;
};

class BulletWorld {
 public:
  explicit BulletWorld(const PhysicsWorld& settings);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  void setGravity(const Vector3& gravity);

  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void colliderChanged(Collider& collider);
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);

  void flush();
  // Colliders were added, removed or edited since the last flush.
  bool structurePending() const;
  // Transforms moved since they were last seen (by the game, or a parent's move) into the world.
  void syncTransforms();
  // Pending forces into velocities, one Bullet step of dt seconds, the new state back into the
  // Rigidbody components.
  void step(float dt);
  // Bodies that moved in the last step onto their transforms, parents first.
  void writeBack();
  // Pairs touching after the last step.
  void collectContacts(std::vector<ContactReport>& out);

  // `direction` is unit length; `distance` finite or infinite.
  bool raycast(const Vector3& origin, const Vector3& direction, float distance, const QueryOptions& options,
               RaycastHit* hit);
  void raycastAll(const Vector3& origin, const Vector3& direction, float distance, const QueryOptions& options,
                  std::vector<RaycastHit>& out);
  bool sphereCast(const Vector3& origin, float radius, const Vector3& direction, float distance,
                  const QueryOptions& options, RaycastHit* hit);
  void overlapSphere(const Vector3& center, float radius, const QueryOptions& options, std::vector<Collider*>& out);
  bool raycastCollider(const Collider& collider, const Vector3& origin, const Vector3& direction, float distance,
                       RaycastHit& hit);
  Bounds bounds(const Collider& collider);
  Rigidbody* attachedBody(const Collider& collider);

 private:
  std::unique_ptr<BulletScene> scene_;
};

}  // namespace eng
