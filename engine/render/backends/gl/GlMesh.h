#pragma once
// Geometry on the GPU: one interleaved vertex buffer (position, normal, uv, colour; defaults for
// missing streams), one index buffer holding every sub-mesh in turn, and the vertex arrays that read
// them, plain and with per-instance model matrices (attributes 4..7) from a given instance buffer.

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "engine/core/MeshData.h"

namespace eng {

class GlMesh {
 public:
  GlMesh() = default;
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;
  ~GlMesh();

  // Replaces the contents. Vertex buffers of the same size are updated in place.
  void upload(const MeshData& data);
  void release();

  // Draws one sub-mesh (nothing for an index the mesh lacks).
  void draw(int subMesh) const;
  // Draws one sub-mesh `count` times; `instanceBuffer` holds count column-major 4x4 float matrices.
  void drawInstanced(int subMesh, GLuint instanceBuffer, int count);

  std::uint64_t uploadedVersion = 0;

 private:
  struct Range {
    GLsizei count;
    std::size_t offset;  // bytes into the index buffer
  };
  void describeVertices() const;

  GLuint vbo_ = 0, ibo_ = 0, vao_ = 0, instancedVao_ = 0;
  GLuint instancedVaoBuffer_ = 0;  // the instance buffer instancedVao_ reads
  std::size_t vertexCount_ = 0;
  std::vector<Range> ranges_;
};

}  // namespace eng
