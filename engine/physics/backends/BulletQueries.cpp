// Ray casts, sphere casts and overlap tests against the Bullet world.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/backends/BulletScene.h"
#include "engine/physics/backends/BulletWorld.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// Beyond this no cast reaches, infinite or not (world units).
constexpr btScalar kMaxCastLength = 1e7f;
// A sphere cast hit this early along the cast means the sphere started overlapping it.
constexpr btScalar kStartOverlapFraction = 1e-6f;

// Which colliders a query may report.
class Acceptor {
 public:
  explicit Acceptor(const QueryOptions& options) : options_(options) {}

  // Coarse test on a whole Bullet object, before its shapes are tested. A body passes when any of
  // its parts' layers is in the mask, because `layers` is their union; the collectors then call
  // collider() for the part actually hit, which settles layer and trigger for that part.
  bool object(const btCollisionObject* o) const {
    if (o->getUserIndex() == kColliderObject) return collider(static_cast<const ColliderProxy*>(o->getUserPointer()));
    if (o->getUserIndex() != kBodyObject) return false;
    const auto* b = static_cast<const BodyProxy*>(o->getUserPointer());
    if (options_.filter.ignoreBody && b->rb == options_.filter.ignoreBody) return false;
    return (b->layers & static_cast<std::uint32_t>(options_.filter.layerMask)) != 0;
  }

  // Null counts as a rejected hit, so the collectors can pass on what resolve() returns without
  // checking it.
  bool collider(const ColliderProxy* c) const {
    if (!c || !c->collider) return false;
    const Collider& col = *c->collider;
    if (&col == options_.filter.ignoreCollider) return false;
    if (options_.filter.ignoreBody && c->owner && c->owner->rb == options_.filter.ignoreBody) return false;
    if (col.isTrigger() && !options_.hitTriggers) return false;
    return LayerMask(options_.filter.layerMask).contains(col.gameObject().layer());
  }

 private:
  const QueryOptions& options_;
};

struct RawHit {
  ColliderProxy* collider = nullptr;
  btScalar fraction = 1;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};
  bool hasPoint = false;  // sweeps report where they touched; rays lie on the line
  int part = -1;
  int triangle = -1;
};

// Collects ray hits. In nearest mode each accepted hit replaces the last and shortens the ray to
// its fraction, so later hits can only be closer. In `all` mode the ray keeps its full length and
// the accepted hits pile up unsorted.
class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const BulletScene& scene, const QueryOptions& options, bool all)
      : scene_(scene), accept_(options), all_(all) {
    if (!options.hitBackfaces) m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return accept_.object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Bullet uses m_triangleIndex for two things: the triangle in a mesh and the child number in a
    // compound. resolve() needs the child number to find a body's collider.
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderProxy* c = scene_.resolve(r.m_collisionObject, index);
    // Returning the unchanged fraction leaves the ray as long as it was, so a rejected collider
    // does not hide one behind it.
    if (!accept_.collider(c)) return m_closestHitFraction;
    RawHit hit;
    hit.collider = c;
    hit.fraction = r.m_hitFraction;
    hit.normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Only concave shapes have a real triangle here; for a child of a compound the field holds the
    // child number, which must not be taken for a triangle.
    if (c->concave && r.m_localShapeInfo) {
      hit.part = r.m_localShapeInfo->m_shapePart;
      hit.triangle = r.m_localShapeInfo->m_triangleIndex;
    }
    m_collisionObject = r.m_collisionObject;
    if (all_) {
      hits.push_back(hit);
      return m_closestHitFraction;
    }
    hits.assign(1, hit);
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }

  std::vector<RawHit> hits;

 private:
  const BulletScene& scene_;
  Acceptor accept_;
  bool all_;
};

class SweepCollector : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(const BulletScene& scene, const QueryOptions& options) : scene_(scene), accept_(options) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return accept_.object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // A collider that the shape overlaps at the start is skipped without shortening the sweep, so
    // the cast can still find something further on. On a 10-unit cast the limit is 0.00001 units
    // of travel.
    if (r.m_hitFraction <= kStartOverlapFraction) return m_closestHitFraction;
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderProxy* c = scene_.resolve(r.m_hitCollisionObject, index);
    if (!accept_.collider(c)) return m_closestHitFraction;
    hit.collider = c;
    hit.fraction = r.m_hitFraction;
    hit.normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hit.point = r.m_hitPointLocal;
    hit.hasPoint = true;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }

  RawHit hit;

 private:
  const BulletScene& scene_;
  Acceptor accept_;
};

