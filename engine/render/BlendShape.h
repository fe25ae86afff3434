#pragma once
// One blend shape of a mesh: a named set of per-vertex offsets that a skinned renderer adds, scaled by
// its weight (0..100), to the base positions and normals.

#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace eng {

struct BlendShape {
  std::string name;
  std::vector<Vector3> deltaVertices;  // object space, world units, one per vertex of the mesh
  std::vector<Vector3> deltaNormals;   // empty, or one per vertex
};

}  // namespace eng
