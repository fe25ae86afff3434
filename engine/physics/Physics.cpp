/*
 * Forwards static calls to the physics world of the running engine, which is looked up on each
 * call and never cached here. Queries given a layer mask and a trigger choice pack them into a
 * QueryFilter first; the world then normalizes the direction and settles UseGlobal. Settings are
 * stored in the world too, so they belong to one engine and not to the whole process.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {

// Sets just these two fields; whatever else a QueryFilter holds keeps its default.
QueryFilter makeFilter(int layerMask, QueryTriggerInteraction triggers) {
  QueryFilter filter;
  filter.layerMask = layerMask;
  filter.triggers = triggers;
  return filter;
}

}  // namespace

bool Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return PhysicsWorld::current().raycast(origin, direction, maxDistance, makeFilter(layerMask, triggers));
}

bool Physics::raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  // The world takes the hit as an optional pointer, so the overload without one simply leaves it
  // out.
  return PhysicsWorld::current().raycast(origin, direction, maxDistance, makeFilter(layerMask, triggers), &hit);
}

bool Physics::raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      const QueryFilter& filter) {
  // The caller's filter goes through unchanged, without the default layer mask of the other
  // overloads.
  return PhysicsWorld::current().raycast(origin, direction, maxDistance, filter, &hit);
}

std::vector<RaycastHit> Physics::raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::current().raycastAll(origin, direction, maxDistance, makeFilter(layerMask, triggers));
}

bool Physics::sphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::current().sphereCast(origin, radius, direction, maxDistance, makeFilter(layerMask, triggers),
                                            &hit);
}

std::vector<Collider*> Physics::overlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  // The result holds plain pointers, which do not keep the colliders alive.
  return PhysicsWorld::current().overlapSphere(center, radius, makeFilter(layerMask, triggers));
}

Vector3 Physics::gravity() { return PhysicsWorld::current().gravity(); }
void Physics::setGravity(const Vector3& gravity) { PhysicsWorld::current().setGravity(gravity); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::current().queriesHitTriggers; }
// The setting is read while a query runs, so a change applies from the next query on, and only to
// those that say UseGlobal.
void Physics::setQueriesHitTriggers(bool hit) { PhysicsWorld::current().queriesHitTriggers = hit; }
void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld::current().ignoreLayerCollision(a, b, ignore);
}
bool Physics::getIgnoreLayerCollision(int a, int b) { return PhysicsWorld::current().getIgnoreLayerCollision(a, b); }
void Physics::setLayerName(int layer, std::string name) {
  PhysicsWorld::current().setLayerName(layer, std::move(name));
}
void Physics::syncTransforms() { PhysicsWorld::current().syncTransforms(); }

}  // namespace eng
