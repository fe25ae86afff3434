/*
 * Describes the built-in shaders as fixed tables: their names, default render queues, declared
 * properties and whether they are lit. A name is first turned into a Kind by kindOf, and the other
 * lookups then switch on that Kind. Unknown names become Standard, so nothing here fails on an
 * unfamiliar shader. All tables are constant once built.
 */
#include "engine/render/Shader.h"

#include <array>
#include <utility>

namespace eng {

namespace {

using Kind = Shader::Kind;
using Prop = Shader::DefaultProperty;
using Type = Shader::DefaultProperty::Type;

// The one place where names and kinds are paired; both lookup directions and builtinNames() read
// it. A new kind needs a row here and a larger array size. Without a row, nameOf would return
// "Standard" for it, and the switches below would treat it as opaque with the Standard properties.
constexpr std::array<std::pair<const char*, Kind>, 8> kNames{{
    {"Standard", Kind::Standard},
    {"Unlit/Color", Kind::UnlitColor},
    {"Unlit/Texture", Kind::UnlitTexture},
    {"Transparent/Diffuse", Kind::TransparentDiffuse},
    {"Particles/Additive", Kind::ParticlesAdditive},
    {"Particles/Alpha", Kind::ParticlesAlpha},
    {"Skybox", Kind::Skybox},
    {"UI/Default", Kind::UiDefault},
}};

Prop color(const char* name, float r = 1, float g = 1, float b = 1, float a = 1) {
  return {name, Type::Color, r, g, b, a};
}
Prop texture(const char* name) { return {name, Type::Texture}; }
// A float default travels in the r field; the other three channels are unused.
Prop number(const char* name, float v) { return {name, Type::Float, v, 0, 0, 0}; }

}  // namespace

bool Shader::isBuiltin(std::string_view name) {
  for (const auto& [n, k] : kNames)
    if (name == n) return true;
  return false;
}

// The match is exact and case-sensitive. Since the fallback is also Standard, only isBuiltin can
// tell a real "Standard" from an unknown name.
Shader::Kind Shader::kindOf(std::string_view name) {
  for (const auto& [n, k] : kNames)
    if (name == n) return k;
  return Kind::Standard;
}

const char* Shader::nameOf(Kind kind) {
  for (const auto& [n, k] : kNames)
    if (k == kind) return n;
  return "Standard";
}

const std::vector<std::string>& Shader::builtinNames() {
  // Built on the first call, in table order, and then shared, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [n, k] : kNames) out.emplace_back(n);
    return out;
  }();
  return names;
}

int Shader::defaultRenderQueue(Kind kind) {
  switch (kind) {
    case Kind::Skybox:
      return 1000;
    case Kind::TransparentDiffuse:
    case Kind::ParticlesAdditive:
    case Kind::ParticlesAlpha:
    case Kind::UiDefault:
      return 3000;
    // Standard and both unlit kinds land here and draw as opaque geometry.
    default:
      return 2000;
  }
}

const std::vector<Shader::DefaultProperty>& Shader::properties(Kind kind) {
  // Standard declares both the classic names and the base map of the lit pipeline shader, so
  // that code choosing "_BaseMap" when present finds it, as on the game's original materials.
  static const std::vector<Prop> standard = {color("_Color"),           texture("_MainTex"),
                                             texture("_BaseMap"),       number("_Glossiness", 0.5f),
                                             number("_Metallic", 0.0f), color("_EmissionColor", 0, 0, 0, 1),
                                             number("_Cutoff", 0.0f)};
  static const std::vector<Prop> unlitColor = {color("_Color")};
  static const std::vector<Prop> unlitTexture = {texture("_MainTex"), number("_Cutoff", 0.0f)};
  static const std::vector<Prop> transparent = {color("_Color"), texture("_MainTex")};
  // Particle shaders name their tint "_TintColor", not "_Color", so code that sets "_Color" does
  // not reach a property declared here.
  static const std::vector<Prop> particles = {color("_TintColor"), texture("_MainTex")};
  static const std::vector<Prop> skybox = {color("_Tint")};
  static const std::vector<Prop> ui = {color("_Color"), texture("_MainTex")};
  switch (kind) {
    case Kind::UnlitColor:
      return unlitColor;
    case Kind::UnlitTexture:
      return unlitTexture;
    case Kind::TransparentDiffuse:
      return transparent;
    case Kind::ParticlesAdditive:
    case Kind::ParticlesAlpha:
      return particles;
    case Kind::Skybox:
      return skybox;
    case Kind::UiDefault:
      return ui;
    default:
      return standard;
  }
}

bool Shader::isLit(Kind kind) { return kind == Kind::Standard || kind == Kind::TransparentDiffuse; }

}  // namespace eng
