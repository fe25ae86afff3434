// Bullet shapes from collider settings, and the mass distribution of a body's parts.

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/backends/BulletScene.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

static_assert(sizeof(Vector3) == 3 * sizeof(float), "mesh vertices are handed to Bullet as packed floats");

constexpr btScalar kMinExtent = 1e-4f;
// Convex margins stay well inside thin parts (a wing a few millimetres thick keeps its thickness).
constexpr btScalar kMaxConvexMargin = 0.01f;
constexpr btScalar kConcaveMargin = 0.002f;

btScalar convexMargin(btScalar smallestHalfExtent) {
  return std::clamp(0.1f * smallestHalfExtent, 1e-5f, kMaxConvexMargin);
}

btMatrix3x3 diagonal(btScalar x, btScalar y, btScalar z) { return btMatrix3x3(x, 0, 0, 0, y, 0, 0, 0, z); }

btMatrix3x3 outer(const btVector3& a, const btVector3& b) {
  return btMatrix3x3(a.x() * b.x(), a.x() * b.y(), a.x() * b.z(), a.y() * b.x(), a.y() * b.y(), a.y() * b.z(),
                     a.z() * b.x(), a.z() * b.y(), a.z() * b.z());
}

btMatrix3x3 fromRows(const btVector3& a, const btVector3& b, const btVector3& c) {
  return btMatrix3x3(a.x(), a.y(), a.z(), b.x(), b.y(), b.z(), c.x(), c.y(), c.z());
}

btMatrix3x3 scaled(const btMatrix3x3& m, btScalar s) { return fromRows(m[0] * s, m[1] * s, m[2] * s); }

btMatrix3x3 add(const btMatrix3x3& a, const btMatrix3x3& b) { return fromRows(a[0] + b[0], a[1] + b[1], a[2] + b[2]); }

// Inertia of a unit point mass at offset d about the origin (parallel axis term).
btMatrix3x3 pointInertia(const btVector3& d) {
  // |d|² times the identity minus d·dᵀ: for d = (0, 2, 0) the diagonal is (4, 0, 4), since a point
  // on the y axis has no inertia about it.
  return add(diagonal(d.length2(), d.length2(), d.length2()), scaled(outer(d, d), -1.0f));
}

// h holds half-extents, which is why the divisor is 3 and not the 12 used with full sizes. A unit
// cube has h = 0.5, volume 1 and 1/6 about each axis. The centroid keeps its default, the shape's
// origin.
MassShare boxMass(const btVector3& h) {
  MassShare m;
  m.volume = 8 * h.x() * h.y() * h.z();
  const btScalar x2 = h.x() * h.x(), y2 = h.y() * h.y(), z2 = h.z() * h.z();
  m.unitInertia = diagonal((y2 + z2) / 3, (x2 + z2) / 3, (x2 + y2) / 3);
  return m;
}

MassShare sphereMass(btScalar r) {
  MassShare m;
  m.volume = 4.0f / 3.0f * math::kPi * r * r * r;
  const btScalar i = 0.4f * r * r;
  m.unitInertia = diagonal(i, i, i);
  return m;
}

// A cylinder of length `cylinder` with hemispherical caps of radius r along `axis`.
MassShare capsuleMass(btScalar r, btScalar cylinder, int axis) {
  MassShare m;
  const btScalar vCyl = math::kPi * r * r * cylinder;
  const btScalar vCaps = 4.0f / 3.0f * math::kPi * r * r * r;
  m.volume = vCyl + vCaps;
  if (m.volume <= 0) return m;
  const btScalar wCyl = vCyl / m.volume, wCaps = vCaps / m.volume;
  // Cylinder and caps are weighted by their share of the volume. For r = 1 and cylinder = 2 the
  // shares are 0.6 and 0.4, giving 0.46 along the axis and 1.21 across it.
  const btScalar along = wCyl * 0.5f * r * r + wCaps * 0.4f * r * r;
  // A cap's centroid lies 3r/8 beyond the cylinder's end, so the caps bring a parallel axis term
  // (cylinder/2 + 3r/8)²; its r² part is already inside 0.4·r².
  const btScalar across = wCyl * (cylinder * cylinder / 12 + r * r / 4) +
                          wCaps * (0.4f * r * r + cylinder * cylinder / 4 + 0.375f * cylinder * r);
  btScalar d[3] = {across, across, across};
  d[axis] = along;
  m.unitInertia = diagonal(d[0], d[1], d[2]);
  return m;
}

