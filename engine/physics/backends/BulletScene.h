#pragma once
// Backend-internal: the Bullet world and what it keeps per collider and per body. Only the backend's
// sources include this.
//
// Frames: a body's Bullet transform is its centre-of-mass frame, which Bullet requires at the body's
// origin. comFrame places that frame in the pivot frame (the Rigidbody's transform, unscaled), so the
// Bullet transform is pivot * comFrame and the compound's children sit at comFrame⁻¹ * local. Moving
// the centre of mass therefore changes comFrame and the children's offsets, never the pivot.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MeshData.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ContactReport.h"
#include "engine/physics/Heightfield.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/backends/BulletWorld.h"
#include "engine/scene/GameObject.h"

namespace eng {

class Collider;
class PhysicsWorld;
class Rigidbody;
struct BodyProxy;
struct BulletScene;

inline btVector3 toBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 toEng(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion toEng(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform toBt(const Vector3& position, const Quaternion& rotation) {
  return btTransform(toBt(rotation.normalized()), toBt(position));
}

// Inline all the way, for the per-step walks over every collider.
inline const Transform& transformOf(const Component& c) { return c.gameObject().transform(); }
inline Transform& transformOf(Component& c) { return c.gameObject().transform(); }

// What a collision object's user index says its user pointer is.
enum ObjectKind : int { kUntagged = 0, kColliderObject = 1, kBodyObject = 2 };

// A collider's share of its body's mass distribution, for uniform density.
struct MassShare {
  btScalar volume = 0;                                   // world units³
  btVector3 centroid{0, 0, 0};                           // shape frame
  btMatrix3x3 unitInertia = btMatrix3x3::getIdentity();  // per kilogram, about the centroid, shape frame
};

struct ColliderProxy {
  BulletScene* scene = nullptr;
  Collider* collider = nullptr;
  BodyProxy* owner = nullptr;  // the body it moves with; null when static
  int childIndex = -1;         // in the owner's compound; -1 when it has its own object
  bool placed = false;
  bool ownerDirty = true;
  bool shapeDirty = true;
  bool warnedConcaveOnBody = false;

  std::unique_ptr<btCollisionShape> shape;            // null: nothing to collide with (empty mesh, bad data)
  std::unique_ptr<btBvhTriangleMeshShape> meshShape;  // under a scaled triangle mesh
  std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
  std::shared_ptr<const MeshData> mesh;  // the triangle mesh's vertices and UVs, kept alive
  std::vector<int> partSubMesh;          // per Bullet mesh part: its sub-mesh
  std::vector<int> partFirstTriangle;    // per Bullet mesh part: global index of its first triangle
  std::vector<btScalar> heights;         // terrain samples in world units
  btVector3 terrainCenter{0, 0, 0};      // the heightfield shape's origin from the object's position
  btVector3 scale{1, 1, 1};              // the lossy scale the shape was built for
  bool concave = false;                  // triangle mesh or terrain
  MassShare mass;

  std::unique_ptr<btCollisionObject> object;       // static colliders, triggers and triangle meshes
  btTransform local = btTransform::getIdentity();  // shape frame in the owner's pivot frame
  std::uint64_t seenVersion = 0;
};

struct BodyProxy {
  Rigidbody* rb = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;  // null while the body has no solid collider
  std::vector<ColliderProxy*> parts;          // the compound's children, in child order
  std::vector<ColliderProxy*> followers;      // own objects (triggers, triangle meshes) moving along
  btTransform comFrame = btTransform::getIdentity();
  std::uint32_t layers = 0;  // union of the parts' layers
  bool compoundDirty = true;
  bool inWorld = false;
  bool kinematicInWorld = false;
  bool movedThisStep = false;
  std::uint64_t seenVersion = 0;
  btVector3 preStepVelocity{0, 0, 0};
};

class FilteringDispatcher;
class PairFilter;

struct BulletScene {
  explicit BulletScene(const PhysicsWorld& settings);
  ~BulletScene();

  const PhysicsWorld& settings;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<FilteringDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<PairFilter> pairFilter;
  btEmptyShape emptyShape;
  btVector3 gravity{0, -9.81f, 0};

  std::vector<std::unique_ptr<ColliderProxy>> colliders;
  std::vector<std::unique_ptr<BodyProxy>> bodies;
  std::vector<ColliderProxy*> statics;  // colliders with their own object and no body
  bool structureDirty = false;
  // Shapes still referenced by a compound or object until the current flush rebuilds it.
  std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;
  std::vector<std::unique_ptr<btTriangleIndexVertexArray>> retiredMeshes;

  // ---- structure (BulletWorld.cpp) ----
  void flush();
  BodyProxy* findOwner(const Collider& collider) const;
  void unplace(ColliderProxy& c);
  void place(ColliderProxy& c);
  void addStandalone(ColliderProxy& c);
  void rebuildCompound(BodyProxy& b);
  void applyBodySettings(BodyProxy& b);
  void applyCenterOfMass(BodyProxy& b);
  void pushPose(BodyProxy& b);
  void updateFollowers(BodyProxy& b);
  void addBodyToWorld(BodyProxy& b);
  void removeBodyFromWorld(BodyProxy& b);
  void markOwnersBelow(const Rigidbody& rb);
  void markCompound(BodyProxy& b);
  // Wakes the bodies near a static object that moves or goes away, so that none hangs in the air.
  void wakeAround(const btCollisionObject& object);
  btTransform pivotTransform(const BodyProxy& b) const;
  btTransform pivotFromTransform(const BodyProxy& b) const;
  btTransform bulletTransform(const BodyProxy& b) const { return pivotTransform(b) * b.comFrame; }
  ColliderProxy* proxyOf(const Collider& collider) const;

  // ---- shapes and mass (BulletShapes.cpp) ----
  void buildShape(ColliderProxy& c);
  void retireShape(ColliderProxy& c);
  // The shape frame in world space, from the collider's transform.
  btTransform shapeWorldFromTransform(const ColliderProxy& c) const;
  btVector3 currentScale(const ColliderProxy& c) const;
  // Fills the body's automatic centre of mass and inertia from its parts.
  void computeMassProperties(BodyProxy& b) const;

  // ---- filtering ----
  bool pairAllowed(const btCollisionObject* a, const btCollisionObject* b) const;
  bool layersCollide(std::uint32_t a, std::uint32_t b) const;
  // The collider behind a contact or hit on `object`; `index` is the compound child for bodies.
  ColliderProxy* resolve(const btCollisionObject* object, int index) const;

  // ---- queries (BulletQueries.cpp) ----
  btScalar castLength(const btVector3& origin, const btVector3& direction, float distance) const;
  void fillTriangleHit(const ColliderProxy& c, int part, int triangle, RaycastHit& hit) const;
};

}  // namespace eng
