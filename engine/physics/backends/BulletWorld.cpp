#include "engine/physics/backends/BulletWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/backends/BulletScene.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// Contacts closer than this count as touching (world units).
constexpr btScalar kContactOffset = 0.01f;
// Below these speeds for two seconds a body may sleep (units/s, rad/s).
constexpr btScalar kSleepLinear = 0.1f;
constexpr btScalar kSleepAngular = 0.1f;
// Floor for the mass and the inertia axes of a dynamic body. Bullet reads zero mass as immovable
// and a zero inertia component as unable to turn about that axis.
constexpr btScalar kMinMass = 1e-7f;

// The cast is unchecked, so a shape's user pointer must be a ColliderProxy or null. The body
// compounds built here carry no tag and yield null.
const ColliderProxy* shapeTag(const btCollisionShape* shape) {
  return shape ? static_cast<const ColliderProxy*>(shape->getUserPointer()) : nullptr;
}

// Compound children of different layers on one body: each child pair honours the layer matrix.
bool childPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
  const ColliderProxy* ca = shapeTag(a);
  const ColliderProxy* cb = shapeTag(b);
  // Shapes without a collider have no layer to test, so the pair is let through.
  if (!ca || !cb || !ca->collider || !cb->collider) return true;
  // layersCollide() takes bit masks, not layer numbers: layer 3 becomes 8.
  const std::uint32_t la = 1u << ca->collider->gameObject().layer();
  const std::uint32_t lb = 1u << cb->collider->gameObject().layer();
  return ca->scene->layersCollide(la, lb);
}

// For a compound the wrapper holds the child shape, so its tag names the exact collider. A contact
// with a mesh can arrive with Bullet's temporary triangle shape, which has no tag; the collision
// object then leads to the collider.
const ColliderProxy* materialSource(const btCollisionObjectWrapper* wrap) {
  if (const ColliderProxy* c = shapeTag(wrap->getCollisionShape())) return c;
  const btCollisionObject* o = wrap->getCollisionObject();
  if (o->getUserIndex() == kColliderObject) return static_cast<const ColliderProxy*>(o->getUserPointer());
  return nullptr;
}

// Friction and bounciness of two colliders combine by their average, per compound child.
bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
  const ColliderProxy* c0 = materialSource(w0);
  const ColliderProxy* c1 = materialSource(w1);
  // A side without a collider counts with the default material instead of dropping out of the
  // average.
  const PhysicsMaterial m0 = c0 && c0->collider ? c0->collider->material() : PhysicsMaterial{};
  const PhysicsMaterial m1 = c1 && c1->collider ? c1->collider->material() : PhysicsMaterial{};
  // Replaces the value Bullet put into the point: frictions 0.2 and 0.6 give 0.4.
  cp.m_combinedFriction = 0.5f * (m0.friction + m1.friction);
  cp.m_combinedRestitution = 0.5f * (m0.bounciness + m1.bounciness);
  return false;
}

Vector3 translationOf(const btTransform& t) { return toEng(t.getOrigin()); }
// Taking a quaternion out of a rotation matrix leaves rounding error, so it is normalised before
// the engine stores it.
Quaternion rotationOf(const btTransform& t) { return toEng(t.getRotation()).normalized(); }

// Counts ancestors: a root is 0 and its direct child 1. writeBack() sorts by it.
int depthOf(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
  return depth;
}

// Tolerates rounding noise, so that recomputed offsets do not trigger rebuilds. The limit is on
// the squared distance: 1e-12 means one millionth of a unit.
bool nearlyEqual(const btTransform& a, const btTransform& b) {
  if ((a.getOrigin() - b.getOrigin()).length2() > 1e-12f) return false;
  const btQuaternion qa = a.getRotation(), qb = b.getRotation();
  // q and -q describe the same rotation, hence the absolute value of the dot product.
  return std::fabs(qa.dot(qb)) > 1.0f - 1e-7f;
}

}  // namespace

// ---- Bullet plumbing ----

class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const BulletScene& scene) : scene_(scene) {}
  // Bullet asks this when two bounding boxes begin to overlap; a refused pair does not enter the
  // pair cache.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return scene_.pairAllowed(static_cast<const btCollisionObject*>(a->m_clientObject),
                              static_cast<const btCollisionObject*>(b->m_clientObject));
  }

 private:
  const BulletScene& scene_;
};

// Re-checks the pair rules every step, so layer changes and matrix edits apply to pairs that already
// overlap.
class FilteringDispatcher : public btCollisionDispatcher {
 public:
  FilteringDispatcher(btCollisionConfiguration* configuration, const BulletScene& scene)
      : btCollisionDispatcher(configuration), scene_(scene) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    // The base check still has to pass: among other things it drops pairs in which neither object
    // is active.
    return scene_.pairAllowed(a, b) && btCollisionDispatcher::needsCollision(a, b);
  }

 private:
  const BulletScene& scene_;
};

