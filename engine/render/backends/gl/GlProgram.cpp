/*
 * Compiles and links a vertex and fragment shader pair into a GL program and sets its uniforms,
 * skipping values the program already holds. Sources can be built at once with build(), or stored
 * by setSources() and built on the first ready(). The setters share two caches, name to location
 * and location to last value, which are valid for one linked program only and are emptied by
 * release(). As glUniform calls act on the program in use, this one must be current before a
 * setter runs.
 */
#include "engine/render/backends/gl/GlProgram.h"

#include <cstring>

#include <vector>

#include "engine/core/Log.h"

namespace eng {

namespace {

GLuint compile(const std::string& name, GLenum stage, const char* source, const std::string& defines) {
  std::string text(source);
  // The defines go right after the #version line, which must stay first.
  const std::size_t eol = text.find('\n');
  // Nothing is added around the defines, so they must bring their own line ends. For a first line
  // of 17 characters, eol is 17 and the text goes in at 18.
  text.insert(eol == std::string::npos ? text.size() : eol + 1, defines);
  GLuint shader = glCreateShader(stage);
  const char* src = text.c_str();
  glShaderSource(shader, 1, &src, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed char, so that info.data() is a valid empty string when the driver has no
  // log.
  std::vector<char> info(static_cast<std::size_t>(std::max(length, 1)));
  glGetShaderInfoLog(shader, length, nullptr, info.data());
  log::error("GL shader '" + name + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
             ") does not compile: " + info.data());
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::~GlProgram() = default;

bool GlProgram::build(const std::string& name, const char* vertex, const char* fragment, const std::string& defines) {
  const bool ok = link(name, vertex, fragment, defines);
  // Mesa keeps its compiler's built-in function library (several megabytes) until told to let
  // it go; programs are built seldom (a few at start and while a scene loads), and making it again
  // costs a few milliseconds per build.
  glReleaseShaderCompiler();
  return ok;
}

bool GlProgram::link(const std::string& name, const char* vertex, const char* fragment, const std::string& defines) {
  // Drops the previous program along with its cached locations and values, which mean nothing to
  // the new one.
  release();
  name_ = name;
  GLuint vs = compile(name, GL_VERTEX_SHADER, vertex, defines);
  GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragment, defines);
  // Tested only after both stages were compiled, so one build logs the errors of both.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // The shaders are still attached, so GL only marks them for deletion here and frees them
  // together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> info(static_cast<std::size_t>(std::max(length, 1)));
    glGetProgramInfoLog(id_, length, nullptr, info.data());
    log::error("GL program '" + name + "' does not link: " + info.data());
    glDeleteProgram(id_);
    id_ = 0;
    return false;
  }
  return true;
}

void GlProgram::setSources(std::string name, const char* vertex, const char* fragment, std::string defines) {
  release();
  name_ = std::move(name);
  vertex_ = vertex;
  fragment_ = fragment;
  defines_ = std::move(defines);
  // Has to follow release(), which sets the flag and would otherwise keep ready() from building
  // the new sources.
  tried_ = false;
}

bool GlProgram::ready() {
  if (!tried_ && vertex_ && fragment_) {
    // Set whatever the outcome, so sources that fail are compiled and logged once, not on every
    // call.
    tried_ = true;
    build(std::string(name_), vertex_, fragment_, defines_);
  }
  return valid();
}

void GlProgram::release() {
  // Once released, a program is not built again from its sources.
  tried_ = true;
  if (id_) glDeleteProgram(id_);
  id_ = 0;
  locations_.clear();
  values_.clear();
}

GLint GlProgram::location(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const GLint loc = id_ ? glGetUniformLocation(id_, name) : -1;
  // A result of -1 is cached too, so a uniform the linker removed is looked up only once.
  locations_.emplace(name, loc);
  return loc;
}

// Tells whether a uniform must be sent, and records the value as held when it must; the caller
// therefore has to follow true with the GL call. Location -1 never needs sending.
bool GlProgram::changes(GLint loc, const void* value, std::size_t bytes) {
  if (loc < 0) return false;
  const auto index = static_cast<std::size_t>(loc);
  // The table is indexed by location and grows on demand: location 5 makes it six entries long.
  if (index >= values_.size()) values_.resize(index + 1);
  Value& held = values_[index];
  // Compares bits, not numbers: 0.0 and -0.0 count as different, which costs just one extra call.
  if (held.bytes == bytes && std::memcmp(held.data, value, bytes) == 0) return false;
  std::memcpy(held.data, value, bytes);
  held.bytes = bytes;
  return true;
}

void GlProgram::set(const char* name, int v) {
  const GLint loc = location(name);
  if (changes(loc, &v, sizeof v)) glUniform1i(loc, v);
}
void GlProgram::set(const char* name, float v) {
  const GLint loc = location(name);
  if (changes(loc, &v, sizeof v)) glUniform1f(loc, v);
}
void GlProgram::setFloats(const char* name, const float* f, int count) {
  const GLint loc = location(name);
  if (!changes(loc, f, static_cast<std::size_t>(count) * sizeof(float))) return;
  // Handles vectors of 2, 3 or 4 floats; any other count would be sent as 4.
  if (count == 2) glUniform2fv(loc, 1, f);
  else if (count == 3) glUniform3fv(loc, 1, f);
  else glUniform4fv(loc, 1, f);
}
void GlProgram::set(const char* name, float x, float y) {
  const float f[2] = {x, y};
  setFloats(name, f, 2);
}
void GlProgram::set(const char* name, const Vector3& v) {
  const float f[3] = {v.x, v.y, v.z};
  setFloats(name, f, 3);
}
void GlProgram::set(const char* name, const Vector4& v) {
  const float f[4] = {v.x, v.y, v.z, v.w};
  setFloats(name, f, 4);
}
void GlProgram::set(const char* name, const Color& c) {
  const float f[4] = {c.r, c.g, c.b, c.a};
  setFloats(name, f, 4);
}
void GlProgram::setRgb(const char* name, const Color& c) {
  const float f[3] = {c.r, c.g, c.b};
  setFloats(name, f, 3);
}
void GlProgram::set(const char* name, const Matrix4x4& m) {
  const GLint loc = location(name);
  // GL_FALSE means no transposing, so m.m has to be in column-major order.
  if (changes(loc, m.m, sizeof m.m)) glUniformMatrix4fv(loc, 1, GL_FALSE, m.m);
}
void GlProgram::setMatrix3(const char* name, const float* m) {
  const GLint loc = location(name);
  if (changes(loc, m, 9 * sizeof(float))) glUniformMatrix3fv(loc, 1, GL_FALSE, m);
}

}  // namespace eng
