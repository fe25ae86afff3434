/*
 * Builds meshes by filling a MeshData with positions, normals, uv and one list of triangle
 * indices, then moving it into a shared Mesh. Triangles are wound clockwise as seen from the side
 * that should show. The flat-sided shapes and the sphere write their normals directly, while the
 * height grid derives them from its finished triangles. The plane is a height grid whose heights
 * are all zero.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace eng {

std::shared_ptr<Mesh> Primitives::cube(float size) {
  const float h = size * 0.5f;
  MeshData d;
  // Each face: its outward normal and two in-plane axes (right, up) as seen from outside, so that
  // the corners (-r-u, -r+u, +r+u, +r-u) run clockwise from the front.
  struct Face {
    Vector3 normal, right, up;
  };
  const Face faces[] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
  };
  d.subMeshes.emplace_back();
  for (const Face& f : faces) {
    const auto base = static_cast<std::uint32_t>(d.positions.size());
    // With size 1, h is 0.5: the first face has its centre at (0, 0, -0.5) and its corners start
    // at (-0.5, -0.5, -0.5). Corners are not shared between faces, because each face needs its own
    // normal and uv.
    const Vector3 c = f.normal * h;
    const Vector3 corners[] = {c - f.right * h - f.up * h, c - f.right * h + f.up * h, c + f.right * h + f.up * h,
                               c + f.right * h - f.up * h};
    const Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
      d.positions.push_back(corners[i]);
      d.normals.push_back(f.normal);
      d.uv.push_back(uvs[i]);
    }
    // Two triangles share the diagonal from corner 0 to corner 2. Adding base selects this face's
    // vertices: the second face has base 4 and gets 4, 5, 6, 4, 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) d.subMeshes[0].push_back(base + i);
  }
  return std::make_shared<Mesh>(std::move(d), "Cube");
}

std::shared_ptr<Mesh> Primitives::quad(float size) {
  const float h = size * 0.5f;
  MeshData d;
  d.positions = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
  d.normals.assign(4, Vector3(0, 0, -1));
  d.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  d.subMeshes = {{0, 1, 2, 0, 2, 3}};
  return std::make_shared<Mesh>(std::move(d), "Quad");
}

std::shared_ptr<Mesh> Primitives::plane(float size, int segments) {
  // Cells need one more vertex than their count along each side: 10 segments make 11 × 11
  // vertices.
  segments = std::max(1, segments);
  auto mesh = heightfield(segments + 1, size, size, [](int, int) { return 0.0f; });
  mesh->setName("Plane");
  return mesh;
}

std::shared_ptr<Mesh> Primitives::sphere(float radius, int segments, int rings) {
  // Fewer than 3 segments or 2 rings would enclose no volume.
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  MeshData d;
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / static_cast<float>(rings);
    const float polar = v * math::kPi;  // 0 at the bottom pole
    // The last column repeats the position of the first with u = 1, so the texture does not run
    // backwards across the seam. The defaults give 25 × 17 = 425 vertices.
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float azimuth = u * 2.0f * math::kPi;
      const Vector3 n(std::sin(polar) * std::cos(azimuth), -std::cos(polar), std::sin(polar) * std::sin(azimuth));
      d.positions.push_back(n * radius);
      d.normals.push_back(n);
      d.uv.emplace_back(u, v);
    }
  }
  d.subMeshes.emplace_back();
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      // With 24 segments a row holds 25 vertices, so r = 1, s = 0 gives a = 25, b = 50, c = 51, e
      // = 26. In the bottom ring a and e coincide and in the top ring b and c do, so one triangle
      // of each pair there has practically no area.
      const std::uint32_t a = r * row + s, b = a + row, c = b + 1, e = a + 1;
      // b lies above a and e beside it (growing azimuth): (a, b, c) turns clockwise from outside.
      for (std::uint32_t i : {a, b, c, a, c, e}) d.subMeshes[0].push_back(i);
    }
  }
  return std::make_shared<Mesh>(std::move(d), "Sphere");
}

std::shared_ptr<Mesh> Primitives::heightfield(int resolution, float sizeX, float sizeZ,
                                              const std::function<float(int, int)>& height) {
  // At least two vertices per side, since the steps and the uv divide by resolution - 1.
  resolution = std::max(2, resolution);
  const auto n = static_cast<std::size_t>(resolution);
  const float stepX = sizeX / static_cast<float>(resolution - 1);
  const float stepZ = sizeZ / static_cast<float>(resolution - 1);
  MeshData d;
  d.positions.resize(n * n);
  d.uv.resize(n * n);
  for (int iz = 0; iz < resolution; ++iz) {
    for (int ix = 0; ix < resolution; ++ix) {
      const std::size_t i = static_cast<std::size_t>(iz) * n + static_cast<std::size_t>(ix);
      // With sizeX 10 and resolution 11 the step is 1 and x runs from -5 to 5.
      d.positions[i] = {-sizeX * 0.5f + stepX * static_cast<float>(ix), height(ix, iz),
                        -sizeZ * 0.5f + stepZ * static_cast<float>(iz)};
      d.uv[i] = {static_cast<float>(ix) / static_cast<float>(resolution - 1),
                 static_cast<float>(iz) / static_cast<float>(resolution - 1)};
    }
  }
  d.subMeshes.emplace_back();
  auto& tris = d.subMeshes[0];
  tris.reserve((n - 1) * (n - 1) * 6);
  for (std::uint32_t iz = 0; iz + 1 < n; ++iz) {
    for (std::uint32_t ix = 0; ix + 1 < n; ++ix) {
      const auto a = static_cast<std::uint32_t>(iz * n + ix), b = a + 1, c = a + static_cast<std::uint32_t>(n),
                 e = c + 1;
      // Seen from above (+y) with x right and z up the page, (a, c, e) turns clockwise.
      for (std::uint32_t i : {a, c, e, a, e, b}) tris.push_back(i);
    }
  }
  // Needs both the positions and the indices, so it comes after the two loops.
  d.recalculateNormals();
  return std::make_shared<Mesh>(std::move(d), "Heightfield");
}

}  // namespace eng