// Bullet sweeps only convex bodies for continuous detection, and ours are compounds: this world
// sweeps every continuous body's convex parts itself, with our pair rules, and clamps its motion at the
// first hit, so that the part that hits ends the step on the surface. The next step's contacts then
// stop the body there and report the impact. Only a body that moves far enough in one step to pass a
// part through something is swept, and only when its swept bounds reach another collider.
class SweepingWorld : public btDiscreteDynamicsWorld {
 public:
  SweepingWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* configuration, const BulletScene& scene)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), scene_(scene) {}

 protected:
  void integrateTransforms(btScalar dt) override {
    // A member rather than a local, so its storage is reused from step to step.
    plain_.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      // A motion threshold above zero is how applyBodySettings() marks a continuous body. Sleeping
      // and kinematic bodies take Bullet's own path even with the mark.
      if (body->getCcdSquareMotionThreshold() > 0 && body->isActive() && !body->isStaticOrKinematicObject())
        integrateSwept(*body, dt);
      else
        plain_.push_back(body);
    }
    if (!plain_.empty()) integrateTransformsInternal(plain_.data(), static_cast<int>(plain_.size()), dt);
  }

 private:
  struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
    Sweep(const BulletScene& scene, const btCollisionObject& self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), scene(scene), self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      // Without the self test the sweep would hit the body's own compound, which surrounds the
      // sphere. Objects without contact response, such as triggers, must not stop motion either.
      return other != &self && other->hasContactResponse() && scene.pairAllowed(&self, other);
    }
    // Bullet goes on searching up to the fraction returned here, so returning the current closest
    // one discards a hit without ending the sweep.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      // The motion is in world space, so a local normal is rotated first. Moving by (5,0,0) into a
      // wall whose normal is (-1,0,0) gives -5, a real obstacle; a positive product means the body
      // is leaving.
      const btVector3 normal = normalInWorldSpace
                                   ? r.m_hitNormalLocal
                                   : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      // Surfaces it moves away from (or already touches: the contacts hold it there) do not stop it.
      if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0 || r.m_hitFraction <= 0) return m_closestHitFraction;
      return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    const BulletScene& scene;
    const btCollisionObject& self;
  };

  // Whether anything the body may hit lies in the box it sweeps through this step.
  struct Nearby : btBroadphaseAabbCallback {
    Nearby(const BulletScene& scene, const btCollisionObject& self) : scene(scene), self(self) {}
    bool process(const btBroadphaseProxy* proxy) override {
      const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (other != &self && other->hasContactResponse() && scene.pairAllowed(&self, other)) found = true;
      return !found;
    }
    const BulletScene& scene;
    const btCollisionObject& self;
    bool found = false;
  };

  // The fraction of the step's motion at which the first convex part hits something, or 1.
  btScalar firstHit(btRigidBody& body, const btTransform& from, const btTransform& to) {
    const btCollisionShape* shape = body.getCollisionShape();
    btVector3 lo, hi, lo1, hi1;
    shape->getAabb(from, lo, hi);
    shape->getAabb(to, lo1, hi1);
    lo.setMin(lo1);
    hi.setMax(hi1);
    Nearby nearby(scene_, body);
    getBroadphase()->aabbTest(lo, hi, nearby);
    if (!nearby.found) return 1;
    btScalar first = 1;
    auto sweepPart = [&](const btConvexShape& part, const btTransform& local) {
      const btTransform a = from * local;
      const btTransform b = to * local;
      Sweep sweep(scene_, body, a.getOrigin(), b.getOrigin());
      convexSweepTest(&part, a, b, sweep, getDispatchInfo().m_allowedCcdPenetration);
      if (sweep.hasHit()) first = std::min(first, sweep.m_closestHitFraction);
    };
    if (shape->isCompound()) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      for (int i = 0; i < compound->getNumChildShapes(); ++i)
        if (compound->getChildShape(i)->isConvex())
          sweepPart(*static_cast<const btConvexShape*>(compound->getChildShape(i)), compound->getChildTransform(i));
    } else if (shape->isConvex()) {
      sweepPart(*static_cast<const btConvexShape*>(shape), btTransform::getIdentity());
    }
    return first;
  }

  void integrateSwept(btRigidBody& body, btScalar dt) {
    body.setHitFraction(1);
    btTransform predicted;
    body.predictIntegratedTransform(dt, predicted);
    const btTransform from = body.getWorldTransform();
    if ((predicted.getOrigin() - from.getOrigin()).length2() > body.getCcdSquareMotionThreshold()) {
      const btScalar fraction = firstHit(body, from, predicted);
      if (fraction < 1) {
        body.setHitFraction(fraction);
        body.predictIntegratedTransform(dt * fraction, predicted);
        body.setHitFraction(0);
      }
    }
    body.proceedToTransform(predicted);
  }

  const BulletScene& scene_;
  std::vector<btRigidBody*> plain_;
};

BulletScene::BulletScene(const PhysicsWorld& s) : settings(s) {
  // Bullet fills its contact and pair pools up front (4096 of each by default, about 4 MiB touched);
  // a scene here keeps a few dozen at most, and past the pool Bullet takes the rest from the heap.
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 256;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  configuration = std::make_unique<btDefaultCollisionConfiguration>(pools);
  dispatcher = std::make_unique<FilteringDispatcher>(configuration.get(), *this);
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<SweepingWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get(), *this);
  pairFilter = std::make_unique<PairFilter>(*this);
  world->getPairCache()->setOverlapFilterCallback(pairFilter.get());
  // Static objects sleep for good; only awake objects have their bounds refreshed each step.
  world->setForceUpdateAllAabbs(false);
  gravity = toBt(s.gravity());
  world->setGravity(gravity);
  // These hooks are process-wide in Bullet; ours are stateless and read only the shapes' tags.
  gCompoundChildShapePairCallback = childPairAllowed;
  gCompoundCompoundChildShapePairCallback = childPairAllowed;
  gContactAddedCallback = combineMaterials;
}

// Objects leave the world here, while the proxies still own them; members are destroyed after this
// body has run.
BulletScene::~BulletScene() {
  for (auto& c : colliders)
    if (c->object) world->removeCollisionObject(c->object.get());
  for (auto& b : bodies)
    if (b->inWorld) world->removeRigidBody(b->body.get());
}

// ---- pair rules ----

bool BulletScene::layersCollide(std::uint32_t a, std::uint32_t b) const {
  const auto& matrix = settings.collisionMatrix();
  // Walks the set bits of a; one matching layer is enough. With a = 0b101 (layers 0 and 2) and b =
  // 0b1000 (layer 3), the answer is true if row 0 or row 2 has bit 3 set. An empty mask on either
  // side never collides. Just the rows of a are read, so the matrix must be symmetric for the
  // order of arguments not to matter.
  for (int i = 0; a != 0 && i < 32; ++i, a >>= 1)
    if ((a & 1u) && (matrix[static_cast<std::size_t>(i)] & b)) return true;
  return false;
}