// Gathers the distinct colliders that touch the probe. The 0 returned from addSingleResult has no
// effect, since Bullet's contact test ignores it.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const BulletScene& scene, const QueryOptions& options, const btCollisionObject& probe)
      : scene_(scene), accept_(options), probe_(probe) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return o != &probe_ && accept_.object(o);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet also reports pairs that are near but still apart; a positive distance is a gap.
    if (cp.getDistance() > 0) return 0;
    const bool probeFirst = w0->getCollisionObject() == &probe_;
    ColliderProxy* c = probeFirst ? scene_.resolve(w1->getCollisionObject(), index1)
                                  : scene_.resolve(w0->getCollisionObject(), index0);
    if (!accept_.collider(c)) return 0;
    // One collider can give several contact points, for example a mesh touched on several
    // triangles, but is listed once.
    if (std::find(found.begin(), found.end(), c->collider) == found.end()) found.push_back(c->collider);
    return 0;
  }

  std::vector<Collider*> found;

 private:
  const BulletScene& scene_;
  Acceptor accept_;
  const btCollisionObject& probe_;
};

// Turns a raw hit into the engine's result; raw.collider must not be null. A ray's point is
// interpolated on the segment, a sweep brings its own. The distance is the fraction times the cast
// length: 0.25 of 20 gives 5. For a sphere that is how far its centre travelled, not how far away
// the touched point is.
RaycastHit finish(const BulletScene& scene, const RawHit& raw, const btVector3& from, const btVector3& to,
                  btScalar length) {
  RaycastHit hit;
  const btVector3 point = raw.hasPoint ? raw.point : from.lerp(to, raw.fraction);
  hit.point = toEng(point);
  const btScalar n = raw.normal.length();
  hit.normal = n > 0 ? toEng(raw.normal / n) : Vector3();
  hit.distance = raw.fraction * length;
  hit.collider = raw.collider->collider;
  hit.rigidbody = raw.collider->owner ? raw.collider->owner->rb : nullptr;
  if (raw.collider->mesh && raw.part >= 0) scene.fillTriangleHit(*raw.collider, raw.part, raw.triangle, hit);
  return hit;
}

}  // namespace

// Gives the length to cast, or 0 when there is nothing to reach. A finite distance below the cap
// is used as it is; otherwise the ray ends where it leaves the padded box around everything in the
// broadphase, which keeps the segment short and its hit fractions precise.
btScalar BulletScene::castLength(const btVector3& origin, const btVector3& direction, float distance) const {
  if (!(distance > 0)) return 0;
  if (std::isfinite(distance) && distance < kMaxCastLength) return distance;
  // Unbounded: as far as the ray stays inside the space anything occupies.
  btVector3 lo, hi;
  broadphase->getBroadphaseAabb(lo, hi);
  const btVector3 pad(1, 1, 1);
  lo -= pad;
  hi += pad;
  btScalar exit = kMaxCastLength;
  for (int axis = 0; axis < 3; ++axis) {
    const btScalar d = direction[axis];
    if (std::fabs(d) < 1e-12f) continue;
    // The face the ray moves towards on this axis; the nearest exit ends the ray. From (0, 0, 0)
    // along (0.6, 0.8, 0) with upper bounds 60 and 40 the exits are at 100 and 50, so the length
    // is 50.
    const btScalar bound = d > 0 ? hi[axis] : lo[axis];
    exit = std::min(exit, (bound - origin[axis]) / d);
  }
  // The exit is negative when the origin has already passed the box in the ray's direction; the
  // clamp makes that 0, which the callers treat as a miss.
  return std::clamp(exit, btScalar(0), kMaxCastLength);
}

