#pragma once
// GLSL 3.30 core sources of the built-in shaders. Mesh shaders take the defines INSTANCED (model
// matrices as per-instance attributes 4..7) and LIT (sun, point lights, ambient).

namespace eng {

struct GlShaderSources {
  static const char* meshVertex();
  static const char* meshFragment();
  static const char* skyVertex();
  static const char* skyFragment();
  static const char* particleVertex();
  static const char* particleFragment();
  static const char* uiVertex();
  static const char* uiFragment();
};

}  // namespace eng