namespace {

// What the pair rules need to know about one object, whether it is a body's compound or a
// standalone collider. An object that is neither stays untagged.
struct Side {
  const BodyProxy* body = nullptr;
  bool trigger = false;
  bool dynamic = false;
  std::uint32_t layers = 0;
  bool tagged = false;
};

Side describe(const btCollisionObject* o) {
  Side s;
  if (o->getUserIndex() == kBodyObject) {
    const auto* b = static_cast<const BodyProxy*>(o->getUserPointer());
    s.body = b;
    s.dynamic = !b->rb->isKinematic();
    // This is the union over all parts, so a body passes if one of its layers may collide.
    // childPairAllowed() then sorts out the single children.
    s.layers = b->layers;
    s.tagged = true;
  } else if (o->getUserIndex() == kColliderObject) {
    const auto* c = static_cast<const ColliderProxy*>(o->getUserPointer());
    // A follower names its body here, but dynamic stays false even if that body is dynamic: the
    // follower is carried along and not moved by the solver.
    s.body = c->owner;
    s.trigger = c->collider->isTrigger();
    s.layers = 1u << c->collider->gameObject().layer();
    s.tagged = true;
  }
  return s;
}

}  // namespace

// Must stay cheap and free of side effects, since Bullet calls it while pairs form, again for
// overlapping pairs in each step, and during sweeps.
bool BulletScene::pairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
  const Side sa = describe(a), sb = describe(b);
  if (!sa.tagged || !sb.tagged) return true;
  // Parts and followers of one body never meet each other. The null test comes first because two
  // static colliders both have a null body and must not count as the same one.
  if (sa.body && sa.body == sb.body) return false;
  if (sa.trigger && sb.trigger) return false;
  if (!layersCollide(sa.layers, sb.layers)) return false;
  // Solid pairs need a side the solver can move, so kinematic against static or kinematic yields
  // no contact.
  if (!sa.trigger && !sb.trigger) return sa.dynamic || sb.dynamic;
  // A trigger pair needs a body on either side: two static colliders never meet.
  return sa.body || sb.body;
}

// Finds the collider behind a contact. For a body, index is the child number in the compound,
// which equals the position in parts. For a standalone object it may be a triangle number and is
// ignored.
ColliderProxy* BulletScene::resolve(const btCollisionObject* object, int index) const {
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderObject) return static_cast<ColliderProxy*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObject) return nullptr;
  const auto* b = static_cast<const BodyProxy*>(object->getUserPointer());
  if (index >= 0 && static_cast<std::size_t>(index) < b->parts.size()) return b->parts[static_cast<std::size_t>(index)];
  // With no usable index a single part is still unambiguous. With several parts the result is
  // null, and collectContacts() skips the point.
  return b->parts.size() == 1 ? b->parts.front() : nullptr;
}

// ---- structure ----

ColliderProxy* BulletScene::proxyOf(const Collider& collider) const { return collider.proxy_; }

// Searches from the collider's own object upward, so the nearest body wins. A Rigidbody without a
// proxy is passed over, which lets colliders fall to a body further up once removeBody() has
// cleared the pointer.
BodyProxy* BulletScene::findOwner(const Collider& collider) const {
  for (const Transform* t = &transformOf(collider); t; t = t->parent())
    for (const auto& component : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(component.get()))
        if (rb->proxy_) return rb->proxy_;
  return nullptr;
}

// The simulated pose. After a step it runs ahead of the scene until writeBack(), which is why it
// is kept apart from pivotFromTransform().
btTransform BulletScene::pivotTransform(const BodyProxy& b) const { return toBt(b.rb->position_, b.rb->rotation_); }

// The scene pose. Offsets of colliders are measured against this one, since their own poses come
// from the scene too.
btTransform BulletScene::pivotFromTransform(const BodyProxy& b) const {
  const Transform& t = transformOf(*b.rb);
  return toBt(t.position(), t.rotation());
}

// Also marks colliders that belong to another body further down. That is harmless: flush() looks
// up the owner again and leaves a collider in place if it has not changed.
void BulletScene::markOwnersBelow(const Rigidbody& rb) {
  for (auto& c : colliders)
    if (transformOf(*c->collider).isChildOf(transformOf(rb))) {
      c->ownerDirty = true;
      structureDirty = true;
    }
}

// The two flags are raised together, and rebuildCompound() clears both.
void BulletScene::markCompound(BodyProxy& b) {
  b.compoundDirty = true;
  b.rb->massStale_ = true;
}

// Wakes sleeping dynamic bodies near an object that is about to move or vanish, so that they do
// not stay asleep on nothing. Call it while the object still has its old pose. It sets flags
// alone; the next step() activates the Bullet body because driven_ is set.
void BulletScene::wakeAround(const btCollisionObject& object) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (o->getUserIndex() != kBodyObject) return true;
      auto* b = static_cast<BodyProxy*>(o->getUserPointer());
      if (b->rb->sleeping_ && !b->rb->isKinematic_) {
        b->rb->sleeping_ = false;
        b->rb->driven_ = true;
      }
      // True keeps the query going to the next overlapping box.
      return true;
    }
  } waker;
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  // Resting bodies may sit up to the contact offset away from the surface, so the box grows by
  // that much.
  const btVector3 pad(kContactOffset, kContactOffset, kContactOffset);
  broadphase->aabbTest(lo - pad, hi + pad, waker);
}

