/*
 * Builds the sky mesh in two stages, so its geometry can be computed without a GL context. shape()
 * fills plain vectors, build() uploads them and returns the GL names with the index count, and
 * release() deletes those names and resets the struct. The struct is a plain copyable value, so
 * copies share the same GL objects and only one of them may be released.
 */
#include "engine/render/backends/gl/GlSkyDome.h"

#include <cmath>
#include <iterator>

#include "engine/core/Math.h"

namespace eng {

namespace {

// Degrees above (and below) the horizon: the sky's gradient bends hardest just over the horizon.
constexpr float kElevations[] = {-90, -50, -25, -12, -5, -2, -0.7f, -0.2f, 0, 0.2f, 0.7f, 2, 5, 12, 25, 45, 65, 90};
constexpr int kSegments = 24;

}  // namespace

void GlSkyDome::shape(std::vector<Vector3>& directions, std::vector<GLuint>& indices) {
  directions.clear();
  indices.clear();
  for (float elevation : kElevations) {
    const float e = elevation * math::kDeg2Rad;
    // Runs one past the last segment, so each ring repeats its first direction at the end and the
    // quads need no wrap-around.
    for (int s = 0; s <= kSegments; ++s) {
      const float a = static_cast<float>(s) / kSegments * 2.0f * math::kPi;
      directions.emplace_back(std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a));
    }
  }
  const GLuint row = kSegments + 1;
  const auto rings = static_cast<GLuint>(std::size(kElevations));
  for (GLuint r = 0; r + 1 < rings; ++r)
    for (GLuint s = 0; s < static_cast<GLuint>(kSegments); ++s) {
      // For r = 0 and s = 0, a is 0 and b is 25, giving triangles 0, 25, 26 and 0, 26, 1.
      const GLuint a = r * row + s, b = a + row;
      for (GLuint i : {a, b, b + 1, a, b + 1, a + 1}) indices.push_back(i);
    }
}

GlSkyDome GlSkyDome::build() {
  std::vector<Vector3> directions;
  std::vector<GLuint> indices;
  shape(directions, indices);
  GlSkyDome d;
  glGenVertexArrays(1, &d.vao);
  glGenBuffers(1, &d.vbo);
  glGenBuffers(1, &d.ibo);
  glBindVertexArray(d.vao);
  glBindBuffer(GL_ARRAY_BUFFER, d.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(directions.size() * sizeof(Vector3)), directions.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
  // The vertex array remembers its index buffer, so it is unbound while that buffer is still
  // bound.
  glBindVertexArray(0);
  d.indexCount = static_cast<GLsizei>(indices.size());
  return d;
}

void GlSkyDome::release() {
  if (vao) glDeleteVertexArrays(1, &vao);
  if (vbo) glDeleteBuffers(1, &vbo);
  if (ibo) glDeleteBuffers(1, &ibo);
  *this = GlSkyDome{};
}

}  // namespace eng
