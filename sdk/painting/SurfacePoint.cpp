/*
 * Turns a physics hit into what a brush needs. It rejects objects that cannot be painted, finds
 * the hit triangle's corners, mixes their texture coordinates by the barycentric weights, and
 * compares the triangle's area in texture and world space to get the brush scale.
 */
#include "sdk/painting/SurfacePoint.h"

#include <cmath>

#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "sdk/painting/PaintableMesh.h"

namespace sdk::painting {
namespace {

// Corners of triangle `index` counted over all sub-meshes, or false when out of range.
bool triangleCorners(const eng::MeshData& mesh, int index, std::uint32_t (&corners)[3]) {
  if (index < 0) return false;
  // Skips whole sub-meshes until the index falls inside one: with 10 and 5 triangles, index 12
  // leaves 2 in the second list, entries 6 to 8.
  std::size_t remaining = static_cast<std::size_t>(index);
  for (const auto& list : mesh.subMeshes) {
    const std::size_t count = list.size() / 3;
    if (remaining < count) {
      for (int k = 0; k < 3; ++k) corners[k] = list[remaining * 3 + static_cast<std::size_t>(k)];
      return true;
    }
    remaining -= count;
  }
  return false;
}

float triangleArea(const eng::Vector3& a, const eng::Vector3& b, const eng::Vector3& c) {
  return 0.5f * eng::Vector3::cross(b - a, c - a).magnitude();
}

}  // namespace

std::optional<SurfacePoint> SurfacePoint::fromHit(const eng::RaycastHit& hit) {
  const auto* collider = dynamic_cast<const eng::MeshCollider*>(hit.collider);
  if (!collider || collider->convex() || !collider->sharedMesh()) return std::nullopt;
  const eng::GameObject& object = collider->gameObject();
  if (!object.getComponent<PaintableMesh>()) return std::nullopt;
  SurfacePoint point;
  point.targets = object.getComponents<PaintableTexture>();
  if (point.targets.empty()) return std::nullopt;

  const eng::MeshData& mesh = *collider->sharedMesh();
  std::uint32_t corners[3];
  // The corners index uv as well as positions, so a mesh without one coordinate per vertex is
  // turned down before any lookup.
  if (!triangleCorners(mesh, hit.triangleIndex, corners) || mesh.uv.size() != mesh.positions.size())
    return std::nullopt;
  const eng::Vector3& w = hit.barycentricCoordinate;
  const eng::Vector2 uv[3] = {mesh.uv[corners[0]], mesh.uv[corners[1]], mesh.uv[corners[2]]};
  point.uv = uv[0] * w.x + uv[1] * w.y + uv[2] * w.z;

  const eng::Transform& frame = object.transform();
  // Corners are taken to world space first, so the object's scale counts in the brush size.
  const float worldArea = triangleArea(frame.transformPoint(mesh.positions[corners[0]]),
                                       frame.transformPoint(mesh.positions[corners[1]]),
                                       frame.transformPoint(mesh.positions[corners[2]]));
  const float uvArea = triangleArea({uv[0].x, uv[0].y, 0}, {uv[1].x, uv[1].y, 0}, {uv[2].x, uv[2].y, 0});
  // Areas grow with the square of lengths, hence the root: 0.01 over 4 gives 0.05, so a radius of
  // 2 world units spans 0.1 of the texture. A triangle with next to no area keeps the default of
  // 1.
  if (worldArea > 1e-12f && uvArea > 1e-12f) point.uvPerWorldUnit = std::sqrt(uvArea / worldArea);
  return point;
}

}  // namespace sdk::painting