// Undoes place(). The old owner and the old shape must still be set, because the lists are
// searched and the bounds read through them. The owner pointer itself is left for the caller to
// replace.
void BulletScene::unplace(ColliderProxy& c) {
  if (c.object) {
    if (!c.owner && !c.collider->isTrigger()) wakeAround(*c.object);
    world->removeCollisionObject(c.object.get());
    c.object.reset();
    auto it = std::find(statics.begin(), statics.end(), &c);
    if (it != statics.end()) statics.erase(it);
  }
  if (BodyProxy* b = c.owner) {
    auto drop = [&](std::vector<ColliderProxy*>& list) {
      auto it = std::find(list.begin(), list.end(), &c);
      if (it == list.end()) return false;
      list.erase(it);
      return true;
    };
    // Losing a part changes the compound and the mass; losing a follower changes neither.
    if (drop(b->parts)) markCompound(*b);
    drop(b->followers);
  }
  c.childIndex = -1;
  c.placed = false;
}

// Sends a collider to one of three places: a child of its body's compound, a follower object of
// the body, or a static object when there is no owner.
void BulletScene::place(ColliderProxy& c) {
  // Set even when there is no shape, so flush() does not retry the collider until something marks
  // it dirty.
  c.placed = true;
  if (!c.shape) return;
  BodyProxy* b = c.owner;
  // Contact response is a flag of the whole collision object, so a trigger cannot share a compound
  // with solid parts.
  if (b && !c.collider->isTrigger() && !c.concave) {
    b->parts.push_back(&c);
    markCompound(*b);
    return;
  }
  // The flag lives in the proxy, so a collider that is placed again and again warns once.
  if (b && c.concave && !b->rb->isKinematic() && !c.warnedConcaveOnBody) {
    c.warnedConcaveOnBody = true;
    log::warning("MeshCollider on '" + c.collider->gameObject().name() +
                 "': a non-convex mesh moves with its non-kinematic body but does not push it");
  }
  if (b) {
    // Fixed offset from the body's pivot; updateFollowers() multiplies the simulated pose by it.
    c.local = pivotFromTransform(*b).inverse() * shapeWorldFromTransform(c);
    b->followers.push_back(&c);
  }
  addStandalone(c);
}

void BulletScene::addStandalone(ColliderProxy& c) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(c.shape.get());
  // Tagged before it is added to the world, because the pair filter can already run during the add
  // and reads these tags.
  object->setUserPointer(&c);
  object->setUserIndex(kColliderObject);
  // Bullet calls combineMaterials() for a contact when one of the two objects has this flag.
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (c.collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= c.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  object->setCollisionFlags(flags);
  // A follower starts at the body's simulated pose, not at the scene pose, so it lines up with the
  // compound.
  object->setWorldTransform(c.owner ? pivotTransform(*c.owner) * c.local : shapeWorldFromTransform(c));
  const PhysicsMaterial& m = c.collider->material();
  object->setFriction(m.friction);
  object->setRestitution(m.bounciness);
  // Records the transform version this pose came from, so syncTransforms() does not take it for a
  // later edit.
  c.seenVersion = transformOf(*c.collider).worldVersion();
  c.object = std::move(object);
  world->addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // Static objects are never simulated; followers are moved by their body and must stay awake.
  c.object->forceActivationState(c.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  // Followers are reached through their body, so this list holds just the ownerless objects that
  // syncTransforms() has to check one by one.
  if (!c.owner) statics.push_back(&c);
}

void BulletScene::removeBodyFromWorld(BodyProxy& b) {
  if (!b.inWorld) return;
  world->removeRigidBody(b.body.get());
  b.inWorld = false;
}

void BulletScene::addBodyToWorld(BodyProxy& b) {
  if (b.inWorld) return;
  world->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  b.inWorld = true;
  // Remembers the mode the body was added with; applyBodySettings() compares against it and adds
  // the body anew after a switch.
  b.kinematicInWorld = b.rb->isKinematic();
  // The state is forced because Bullet's plain setter will not leave DISABLE_DEACTIVATION, which a
  // body that was kinematic before still carries.
  if (b.kinematicInWorld)
    b.body->forceActivationState(DISABLE_DEACTIVATION);
  else if (!b.rb->sleeping_)
    b.body->forceActivationState(ACTIVE_TAG);
}

// Builds the body's shape from its parts anew. The order matters: part offsets feed the mass, the
// mass gives the centre frame, and the children are placed relative to that frame.
void BulletScene::rebuildCompound(BodyProxy& b) {
  // Taken out first because the shape is about to be replaced under the world's cached pairs;
  // applyBodySettings() puts the body back.
  removeBodyFromWorld(b);
  // Gives the children an order that does not depend on when the parts were placed.
  std::sort(b.parts.begin(), b.parts.end(), [](const ColliderProxy* x, const ColliderProxy* y) {
    return x->collider->instanceId() < y->collider->instanceId();
  });
  const btTransform pivot = pivotFromTransform(b);
  const btTransform pivotInverse = pivot.inverse();
  b.layers = 0;
  for (ColliderProxy* p : b.parts) {
    p->local = pivotInverse * shapeWorldFromTransform(*p);
    p->seenVersion = transformOf(*p->collider).worldVersion();
    b.layers |= 1u << p->collider->gameObject().layer();
  }
  computeMassProperties(b);
  Rigidbody& rb = *b.rb;
  b.comFrame = toBt(rb.centerOfMass_, rb.inertiaRotation_);
  // The Bullet body still points at the old compound until the new shape is set below, so it is
  // kept until the end of flush().
  if (b.compound) retiredShapes.push_back(std::move(b.compound));
  if (!b.parts.empty()) {
    b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.parts.size()));
    const btTransform comInverse = b.comFrame.inverse();
    // Bullet puts a body's origin at its centre of mass, so children are stored relative to it.
    // With the centre at (0,1,0), no rotation and a part at the pivot, the child sits at (0,-1,0).
    for (std::size_t i = 0; i < b.parts.size(); ++i) {
      b.parts[i]->childIndex = static_cast<int>(i);
      b.compound->addChildShape(comInverse * b.parts[i]->local, b.parts[i]->shape.get());
    }
  }
  // A Bullet body needs some shape, so one without parts gets the shared empty one.
  b.body->setCollisionShape(b.compound ? static_cast<btCollisionShape*>(b.compound.get()) : &emptyShape);
  // Needs the new comFrame: the pivot stays where it was while Bullet's origin moves to the new
  // centre.
  b.body->setCenterOfMassTransform(bulletTransform(b));
  // Cleared before applyBodySettings(), which may raise it again for computed mass properties.
  rb.centerDirty_ = false;
  b.compoundDirty = false;
  rb.massStale_ = false;
  applyBodySettings(b);
  updateFollowers(b);
}

