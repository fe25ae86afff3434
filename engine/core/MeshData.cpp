/*
 * Derives triangle counts, bounds and smooth normals from the vertex and index streams, and checks
 * that the streams agree with each other. Nothing is cached or updated automatically, so normals
 * have to be recalculated after positions or indices change.
 */
#include "engine/core/MeshData.h"

namespace eng {

std::size_t MeshData::triangleCount() const {
  std::size_t n = 0;
  for (const auto& s : subMeshes) n += s.size() / 3;
  return n;
}

Bounds MeshData::computeBounds() const {
  if (positions.empty()) return Bounds(Vector3::zero(), Vector3::zero());
  Vector3 lo = positions.front(), hi = positions.front();
  for (const Vector3& p : positions) {
    lo = Vector3::min(lo, p);
    hi = Vector3::max(hi, p);
  }
  return Bounds::fromMinMax(lo, hi);
}

void MeshData::recalculateNormals() {
  normals.assign(positions.size(), Vector3::zero());
  for (const auto& s : subMeshes) {
    // Requiring i + 2 to be in range drops a trailing partial triangle: 7 indices give triangles
    // at 0 and 3.
    for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
      const std::uint32_t a = s[i], b = s[i + 1], c = s[i + 2];
      if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
      // Clockwise winding seen from the front in our left-handed frame gives an outward normal.
      Vector3 n = Vector3::cross(positions[b] - positions[a], positions[c] - positions[a]);
      // The cross product stays unnormalised because its length is twice the triangle's area,
      // which gives larger faces more weight.
      normals[a] += n;
      normals[b] += n;
      normals[c] += n;
    }
  }
  for (Vector3& n : normals) n = n.normalized();
}

bool MeshData::isValid() const {
  const std::size_t n = positions.size();
  auto ok = [n](std::size_t size) { return size == 0 || size == n; };
  if (!ok(normals.size()) || !ok(tangents.size()) || !ok(uv.size()) || !ok(uv2.size()) || !ok(colors.size()))
    return false;
  for (const auto& s : subMeshes) {
    if (s.size() % 3 != 0) return false;
    for (std::uint32_t i : s)
      if (i >= n) return false;
  }
  return true;
}

}  // namespace eng