// Adds triangle index, barycentric weights and texture coordinate to a ray hit. hit.point must be
// filled in already and c.mesh must not be null; finish() sees to both. When a check fails, the
// fields stay as they were.
void BulletScene::fillTriangleHit(const ColliderProxy& c, int part, int triangle, RaycastHit& hit) const {
  if (part < 0 || static_cast<std::size_t>(part) >= c.partSubMesh.size() || !c.object) return;
  const MeshData& mesh = *c.mesh;
  // Sub-meshes without triangles are not given to Bullet, so a part number has to be translated to
  // its sub-mesh.
  const auto& indices = mesh.subMeshes[static_cast<std::size_t>(c.partSubMesh[static_cast<std::size_t>(part)])];
  const std::size_t first = static_cast<std::size_t>(triangle) * 3;
  if (triangle < 0 || first + 2 >= indices.size()) return;
  const std::uint32_t i0 = indices[first], i1 = indices[first + 1], i2 = indices[first + 2];
  // Barycentric weights are the same in mesh space and world space; work in mesh space.
  const btVector3 local = (c.object->getWorldTransform().inverse() * toBt(hit.point)) / c.scale;
  const btVector3 a = toBt(mesh.positions[i0]), b = toBt(mesh.positions[i1]), cc = toBt(mesh.positions[i2]);
  const btVector3 e0 = b - a, e1 = cc - a, ep = local - a;
  const btScalar d00 = e0.dot(e0), d01 = e0.dot(e1), d11 = e1.dot(e1), d20 = ep.dot(e0), d21 = ep.dot(e1);
  // The square of twice the triangle's area; near zero the triangle is a sliver and the weights
  // cannot be computed.
  const btScalar denominator = d00 * d11 - d01 * d01;
  if (std::fabs(denominator) < 1e-20f) return;
  // With corners (0, 0), (1, 0), (0, 1) and the hit at (0.25, 0.5), v is 0.25, w is 0.5 and u is
  // 0.25.
  const btScalar v = (d11 * d20 - d01 * d21) / denominator;
  const btScalar w = (d00 * d21 - d01 * d20) / denominator;
  const btScalar u = 1 - v - w;
  hit.triangleIndex = c.partFirstTriangle[static_cast<std::size_t>(part)] + triangle;
  hit.barycentricCoordinate = Vector3(u, v, w);
  if (mesh.uv.size() == mesh.positions.size()) {
    const Vector2 t0 = mesh.uv[i0], t1 = mesh.uv[i1], t2 = mesh.uv[i2];
    hit.textureCoord = Vector2(t0.x * u + t1.x * v + t2.x * w, t0.y * u + t1.y * v + t2.y * w);
  }
}

bool BulletWorld::raycast(const Vector3& origin, const Vector3& direction, float distance, const QueryOptions& options,
                          RaycastHit* hit) {
  BulletScene& s = *scene_;
  // Must come before castLength and rayTest: both read the Bullet world, and flush() brings it up
  // to date.
  s.flush();
  const btVector3 from = toBt(origin);
  const btScalar length = s.castLength(from, toBt(direction), distance);
  if (length <= 0) return false;
  const btVector3 to = from + toBt(direction) * length;
  RayCollector collector(s, options, false);
  s.world->rayTest(from, to, collector);
  if (collector.hits.empty()) return false;
  if (hit) *hit = finish(s, collector.hits.front(), from, to, length);
  return true;
}

void BulletWorld::raycastAll(const Vector3& origin, const Vector3& direction, float distance,
                             const QueryOptions& options, std::vector<RaycastHit>& out) {
  BulletScene& s = *scene_;
  s.flush();
  out.clear();
  const btVector3 from = toBt(origin);
  const btScalar length = s.castLength(from, toBt(direction), distance);
  if (length <= 0) return;
  const btVector3 to = from + toBt(direction) * length;
  // Each triangle the ray crosses is a separate hit, so one mesh can appear more than once in the
  // result. Hits arrive in the order Bullet visits them, hence the sort.
  RayCollector collector(s, options, true);
  s.world->rayTest(from, to, collector);
  std::sort(collector.hits.begin(), collector.hits.end(),
            [](const RawHit& a, const RawHit& b) { return a.fraction < b.fraction; });
  out.reserve(collector.hits.size());
  for (const RawHit& raw : collector.hits) out.push_back(finish(s, raw, from, to, length));
}