void BulletScene::applyBodySettings(BodyProxy& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  const bool kinematic = rb.isKinematic_;
  if (b.inWorld && kinematic != b.kinematicInWorld) removeBodyFromWorld(b);
  int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (kinematic) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setMassProps(0, btVector3(0, 0, 0));
  } else {
    flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
    const btVector3 inertia(std::max(rb.inertia_.x, kMinMass), std::max(rb.inertia_.y, kMinMass),
                            std::max(rb.inertia_.z, kMinMass));
    body.setMassProps(std::max(rb.mass_, kMinMass), inertia);
  }
  body.setCollisionFlags(flags);
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(rb.useGravity_ && !kinematic ? gravity : btVector3(0, 0, 0));
  body.setDamping(0, 0);
  body.setSleepingThresholds(kSleepLinear, kSleepAngular);
  body.updateInertiaTensor();
  if (!kinematic && (rb.autoCenterOfMass_ || rb.autoInertia_)) {
    // The mass may have changed: the computed distribution scales with it.
    computeMassProperties(b);
    rb.centerDirty_ = true;
  }
  if (rb.collisionMode_ == CollisionDetectionMode::Continuous && b.compound) {
    btVector3 lo, hi;
    b.compound->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 extent = hi - lo;
    // A step shorter than this cannot carry the body's thinnest part through a surface: no sweep.
    const btScalar threshold = 0.4f * std::min({extent.x(), extent.y(), extent.z()});
    body.setCcdMotionThreshold(threshold);
    body.setCcdSweptSphereRadius(threshold);
  } else {
    body.setCcdMotionThreshold(0);
    body.setCcdSweptSphereRadius(0);
  }
  rb.settingsDirty_ = false;
  addBodyToWorld(b);
}

// Moves the centre of mass inside the body without moving the body in the scene: children and
// Bullet origin shift in opposite directions.
void BulletScene::applyCenterOfMass(BodyProxy& b) {
  Rigidbody& rb = *b.rb;
  rb.centerDirty_ = false;
  const btTransform next = toBt(rb.centerOfMass_, rb.inertiaRotation_);
  // An unchanged frame skips the child updates, but the inertia below is still applied.
  if (!nearlyEqual(next, b.comFrame)) {
    b.comFrame = next;
    if (b.compound) {
      const btTransform comInverse = b.comFrame.inverse();
      // parts and the compound's children share one order. Passing false puts off the bounds,
      // which are then recomputed once after the loop.
      for (std::size_t i = 0; i < b.parts.size(); ++i)
        b.compound->updateChildTransform(static_cast<int>(i), comInverse * b.parts[i]->local, false);
      b.compound->recalculateLocalAabb();
    }
    b.body->setCenterOfMassTransform(bulletTransform(b));
  }
  if (!rb.isKinematic_) {
    const btVector3 inertia(std::max(rb.inertia_.x, kMinMass), std::max(rb.inertia_.y, kMinMass),
                            std::max(rb.inertia_.z, kMinMass));
    b.body->setMassProps(std::max(rb.mass_, kMinMass), inertia);
    b.body->updateInertiaTensor();
  }
}

// Teleports the Bullet body to the Rigidbody's pose, along with its followers.
void BulletScene::pushPose(BodyProxy& b) {
  b.rb->poseDirty_ = false;
  const btTransform t = bulletTransform(b);
  if (b.rb->isKinematic_) {
    b.body->setWorldTransform(t);
    b.body->setInterpolationWorldTransform(t);
  } else {
    b.body->setCenterOfMassTransform(t);
    // A sleeping body put in a new place must wake, or it would hang there.
    b.body->activate(true);
  }
  // Refreshed at once, so broadphase lookups such as wakeAround() find the body at its new place
  // before the next step.
  if (b.inWorld && b.body->getBroadphaseHandle()) world->updateSingleAabb(b.body.get());
  updateFollowers(b);
}

void BulletScene::updateFollowers(BodyProxy& b) {
  if (b.followers.empty()) return;
  const btTransform pivot = pivotTransform(b);
  for (ColliderProxy* f : b.followers) {
    if (!f->object) continue;
    f->object->setWorldTransform(pivot * f->local);
    if (f->object->getBroadphaseHandle()) world->updateSingleAabb(f->object.get());
  }
}

// Applies the pending changes. Structure comes first, because placing a collider can mark a
// compound that the loop over the bodies then rebuilds.
void BulletScene::flush() {
  if (structureDirty) {
    structureDirty = false;
    for (auto& owned : colliders) {
      ColliderProxy& c = *owned;
      if (!c.ownerDirty && !c.shapeDirty && c.placed) continue;
      // The search up the hierarchy runs just for colliders whose owner is in doubt, for instance
      // when only the shape changed it is skipped.
      BodyProxy* owner = c.ownerDirty ? findOwner(*c.collider) : c.owner;
      if (owner != c.owner || c.shapeDirty || !c.placed) {
        // unplace() needs the old owner and shape, and place() the new ones, so both are swapped
        // in between.
        unplace(c);
        if (c.shapeDirty) buildShape(c);
        c.owner = owner;
        place(c);
      }
      c.ownerDirty = false;
      c.shapeDirty = false;
    }
  }
  for (auto& owned : bodies) {
    BodyProxy& b = *owned;
    // The order is fixed: a rebuild or a settings change can raise centerDirty_, which a later
    // line handles. The pose comes last, so it uses the final centre frame.
    if (b.compoundDirty) rebuildCompound(b);
    if (b.rb->settingsDirty_) applyBodySettings(b);
    if (b.rb->centerDirty_) applyCenterOfMass(b);
    if (b.rb->poseDirty_) pushPose(b);
  }
  // The bodies have their new shapes by now, so the replaced ones can be freed.
  retiredShapes.clear();
  retiredMeshes.clear();
}

