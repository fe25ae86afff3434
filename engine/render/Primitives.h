#pragma once
// Meshes built in code for scenes, tests and tools. Every mesh has normals, uv and one sub-mesh;
// sizes are in world units and each mesh is centred on its origin.

#include <functional>
#include <memory>

#include "engine/render/Mesh.h"

namespace eng {

class Primitives {
 public:
  // A cube of edge `size`, 24 vertices (flat faces), uv 0..1 on every face.
  static std::shared_ptr<Mesh> cube(float size = 1.0f);
  // A square in the x-y plane facing -z (towards a default camera looking along +z).
  static std::shared_ptr<Mesh> quad(float size = 1.0f);
  // A square in the x-z plane facing up, split into `segments` × `segments` cells.
  static std::shared_ptr<Mesh> plane(float size = 10.0f, int segments = 10);
  // A UV sphere of the given radius.
  static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  // A grid of resolution × resolution vertices spanning sizeX × sizeZ in the x-z plane (centred),
  // with height(ix, iz) as y; uv 0..1 across the grid. The index list is 32-bit.
  static std::shared_ptr<Mesh> heightfield(int resolution, float sizeX, float sizeZ,
                                           const std::function<float(int ix, int iz)>& height);
};

}  // namespace eng