bool BulletWorld::sphereCast(const Vector3& origin, float radius, const Vector3& direction, float distance,
                             const QueryOptions& options, RaycastHit* hit) {
  BulletScene& s = *scene_;
  s.flush();
  const btVector3 from = toBt(origin);
  const btScalar length = s.castLength(from, toBt(direction), distance);
  if (length <= 0 || !(radius > 0)) return false;
  const btVector3 to = from + toBt(direction) * length;
  btSphereShape sphere(radius);
  SweepCollector collector(s, options);
  s.world->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                           btTransform(btQuaternion::getIdentity(), to), collector, 0);
  if (!collector.hit.collider) return false;
  if (hit) *hit = finish(s, collector.hit, from, to, length);
  return true;
}

void BulletWorld::overlapSphere(const Vector3& center, float radius, const QueryOptions& options,
                                std::vector<Collider*>& out) {
  BulletScene& s = *scene_;
  s.flush();
  out.clear();
  if (!(radius > 0)) return;
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
  OverlapCollector collector(s, options, probe);
  s.world->contactTest(&probe, collector);
  out = std::move(collector.found);
}

// Casts against this collider alone, so layers, trigger settings and other colliders in the way
// play no part. Returns false when the collider has no shape, or neither its own object nor a
// place in a body's compound.
bool BulletWorld::raycastCollider(const Collider& collider, const Vector3& origin, const Vector3& direction,
                                  float distance, RaycastHit& hit) {
  BulletScene& s = *scene_;
  s.flush();
  const ColliderProxy* c = collider.proxy_;
  if (!c || !c->shape || !(distance > 0)) return false;
  const btCollisionObject* object = c->object.get();
  btTransform shapeTransform;
  if (object) {
    shapeTransform = object->getWorldTransform();
  } else if (c->owner && c->childIndex >= 0 && c->owner->compound) {
    object = c->owner->body.get();
    shapeTransform = object->getWorldTransform() * c->owner->compound->getChildTransform(c->childIndex);
  } else {
    return false;
  }
  const btScalar length = std::min<btScalar>(distance, kMaxCastLength);
  const btVector3 from = toBt(origin);
  const btVector3 to = from + toBt(direction) * length;
  QueryOptions options;
  options.filter.layerMask = LayerMask::kEverything;
  options.hitTriggers = true;
  options.hitBackfaces = s.settings.queriesHitBackfaces;
  // The one collider: the collector's resolution maps every hit on this shape to it.
  struct Single : btCollisionWorld::RayResultCallback {
    explicit Single(bool backfaces) {
      if (!backfaces) m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      raw.fraction = r.m_hitFraction;
      raw.normal = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
      if (r.m_localShapeInfo) {
        raw.part = r.m_localShapeInfo->m_shapePart;
        raw.triangle = r.m_localShapeInfo->m_triangleIndex;
      }
      m_closestHitFraction = r.m_hitFraction;
      // hasHit() looks at this pointer, so without it every cast would count as a miss.
      m_collisionObject = r.m_collisionObject;
      return r.m_hitFraction;
    }
    RawHit raw;
    btMatrix3x3 basis;
  } single(options.hitBackfaces);
  // Has to be set before the cast, as the callback turns local normals with it. The body's own
  // basis would be wrong for a rotated child of a compound.
  single.basis = shapeTransform.getBasis();
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), const_cast<btCollisionObject*>(object),
                                  c->shape.get(), shapeTransform, single);
  if (!single.hasHit()) return false;
  single.raw.collider = const_cast<ColliderProxy*>(c);
  if (!c->concave) single.raw.part = -1;
  hit = finish(s, single.raw, from, to, length);
  return true;
}

// World box of the collider, once pending changes are applied. A collider with no place in the
// Bullet world gets a box of zero size at its object's position.
Bounds BulletWorld::bounds(const Collider& collider) {
  BulletScene& s = *scene_;
  s.flush();
  const ColliderProxy* c = collider.proxy_;
  btVector3 lo, hi;
  if (c && c->object) {
    c->object->getCollisionShape()->getAabb(c->object->getWorldTransform(), lo, hi);
  } else if (c && c->owner && c->childIndex >= 0 && c->owner->compound) {
    const btTransform t = c->owner->body->getWorldTransform() * c->owner->compound->getChildTransform(c->childIndex);
    c->shape->getAabb(t, lo, hi);
  } else {
    return Bounds(transformOf(collider).position(), Vector3());
  }
  return Bounds::fromMinMax(toEng(lo), toEng(hi));
}

}  // namespace eng