// ---- BulletWorld ----

BulletWorld::BulletWorld(const PhysicsWorld& settings) : scene_(std::make_unique<BulletScene>(settings)) {}
BulletWorld::~BulletWorld() = default;

// Bodies are shut off from the world's gravity, so each one is marked to receive the new value
// itself. driven_ wakes sleeping bodies in the next step.
void BulletWorld::setGravity(const Vector3& gravity) {
  BulletScene& s = *scene_;
  s.gravity = toBt(gravity);
  s.world->setGravity(s.gravity);
  for (auto& b : s.bodies) {
    b->rb->settingsDirty_ = true;
    b->rb->driven_ = true;
  }
}

// Registers the collider alone; building its shape and finding its body wait for flush().
void BulletWorld::addCollider(Collider& collider) {
  BulletScene& s = *scene_;
  auto proxy = std::make_unique<ColliderProxy>();
  proxy->scene = &s;
  proxy->collider = &collider;
  collider.proxy_ = proxy.get();
  s.colliders.push_back(std::move(proxy));
  s.structureDirty = true;
}

void BulletWorld::removeCollider(Collider& collider) {
  BulletScene& s = *scene_;
  ColliderProxy* c = collider.proxy_;
  if (!c) return;
  s.unplace(*c);
  // The body's compound still refers to this shape until the next flush() rebuilds it, so the
  // shape has to outlive this call.
  s.retireShape(*c);
  collider.proxy_ = nullptr;
  auto it = std::find_if(s.colliders.begin(), s.colliders.end(), [&](const auto& p) { return p.get() == c; });
  if (it != s.colliders.end()) s.colliders.erase(it);
  s.structureDirty = true;
}

void BulletWorld::colliderChanged(Collider& collider) {
  if (ColliderProxy* c = collider.proxy_) {
    c->shapeDirty = true;
    scene_->structureDirty = true;
  }
}

void BulletWorld::addBody(Rigidbody& rb) {
  BulletScene& s = *scene_;
  auto b = std::make_unique<BodyProxy>();
  b->rb = &rb;
  rb.position_ = transformOf(rb).position();
  rb.rotation_ = transformOf(rb).rotation();
  b->seenVersion = transformOf(rb).worldVersion();
  // There is no motion state: poses are copied by hand in pushPose() and step(). Mass and shape
  // are provisional until the first flush().
  btRigidBody::btRigidBodyConstructionInfo info(std::max(rb.mass_, kMinMass), nullptr, &s.emptyShape);
  b->body = std::make_unique<btRigidBody>(info);
  b->body->setUserPointer(b.get());
  b->body->setUserIndex(kBodyObject);
  b->body->setLinearVelocity(toBt(rb.velocity_));
  b->body->setAngularVelocity(toBt(rb.angularVelocity_));
  rb.proxy_ = b.get();
  // This flag makes the next flush() configure the body and add it to the world.
  rb.settingsDirty_ = true;
  rb.massStale_ = true;
  rb.sleeping_ = false;
  // Raw pointers to the proxy are stored before this line, because the move leaves b empty.
  s.bodies.push_back(std::move(b));
  // Colliders below may now have a nearer body than before.
  s.markOwnersBelow(rb);
  s.structureDirty = true;
}

void BulletWorld::removeBody(Rigidbody& rb) {
  BulletScene& s = *scene_;
  BodyProxy* b = rb.proxy_;
  if (!b) return;
  s.removeBodyFromWorld(*b);
  // unplace() would erase from the list being walked, so the proxies are reset by hand. The next
  // flush() hands them to a body further up or makes them static.
  for (ColliderProxy* c : b->parts) {
    c->ownerDirty = true;
    c->placed = false;
    c->childIndex = -1;
    c->owner = nullptr;
  }
  for (ColliderProxy* c : b->followers) {
    if (c->object) {
      s.world->removeCollisionObject(c->object.get());
      c->object.reset();
    }
    c->ownerDirty = true;
    c->placed = false;
    c->owner = nullptr;
  }
  if (b->compound) s.retiredShapes.push_back(std::move(b->compound));
  // Cleared so that findOwner() passes over this body from now on.
  rb.proxy_ = nullptr;
  auto it = std::find_if(s.bodies.begin(), s.bodies.end(), [&](const auto& p) { return p.get() == b; });
  if (it != s.bodies.end()) s.bodies.erase(it);
  s.structureDirty = true;
}

void BulletWorld::flush() { scene_->flush(); }

bool BulletWorld::structurePending() const { return scene_->structureDirty; }