// Volume, centroid and inertia of the closed hull, summed over tetrahedra from an inner point.
MassShare hullMass(const btConvexHullComputer& hull) {
  MassShare m;
  const int vertexCount = hull.vertices.size();
  if (vertexCount < 4) return m;
  // The average of the corners lies inside a convex hull, so the tetrahedra to the faces all have
  // the same sign and their volumes add up.
  btVector3 ref(0, 0, 0);
  for (int i = 0; i < vertexCount; ++i) ref += hull.vertices[i];
  ref /= static_cast<btScalar>(vertexCount);
  btScalar volume = 0;
  btVector3 moment(0, 0, 0);
  btMatrix3x3 covariance = diagonal(0, 0, 0);  // ∫ x xᵀ dV about ref
  for (int f = 0; f < hull.faces.size(); ++f) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
    const btVector3 a = hull.vertices[first->getSourceVertex()] - ref;
    const btConvexHullComputer::Edge* e = first->getNextEdgeOfFace();
    // Fans each face out from its first corner: a quad with corners 0, 1, 2, 3 gives triangles
    // 0-1-2 and 0-2-3, and the walk stops at the edge that returns to corner 0.
    while (e->getTargetVertex() != first->getSourceVertex()) {
      const btVector3 b = hull.vertices[e->getSourceVertex()] - ref;
      const btVector3 c = hull.vertices[e->getTargetVertex()] - ref;
      const btScalar v = a.dot(b.cross(c)) / 6;
      volume += v;
      const btVector3 sum = a + b + c;  // the fourth corner, ref, is the origin here
      moment += sum * (v / 4);
      // Exact second moment of a tetrahedron with one corner at the origin: v/20 times the sum of
      // the corners' outer products plus the outer product of their sum.
      covariance =
          add(covariance, scaled(add(add(add(outer(a, a), outer(b, b)), outer(c, c)), outer(sum, sum)), v / 20));
      e = e->getNextEdgeOfFace();
    }
  }
  if (std::fabs(volume) < 1e-12f) return m;
  if (volume < 0) {  // faces wound the other way round
    volume = -volume;
    moment = -moment;
    covariance = scaled(covariance, -1);
  }
  const btVector3 centroid = moment / volume;
  // About the centroid, per unit mass.
  btMatrix3x3 c = add(scaled(covariance, 1 / volume), scaled(outer(centroid, centroid), -1));
  const btScalar trace = c[0][0] + c[1][1] + c[2][2];
  m.volume = volume;
  m.centroid = ref + centroid;
  // Inertia from covariance: trace times identity minus the covariance, so each axis sums the
  // spread along the other two.
  m.unitInertia = add(diagonal(trace, trace, trace), scaled(c, -1));
  return m;
}

}  // namespace

// Terrain takes its size from its own data and ignores the transform's scale. For the other shapes
// the sign is dropped, so a mirrored object does not produce negative extents.
btVector3 BulletScene::currentScale(const ColliderProxy& c) const {
  if (c.collider->shapeKind() == ColliderShape::Terrain) return {1, 1, 1};
  return toBt(transformOf(*c.collider).lossyScale()).absolute();
}

