#pragma once
// The fixed set of built-in shaders, looked up by name. A material names its shader; any name outside
// this set draws as Standard while keeping its name and properties.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Shader {
 public:
  enum class Kind {
    Standard,            // lit by the sun light, ambient and fog; textured and tinted
    UnlitColor,          // "Unlit/Color": flat colour
    UnlitTexture,        // "Unlit/Texture": texture only
    TransparentDiffuse,  // lit, alpha blended
    ParticlesAdditive,   // unlit, added to what is behind
    ParticlesAlpha,      // unlit, alpha blended
    Skybox,              // the sky gradient of the render settings
    UiDefault,           // unlit, tinted, alpha blended (UI graphics)
  };

  struct DefaultProperty {
    enum class Type { Color, Texture, Float };
    std::string name;
    Type type;
    float r = 1, g = 1, b = 1, a = 1;  // colour default, or the float default in r
  };

  // The built-in kind for a name; false when the name is not one of the built-in shaders.
  static bool isBuiltin(std::string_view name);
  // Standard for names outside the built-in set.
  static Kind kindOf(std::string_view name);
  static const char* nameOf(Kind kind);
  static const std::vector<std::string>& builtinNames();
  // 1000 sky, 2000 opaque geometry, 3000 transparent and particles.
  static int defaultRenderQueue(Kind kind);
  // The properties every material of that kind declares, with their defaults.
  static const std::vector<DefaultProperty>& properties(Kind kind);
  // Whether the shader is lit by lights, ambient and fog.
  static bool isLit(Kind kind);
};

}  // namespace eng