void BulletWorld::syncTransforms() {
  BulletScene& s = *scene_;
  // Brings the part, follower and static lists up to date before they are walked; the flush at the
  // end applies what is found here.
  s.flush();
  for (auto& owned : s.bodies) {
    BodyProxy& b = *owned;
    Rigidbody& rb = *b.rb;
    const Transform& t = transformOf(rb);
    // writeBack() stores the version after its own writes, so a difference here means that
    // something else moved the transform.
    if (t.worldVersion() != b.seenVersion) {
      b.seenVersion = t.worldVersion();
      if (rb.isKinematic_) {
        // A moved kinematic body gets a target and covers the distance during the next step, so it
        // gains a velocity. A dynamic body is teleported below.
        rb.hasKinematicTarget_ = true;
        rb.kinematicTargetPosition_ = t.position();
        rb.kinematicTargetRotation_ = t.rotation();
      } else {
        rb.position_ = t.position();
        rb.rotation_ = t.rotation();
        rb.poseDirty_ = true;
        rb.driven_ = true;
      }
    }
    bool partsMoved = false;
    const btTransform pivotInverse = s.pivotFromTransform(b).inverse();
    // Returns true just when the collider's offset within the body changed. A new owner or scale
    // is flagged for flush() instead and returns false.
    auto refresh = [&](ColliderProxy& c) {
      const std::uint64_t version = transformOf(*c.collider).worldVersion();
      if (version == c.seenVersion) return false;
      c.seenVersion = version;
      if (s.findOwner(*c.collider) != &b) {
        c.ownerDirty = true;
        s.structureDirty = true;
        return false;
      }
      // Scale is part of the built shape, so a new scale needs a new shape. The limit is squared:
      // 1e-10 stands for a change of 0.00001.
      if ((s.currentScale(c) - c.scale).length2() > 1e-10f) {
        c.shapeDirty = true;
        s.structureDirty = true;
        return false;
      }
      const btTransform local = pivotInverse * s.shapeWorldFromTransform(c);
      // A collider that moved together with its body has a new version but the same offset.
      if (nearlyEqual(local, c.local)) return false;
      c.local = local;
      return true;
    };
    // |= does not short-circuit, so refresh() runs for every part even after one has moved.
    for (ColliderProxy* p : b.parts) partsMoved |= refresh(*p);
    bool followersMoved = false;
    for (ColliderProxy* f : b.followers) followersMoved |= refresh(*f);
    if (partsMoved) {
      // A moved part shifts the computed centre of mass and inertia as well as its own offset.
      s.markCompound(b);
      rb.driven_ = true;
    }
    if (followersMoved) s.updateFollowers(b);
  }
  // Problems are just flagged in this loop, because placing a collider anew would change the list
  // being walked.
  for (ColliderProxy* staticProxy : s.statics) {
    ColliderProxy& c = *staticProxy;
    const Transform& t = transformOf(*c.collider);
    if (t.worldVersion() == c.seenVersion) continue;
    c.seenVersion = t.worldVersion();
    if (s.findOwner(*c.collider)) {
      c.ownerDirty = true;
      s.structureDirty = true;
      continue;
    }
    if ((s.currentScale(c) - c.scale).length2() > 1e-10f) {
      c.shapeDirty = true;
      s.structureDirty = true;
      continue;
    }
    // Must come before the move, so that bodies resting on the old place are found.
    if (!c.collider->isTrigger()) s.wakeAround(*c.object);
    c.object->setWorldTransform(s.shapeWorldFromTransform(c));
    // Static objects are asleep and the world refreshes awake objects alone, so the box is updated
    // by hand.
    s.world->updateSingleAabb(c.object.get());
  }
  s.flush();
}

// Copies Rigidbody state into Bullet, runs one step and copies the result back. Scene transforms
// stay untouched until writeBack().
void BulletWorld::step(float dt) {
  BulletScene& s = *scene_;
  s.flush();
  for (auto& owned : s.bodies) {
    BodyProxy& b = *owned;
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    b.movedThisStep = false;
    if (rb.isKinematic_) {
      rb.clearPending();
      Vector3 velocity, angular;
      // Without a target, or with a zero dt, the body stands still and reports no velocity.
      if (rb.hasKinematicTarget_ && dt > 0) {
        rb.hasKinematicTarget_ = false;
        // Moving 0.1 units in a step of 0.02 s gives 5 units/s.
        velocity = (rb.kinematicTargetPosition_ - rb.position_) / dt;
        float degrees = 0;
        Vector3 axis;
        (rb.kinematicTargetRotation_ * rb.rotation_.inverse()).toAngleAxis(degrees, axis);
        // Takes the shorter way round: 270 degrees becomes -90.
        if (degrees > 180.0f) degrees -= 360.0f;
        angular = axis * (degrees * math::kDeg2Rad / dt);
        rb.position_ = rb.kinematicTargetPosition_;
        rb.rotation_ = rb.kinematicTargetRotation_.normalized();
        s.pushPose(b);
        b.movedThisStep = true;
      }
      rb.velocity_ = velocity;
      rb.angularVelocity_ = angular;
      body.setLinearVelocity(toBt(velocity));
      body.setAngularVelocity(toBt(angular));
      b.preStepVelocity = toBt(velocity);
      continue;
    }
    // Drops the velocity and clears driven_, so the request to sleep wins over an earlier reason
    // to stay awake.
    if (rb.sleepRequested_) {
      rb.sleepRequested_ = false;
      rb.driven_ = false;
      rb.velocity_ = Vector3();
      rb.angularVelocity_ = Vector3();
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.setActivationState(ISLAND_SLEEPING);
      rb.sleeping_ = true;
      b.preStepVelocity = btVector3(0, 0, 0);
      continue;
    }
    rb.integratePending(dt);
    if (rb.poseDirty_) s.pushPose(b);
    // The Rigidbody holds the valid velocity between steps, so it overwrites Bullet's before each
    // one.
    body.setLinearVelocity(toBt(rb.velocity_));
    body.setAngularVelocity(toBt(rb.angularVelocity_));
    if (rb.driven_) body.activate(true);
    rb.driven_ = false;
    // Kept for contact reports, since the solver changes the velocity before they are read.
    b.preStepVelocity = toBt(rb.velocity_);
    b.movedThisStep = body.isActive();
  }
  // Zero substeps makes Bullet advance by exactly dt in one go, without its fixed-step accumulator
  // and interpolation.
  s.world->stepSimulation(dt, 0);
  for (auto& owned : s.bodies) {
    BodyProxy& b = *owned;
    Rigidbody& rb = *b.rb;
    if (rb.isKinematic_) continue;
    btRigidBody& body = *b.body;
    rb.sleeping_ = body.getActivationState() == ISLAND_SLEEPING;
    // A body woken during the step by another one moved as well.
    b.movedThisStep = b.movedThisStep || body.isActive();
    if (!b.movedThisStep) continue;
    // Undoes the centre offset: with comFrame at (0,1,0), no rotation and the centre at (5,3,0),
    // the pivot is (5,2,0).
    const btTransform pivot = body.getCenterOfMassTransform() * b.comFrame.inverse();
    rb.position_ = translationOf(pivot);
    rb.rotation_ = rotationOf(pivot);
    rb.velocity_ = toEng(body.getLinearVelocity());
    btVector3 angular = body.getAngularVelocity();
    const btScalar limit = std::max(0.0f, rb.maxAngularVelocity_);
    // The strict comparison keeps a zero vector out of the division. With a limit of 7, a spin of
    // (0,14,0) becomes (0,7,0), and Bullet gets the clamped value too.
    if (angular.length2() > limit * limit) {
      angular *= limit / angular.length();
      body.setAngularVelocity(angular);
    }
    rb.angularVelocity_ = toEng(angular);
    s.updateFollowers(b);
  }
}

