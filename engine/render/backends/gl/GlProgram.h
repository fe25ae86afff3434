#pragma once
// A linked GLSL program with its uniform locations looked up once by name.

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector4.h"

namespace eng {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // `defines` is inserted after the #version line of both stages. False (logged with the compiler's
  // message) when a stage does not compile or the program does not link.
  bool build(const std::string& name, const char* vertex, const char* fragment, const std::string& defines = {});
  // Keeps the sources (which must outlive the program) for a build on the first call of ready().
  void setSources(std::string name, const char* vertex, const char* fragment, std::string defines = {});
  // Builds from the kept sources the first time; then whether that build succeeded (a failure is
  // logged once).
  bool ready();
  void release();
  bool valid() const { return id_ != 0; }
  void use() const { glUseProgram(id_); }

  // -1 when the program has no such (active) uniform.
  GLint location(const char* name);
  void set(const char* name, int v);
  void set(const char* name, float v);
  void set(const char* name, float x, float y);
  void set(const char* name, const Vector3& v);
  void set(const char* name, const Vector4& v);
  void set(const char* name, const Color& c);     // rgba
  void setRgb(const char* name, const Color& c);  // rgb only
  void set(const char* name, const Matrix4x4& m);
  void setMatrix3(const char* name, const float* columnMajor3x3);

 private:
  // The last value given to each uniform location of this program, so that a draw sets only the
  // uniforms that differ from the draw before it (each change makes the driver copy the constants).
  struct Value {
    float data[16] = {};
    std::size_t bytes = 0;
  };
  bool link(const std::string& name, const char* vertex, const char* fragment, const std::string& defines);
  bool changes(GLint location, const void* value, std::size_t bytes);
  // Sets 2, 3 or 4 floats at the uniform `name` when they differ from the last ones given.
  void setFloats(const char* name, const float* f, int count);

  GLuint id_ = 0;
  std::string name_;
  const char* vertex_ = nullptr;
  const char* fragment_ = nullptr;
  std::string defines_;
  bool tried_ = false;  // ready() has built, or tried to
  std::unordered_map<std::string, GLint> locations_;
  std::vector<Value> values_;
};

}  // namespace eng