// Box, sphere and capsule sit at their centre offset, carried through the transform. Mesh vertices
// are relative to the object already, so a mesh uses the pivot. Terrain ignores rotation and needs
// terrainCenter, so buildShape() has to have run first.
btTransform BulletScene::shapeWorldFromTransform(const ColliderProxy& c) const {
  const Transform& t = transformOf(*c.collider);
  switch (c.collider->shapeKind()) {
    case ColliderShape::Box:
      return toBt(t.transformPoint(static_cast<const BoxCollider&>(*c.collider).center()), t.rotation());
    case ColliderShape::Sphere:
      return toBt(t.transformPoint(static_cast<const SphereCollider&>(*c.collider).center()), t.rotation());
    case ColliderShape::Capsule:
      return toBt(t.transformPoint(static_cast<const CapsuleCollider&>(*c.collider).center()), t.rotation());
    case ColliderShape::Mesh: return toBt(t.position(), t.rotation());
    case ColliderShape::Terrain: return btTransform(btQuaternion::getIdentity(), toBt(t.position()) + c.terrainCenter);
  }
  return btTransform::getIdentity();
}

// Hands the old shapes over instead of destroying them, because a compound or object may still
// point at them. The moves leave c's pointers null, so a build that finds nothing usable ends with
// no shape.
void BulletScene::retireShape(ColliderProxy& c) {
  if (c.shape) retiredShapes.push_back(std::move(c.shape));
  if (c.meshShape) retiredShapes.push_back(std::move(c.meshShape));
  if (c.meshInterface) retiredMeshes.push_back(std::move(c.meshInterface));
}

