#pragma once
// The sky's mesh: unit directions on rings of elevation, closer together near the horizon, around
// the whole turn of azimuth. Drawn from inside, centred on the camera.

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Vector3.h"

namespace eng {

struct GlSkyDome {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;

  // The dome's directions and triangles (plain data, for tests and for build()).
  static void shape(std::vector<Vector3>& directions, std::vector<GLuint>& indices);
  // Uploads the dome; needs the context current.
  static GlSkyDome build();
  void release();
};

}  // namespace eng
