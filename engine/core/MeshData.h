#pragma once
// Geometry shared by the renderer (Mesh) and the physics (mesh colliders): vertex streams and one index
// list per sub-mesh (triangles, three indices each). Plain data, no GPU state.

#include <cstdint>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace eng {

struct MeshData {
  std::vector<Vector3> positions;  // object space, world units
  std::vector<Vector3> normals;    // empty, or one per position
  std::vector<Vector4> tangents;   // empty, or one per position (w = handedness)
  std::vector<Vector2> uv;         // empty, or one per position
  std::vector<Vector2> uv2;        // empty, or one per position
  std::vector<Color> colors;       // empty, or one per position
  std::vector<std::vector<std::uint32_t>> subMeshes;  // triangle lists into the vertex streams

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const;
  // Bounds of the positions (zero-size at the origin when empty).
  Bounds computeBounds() const;
  // Smooth normals from the triangles (area weighted).
  void recalculateNormals();
  // True when every stream has the vertex count (or is empty) and every index is in range.
  bool isValid() const;
};

}  // namespace eng