void BulletWorld::writeBack() {
  BulletScene& s = *scene_;
  std::vector<BodyProxy*> moved;
  for (auto& b : s.bodies)
    if (b->movedThisStep) moved.push_back(b.get());
  if (moved.size() > 1) {
    // A parent's write moves its children; children written after it keep their own poses.
    std::vector<std::pair<int, BodyProxy*>> ordered;
    ordered.reserve(moved.size());
    for (BodyProxy* b : moved) ordered.emplace_back(depthOf(transformOf(*b->rb)), b);
    // Stable, so bodies of equal depth keep their order in the scene.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (std::size_t i = 0; i < ordered.size(); ++i) moved[i] = ordered[i].second;
  }
  for (BodyProxy* b : moved) transformOf(*b->rb).setPositionAndRotation(b->rb->position_, b->rb->rotation_);
  for (BodyProxy* b : moved) {
    // Storing the versions after the writes keeps syncTransforms() from taking simulation results
    // for edits.
    b->seenVersion = transformOf(*b->rb).worldVersion();
    for (ColliderProxy* p : b->parts) p->seenVersion = transformOf(*p->collider).worldVersion();
    for (ColliderProxy* f : b->followers) f->seenVersion = transformOf(*f->collider).worldVersion();
  }
}

// Builds one report per pair of colliders. The collider with the lower instance id is a, so the
// order does not depend on which object Bullet put first.
void BulletWorld::collectContacts(std::vector<ContactReport>& out) {
  BulletScene& s = *scene_;
  out.clear();
  btDispatcher& dispatcher = *s.dispatcher;
  const int manifolds = dispatcher.getNumManifolds();
  // Gives the speed before the impact; colliders without a body count as standing still.
  auto velocityOf = [&](const ColliderProxy& c) { return c.owner ? toEng(c.owner->preStepVelocity) : Vector3(); };
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const int count = manifold->getNumContacts();
    if (count == 0) continue;
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    const bool trigger = !(o0->hasContactResponse() && o1->hasContactResponse());
    // Triggers need real overlap, solids just closeness: at a distance of 0.005 a solid pair is
    // reported without any impulse and a trigger pair is not.
    const btScalar threshold = trigger ? 0.0f : kContactOffset;
    for (int i = 0; i < count; ++i) {
      const btManifoldPoint& p = manifold->getContactPoint(i);
      // A point found just short of the surface that the solver still had to stop (a fast body
      // against a triangle surface) is this step's impact, though it ends the step apart.
      if (p.getDistance() >= threshold && !(p.getAppliedImpulse() > 0)) continue;
      ColliderProxy* c0 = s.resolve(o0, p.m_index0);
      ColliderProxy* c1 = s.resolve(o1, p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool swap = c1->collider->instanceId() < c0->collider->instanceId();
      ColliderProxy* a = swap ? c1 : c0;
      ColliderProxy* b = swap ? c0 : c1;
      // One manifold can mix points of several child pairs, so each point looks up its own report.
      auto it = std::find_if(out.begin(), out.end(),
                             [&](const ContactReport& r) { return r.a == a->collider && r.b == b->collider; });
      if (it == out.end()) {
        ContactReport report;
        report.a = a->collider;
        report.b = b->collider;
        report.trigger = trigger;
        report.velocityA = velocityOf(*a);
        report.velocityB = velocityOf(*b);
        out.push_back(std::move(report));
        // push_back() can move the storage, so the iterator is taken afresh.
        it = out.end() - 1;
      }
      // Bullet's normal points from body 1 toward body 0.
      const btVector3 towardA = swap ? -p.m_normalWorldOnB : p.m_normalWorldOnB;
      // Normal and friction parts add up to the impulse on body 0. Body 1 receives the opposite,
      // hence the sign flip when a is body 1.
      const btVector3 impulse0 = p.m_normalWorldOnB * p.m_appliedImpulse +
                                 p.m_lateralFrictionDir1 * p.m_appliedImpulseLateral1 +
                                 p.m_lateralFrictionDir2 * p.m_appliedImpulseLateral2;
      it->impulseOnA += toEng(swap ? -impulse0 : impulse0);
      ContactPoint point;
      // The two surface points differ by the separation, so their midpoint is reported.
      point.point = toEng((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
      point.normal = toEng(towardA);
      point.separation = p.getDistance();
      point.thisCollider = a->collider;
      point.otherCollider = b->collider;
      it->points.push_back(point);
    }
  }
}

Rigidbody* BulletWorld::attachedBody(const Collider& collider) {
  // The owner is settled in flush(), so without this call a collider that was just added or moved
  // to another parent could name the wrong body.
  scene_->flush();
  const ColliderProxy* c = collider.proxy_;
  return c && c->owner ? c->owner->rb : nullptr;
}

}  // namespace eng