// Rebuilds the shape, scale and mass share from the collider's present settings. These are reset
// first, so a case that breaks off early leaves a null shape and zero volume. Triangle meshes and
// terrain keep zero volume too, so they add no mass by volume.
void BulletScene::buildShape(ColliderProxy& c) {
  retireShape(c);
  c.scale = currentScale(c);
  c.concave = false;
  c.mass = MassShare{};
  c.mesh.reset();
  c.partSubMesh.clear();
  c.partFirstTriangle.clear();
  c.heights.clear();
  const btVector3& s = c.scale;
  const std::string& name = c.collider->gameObject().name();
  switch (c.collider->shapeKind()) {
    case ColliderShape::Box: {
      const auto& box = static_cast<const BoxCollider&>(*c.collider);
      btVector3 h = toBt(box.size()).absolute() * s * 0.5f;
      h.setMax(btVector3(kMinExtent, kMinExtent, kMinExtent));
      auto shape = std::make_unique<btBoxShape>(h);
      shape->setMargin(convexMargin(h[h.minAxis()]));
      c.shape = std::move(shape);
      c.mass = boxMass(h);
      break;
    }
    case ColliderShape::Sphere: {
      const auto& sphere = static_cast<const SphereCollider&>(*c.collider);
      // The sphere stays round, so the largest axis decides: radius 0.5 at scale (1, 2, 3) gives
      // 1.5.
      const btScalar r = std::max(std::fabs(sphere.radius()) * s[s.maxAxis()], kMinExtent);
      c.shape = std::make_unique<btSphereShape>(r);
      c.mass = sphereMass(r);
      break;
    }
    case ColliderShape::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(*c.collider);
      const int axis = capsule.direction();
      const btScalar across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
      const btScalar r = std::max(std::fabs(capsule.radius()) * across, kMinExtent);
      // The height includes both caps, while Bullet wants the cylinder alone. Along y with radius
      // 0.5, height 2 and scale (1, 3, 2), r is 1 and the cylinder is 6 − 2 = 4. A height below
      // the diameter leaves 0, which is a sphere.
      const btScalar cylinder = std::max(0.0f, std::fabs(capsule.height()) * s[axis] - 2 * r);
      if (axis == 0)
        c.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      else if (axis == 2)
        c.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      else
        c.shape = std::make_unique<btCapsuleShape>(r, cylinder);
      c.mass = capsuleMass(r, cylinder, axis);
      break;
    }
    case ColliderShape::Mesh: {
      const auto& meshCollider = static_cast<const MeshCollider&>(*c.collider);
      const std::shared_ptr<const MeshData>& mesh = meshCollider.sharedMesh();
      if (!mesh || !mesh->isValid() || mesh->triangleCount() == 0) {
        log::warning("MeshCollider on '" + name + "' has no usable triangles; it collides with nothing");
        break;
      }
      if (meshCollider.convex()) {
        std::vector<float> points;
        points.reserve(mesh->positions.size() * 3);
        for (const Vector3& p : mesh->positions) {
          points.push_back(p.x * s.x());
          points.push_back(p.y * s.y());
          points.push_back(p.z * s.z());
        }
        btConvexHullComputer hull;
        hull.compute(points.data(), 3 * static_cast<int>(sizeof(float)), static_cast<int>(mesh->positions.size()), 0,
                     0);
        const bool solid = hull.vertices.size() >= 4;
        std::unique_ptr<btConvexHullShape> shape;
        if (solid) {
          shape =
              std::make_unique<btConvexHullShape>(&hull.vertices[0].getX(), hull.vertices.size(), sizeof(btVector3));
        } else {
          shape = std::make_unique<btConvexHullShape>(points.data(), static_cast<int>(mesh->positions.size()),
                                                      3 * static_cast<int>(sizeof(float)));
        }
        btVector3 lo, hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 extent = (hi - lo) * 0.5f;
        shape->setMargin(convexMargin(std::max(extent[extent.minAxis()], kMinExtent)));
        c.shape = std::move(shape);
        if (solid) c.mass = hullMass(hull);
        break;
      }
      // Bullet reads vertices and indices in place, so the proxy shares ownership of the mesh to
      // keep them alive.
      c.mesh = mesh;
      c.concave = true;
      c.meshInterface = std::make_unique<btTriangleIndexVertexArray>();
      int firstTriangle = 0;
      for (std::size_t sub = 0; sub < mesh->subMeshes.size(); ++sub) {
        const std::vector<std::uint32_t>& indices = mesh->subMeshes[sub];
        const int triangles = static_cast<int>(indices.size() / 3);
        // Empty sub-meshes are passed over, and the two lists keep the way back: with 10, 0 and 5
        // triangles partSubMesh is {0, 2} and partFirstTriangle {0, 10}. fillTriangleHit() relies
        // on both.
        if (triangles > 0) {
          btIndexedMesh part;
          part.m_numTriangles = triangles;
          part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
          part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(std::uint32_t));
          part.m_numVertices = static_cast<int>(mesh->positions.size());
          part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh->positions[0].x);
          part.m_vertexStride = static_cast<int>(sizeof(Vector3));
          part.m_indexType = PHY_INTEGER;
          part.m_vertexType = PHY_FLOAT;
          c.meshInterface->addIndexedMesh(part, PHY_INTEGER);
          c.partSubMesh.push_back(static_cast<int>(sub));
          c.partFirstTriangle.push_back(firstTriangle);
        }
        firstTriangle += triangles;
      }
      auto bvh = std::make_unique<btBvhTriangleMeshShape>(c.meshInterface.get(), true, true);
      bvh->setMargin(kConcaveMargin);
      // Only a scale other than 1 needs the wrapper. It points at the unscaled mesh shape without
      // owning it, so that one is kept in meshShape.
      if ((s - btVector3(1, 1, 1)).length2() > 1e-10f) {
        auto scaledShape = std::make_unique<btScaledBvhTriangleMeshShape>(bvh.get(), s);
        scaledShape->setMargin(kConcaveMargin);
        c.meshShape = std::move(bvh);
        c.shape = std::move(scaledShape);
      } else {
        c.shape = std::move(bvh);
      }
      break;
    }
    case ColliderShape::Terrain: {
      const auto& terrainCollider = static_cast<const TerrainCollider&>(*c.collider);
      const std::shared_ptr<const Heightfield>& terrain = terrainCollider.terrainData();
      if (!terrain || !terrain->isValid()) {
        log::warning("TerrainCollider on '" + name + "' has no valid heightfield; it collides with nothing");
        break;
      }
      const int n = terrain->resolution;
      c.heights.resize(terrain->heights.size());
      btScalar lo = BT_LARGE_FLOAT, hi = -BT_LARGE_FLOAT;
      for (std::size_t i = 0; i < c.heights.size(); ++i) {
        c.heights[i] = terrain->heights[i] * terrain->size.y;
        lo = std::min(lo, c.heights[i]);
        hi = std::max(hi, c.heights[i]);
      }
      auto shape = std::make_unique<btHeightfieldTerrainShape>(n, n, c.heights.data(), lo, hi, 1, false);
      const btScalar cells = static_cast<btScalar>(n - 1);
      // n samples span n − 1 cells: 129 samples over 256 units are 2 units apart. Heights are in
      // world units already, hence the 1 on y.
      shape->setLocalScaling(btVector3(terrain->size.x / cells, 1, terrain->size.z / cells));
      shape->setMargin(kConcaveMargin);
      shape->buildAccelerator();
      // Bullet centres a heightfield on its own origin, in height as well, while the object's
      // position is the terrain's corner. For 256 × 256 units with heights from 0 to 30 the offset
      // is (128, 15, 128).
      c.terrainCenter = btVector3(terrain->size.x * 0.5f, (lo + hi) * 0.5f, terrain->size.z * 0.5f);
      c.shape = std::move(shape);
      c.concave = true;
      break;
    }
  }
  if (c.shape) c.shape->setUserPointer(&c);
}

