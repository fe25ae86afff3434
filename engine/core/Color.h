#pragma once
// Colours: `Color` holds float channels (0..1 for displayable colours, above 1 for HDR), `Color32`
// eight-bit channels as stored in textures and parsed from "#RRGGBB" text. Channels are in gamma
// (sRGB) space unless a function says otherwise.

#include <cassert>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace eng {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}
};

constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}
  // Each channel divided by 255.
  constexpr explicit Color(Color32 c)
      : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

  // Channels clamped to 0..1 and rounded to the nearest of the 256 steps.
  Color32 toColor32() const;

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // The warm yellow of game palettes, not pure (1, 1, 0).
  static constexpr Color yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }
  // Transparent black.
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // 0 is r, 1 is g, 2 is b, 3 is a.
  constexpr float& operator[](int i) {
    assert(i >= 0 && i < 4);
    return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 4);
    return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
  }

  // Perceived brightness (0.299 r + 0.587 g + 0.114 b).
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  // Largest of r, g and b (alpha ignored).
  constexpr float maxColorComponent() const {
    const float rg = r > g ? r : g;
    return rg > b ? rg : b;
  }
  // sRGB decoding to linear light and back; alpha is unchanged.
  Color linear() const;
  Color gamma() const;

  // t is clamped to 0..1; all four channels are interpolated.
  static Color lerp(const Color& x, const Color& y, float t);
  static constexpr Color lerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }

  // Hue, saturation and value, each 0..1 (hue 0 is red, 1/3 green, 2/3 blue). Alpha is ignored.
  static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
  // Alpha 1. Hue wraps around 0..1. With hdr false the channels are clamped to 0..1; with hdr true
  // a value above 1 gives channels above 1.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);

  // Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) or one of the
  // HTML colour names rich text uses ("red", "lightblue", "orange", ...). Returns false and leaves
  // `out` untouched when the text is not a colour.
  static bool tryParseHtmlString(std::string_view text, Color& out);
  // "RRGGBB" and "RRGGBBAA" in upper-case hex, without '#'.
  static std::string toHtmlStringRGB(const Color& c);
  static std::string toHtmlStringRGBA(const Color& c);
};

constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Channel by channel, alpha included.
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, const Color& c) { return c * s; }
constexpr Color operator/(const Color& c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
// Approximate: squared distance of the four channels below 1e-10.
constexpr bool operator==(const Color& x, const Color& y) {
  const Color d = x - y;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}
constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }

std::ostream& operator<<(std::ostream& out, const Color& c);
std::ostream& operator<<(std::ostream& out, Color32 c);

}  // namespace eng
