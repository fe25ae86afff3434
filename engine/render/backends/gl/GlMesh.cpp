/*
 * Turns mesh data into GPU buffers and issues the draw calls for them. upload() interleaves the
 * separate streams into one vertex buffer and joins the sub-meshes into one index buffer, keeping
 * a range per sub-mesh that draw() and drawInstanced() look up later. Two vertex arrays read the
 * same buffers, the instanced one being built on the first instanced draw. A GL context must be
 * current for these calls, and the caller has to put a program in use before drawing.
 */
#include "engine/render/backends/gl/GlMesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace eng {

namespace {

// The offsets are 0, 12, 24 and 32, and describeVertices() hands them to GL, so padding or a
// reordered field changes what the shaders read.
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  std::uint8_t color[4];
};
static_assert(sizeof(Vertex) == 36);

// Clamping first keeps the result within a byte: 0.5 gives 127.5 and rounds to 128, 1.7 gives 255.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

GlMesh::~GlMesh() { release(); }

// Zeroing the names makes a second call, or the destructor after it, do nothing.
void GlMesh::release() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (instancedVao_) glDeleteVertexArrays(1, &instancedVao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  vao_ = instancedVao_ = vbo_ = ibo_ = 0;
  instancedVaoBuffer_ = 0;
  vertexCount_ = 0;
  ranges_.clear();
}

// Records the layout in whichever vertex array is bound, so the caller binds one first. The index
// buffer binding is part of that state too.
void GlMesh::describeVertices() const {
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  // GL_TRUE scales the bytes to 0..1, so 255 arrives in the shader as 1.0.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
}

void GlMesh::upload(const MeshData& d) {
  const std::size_t n = d.positions.size();
  std::vector<Vertex> vertices(n);
  for (std::size_t i = 0; i < n; ++i) {
    Vertex& v = vertices[i];
    const Vector3& p = d.positions[i];
    // The test is per vertex: a stream shorter than positions supplies what it has and the
    // remaining vertices take the default.
    const Vector3 nrm = i < d.normals.size() ? d.normals[i] : Vector3::up();
    const Vector2 uv = i < d.uv.size() ? d.uv[i] : Vector2::zero();
    const Color c = i < d.colors.size() ? d.colors[i] : Color::white();
    v.position[0] = p.x, v.position[1] = p.y, v.position[2] = p.z;
    v.normal[0] = nrm.x, v.normal[1] = nrm.y, v.normal[2] = nrm.z;
    v.uv[0] = uv.x, v.uv[1] = uv.y;
    v.color[0] = toByte(c.r), v.color[1] = toByte(c.g), v.color[2] = toByte(c.b), v.color[3] = toByte(c.a);
  }
  std::vector<std::uint32_t> indices;
  std::vector<Range> ranges;
  for (const auto& sub : d.subMeshes) {
    // The offset is taken before the indices are appended. Sub-meshes of 6 and 3 indices give the
    // ranges {6, 0} and {3, 24}.
    ranges.push_back({static_cast<GLsizei>(sub.size()), indices.size() * sizeof(std::uint32_t)});
    indices.insert(indices.end(), sub.begin(), sub.end());
  }
  const bool fresh = vao_ == 0;
  if (fresh) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Updating in place needs storage of exactly this size, which a fresh buffer does not have yet.
  if (!fresh && n == vertexCount_)
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(n * sizeof(Vertex)), vertices.data());
  else
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  // Once is enough: later uploads keep the buffer names, so both vertex arrays go on reading the
  // right buffers.
  if (fresh) describeVertices();
  glBindVertexArray(0);
  vertexCount_ = n;
  ranges_ = std::move(ranges);
}

void GlMesh::draw(int subMesh) const {
  if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= ranges_.size() || !vao_) return;
  const Range& r = ranges_[static_cast<std::size_t>(subMesh)];
  if (r.count == 0) return;
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(r.offset));
}

void GlMesh::drawInstanced(int subMesh, GLuint instanceBuffer, int count) {
  if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= ranges_.size() || !vao_ || count <= 0) return;
  const Range& r = ranges_[static_cast<std::size_t>(subMesh)];
  if (r.count == 0) return;
  // A vertex array remembers the buffer each attribute reads, so another instance buffer means
  // describing it again.
  if (!instancedVao_ || instancedVaoBuffer_ != instanceBuffer) {
    if (!instancedVao_) glGenVertexArrays(1, &instancedVao_);
    glBindVertexArray(instancedVao_);
    describeVertices();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint column = 0; column < 4; ++column) {
      glEnableVertexAttribArray(4 + column);
      // One matrix takes four vec4 attributes. Column 2 is attribute 6 and starts at byte 32 of
      // each 64-byte matrix.
      glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float),
                            reinterpret_cast<void*>(column * 4 * sizeof(float)));
      // Divisor 1 moves to the next matrix once per instance instead of once per vertex.
      glVertexAttribDivisor(4 + column, 1);
    }
    instancedVaoBuffer_ = instanceBuffer;
  }
  glBindVertexArray(instancedVao_);
  glDrawElementsInstanced(GL_TRIANGLES, r.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(r.offset), count);
}

}  // namespace eng