// Fills in whichever of centre of mass and inertia is automatic, treating the parts as one body of
// uniform density. The parts' mass shares and `local` poses have to be current; the centre comes
// out in the pivot frame.
void BulletScene::computeMassProperties(BodyProxy& b) const {
  Rigidbody& rb = *b.rb;
  if (!rb.autoCenterOfMass_ && !rb.autoInertia_) return;
  const btScalar mass = std::max(rb.mass_, 1e-7f);
  btScalar volume = 0;
  for (const ColliderProxy* p : b.parts) volume += p->mass.volume;
  const bool byVolume = volume > 1e-12f;
  const btScalar equalShare = b.parts.empty() ? 0 : 1.0f / static_cast<btScalar>(b.parts.size());

  btVector3 com(0, 0, 0);
  for (const ColliderProxy* p : b.parts) {
    const btScalar w = byVolume ? p->mass.volume / volume : equalShare;
    com += (p->local * p->mass.centroid) * w;
  }
  btMatrix3x3 inertia = diagonal(0, 0, 0);
  for (const ColliderProxy* p : b.parts) {
    // By volume, a box of 3 and a sphere of 1 on an 8 kg body get 6 kg and 2 kg. Parts without any
    // volume between them share the mass equally, which avoids a division by zero.
    const btScalar m = mass * (byVolume ? p->mass.volume / volume : equalShare);
    const btMatrix3x3& r = p->local.getBasis();
    // Turns the part's inertia from its shape frame to the pivot frame's axes; only then can the
    // parts be summed.
    const btMatrix3x3 own = r * p->mass.unitInertia * r.transpose();
    const btVector3 d = p->local * p->mass.centroid - com;
    inertia = add(inertia, scaled(add(own, pointInertia(d)), m));
  }
  btMatrix3x3 axes = btMatrix3x3::getIdentity();
  btVector3 moments(mass, mass, mass);  // without solid parts: as a unit-radius body
  if (!b.parts.empty()) {
    // Leaves the principal moments on the diagonal and the rotation to their axes in `axes`, the
    // two forms the Rigidbody stores.
    inertia.diagonalize(axes, 1e-9f, 32);
    moments = btVector3(inertia[0][0], inertia[1][1], inertia[2][2]);
    // Holds each moment at a millionth of the largest or more, since a moment of zero has no
    // finite inverse.
    const btScalar floor = 1e-6f * std::max(moments[moments.maxAxis()], 1e-6f);
    moments.setMax(btVector3(floor, floor, floor));
  }
  if (rb.autoCenterOfMass_) rb.centerOfMass_ = toEng(com);
  if (rb.autoInertia_) {
    rb.inertia_ = toEng(moments);
    btQuaternion q;
    axes.getRotation(q);
    rb.inertiaRotation_ = toEng(q).normalized();
  }
}

}  // namespace eng
