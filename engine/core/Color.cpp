/*
 * Converts colours between float channels, bytes, linear light, HSV and text. Conversions to bytes
 * go through toByte, which the HTML writers reach by way of toColor32. Parsing runs the other way:
 * hex digits or a table entry become a Color32, which is then widened to float. The parsers write
 * their output only on success.
 */
#include "engine/core/Color.h"

#include <array>
#include <cctype>
#include <cmath>
#include <ostream>

#include "engine/core/Math.h"

namespace eng {
namespace {

std::uint8_t toByte(float channel) {
  // Clamping comes first because the byte cast would wrap: 1.2 would become 306 and then 50. In
  // range, 0.2 gives 51.
  return static_cast<std::uint8_t>(math::roundToInt(math::clamp01(channel) * 255.0f));
}

// The sRGB decoding curve: a straight piece near black, a power curve above it. 0.5 decodes to
// about 0.214.
float toLinear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float toGamma(float c) {
  // Negative input becomes 0 here, whereas toLinear passes it through its straight piece and keeps
  // the sign.
  if (c <= 0.0f) return 0.0f;
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool parseHex(std::string_view digits, Color& out) {
  const std::size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  // Validating every digit first means hexDigit cannot return -1 in the arithmetic below.
  for (char c : digits)
    if (hexDigit(c) < 0) return false;
  // Alpha stays 255 for the three- and six-digit forms, which never reach the fourth entry.
  std::array<int, 4> channels = {0, 0, 0, 255};
  if (n <= 4) {
    // One digit per channel: "F" stands for "FF".
    for (std::size_t i = 0; i < n; ++i) channels[i] = hexDigit(digits[i]) * 17;
  } else {
    for (std::size_t i = 0; i < n / 2; ++i)
      channels[i] = hexDigit(digits[2 * i]) * 16 + hexDigit(digits[2 * i + 1]);
  }
  out = Color(Color32(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                      static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3])));
  return true;
}

struct NamedColor {
  std::string_view name;
  Color32 color;
};

// These follow the HTML names, not the Color constants: "green" is half-bright here, and
// Color::green() corresponds to "lime". "yellow" likewise differs from Color::yellow().
constexpr NamedColor kNamedColors[] = {
    {"red", {255, 0, 0}},        {"cyan", {0, 255, 255}},       {"blue", {0, 0, 255}},
    {"darkblue", {0, 0, 160}},   {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},
    {"yellow", {255, 255, 0}},   {"lime", {0, 255, 0}},         {"fuchsia", {255, 0, 255}},
    {"white", {255, 255, 255}},  {"silver", {192, 192, 192}},   {"grey", {128, 128, 128}},
    {"gray", {128, 128, 128}},   {"black", {0, 0, 0}},          {"orange", {255, 165, 0}},
    {"brown", {165, 42, 42}},    {"maroon", {128, 0, 0}},       {"green", {0, 128, 0}},
    {"olive", {128, 128, 0}},    {"navy", {0, 0, 128}},         {"teal", {0, 128, 128}},
    {"aqua", {0, 255, 255}},     {"magenta", {255, 0, 255}},
};

bool equalsIgnoreCase(std::string_view x, std::string_view y) {
  if (x.size() != y.size()) return false;
  // The cast matters because std::tolower is undefined for negative char values other than EOF.
  for (std::size_t i = 0; i < x.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(x[i])) != std::tolower(static_cast<unsigned char>(y[i])))
      return false;
  return true;
}

void appendHexByte(std::string& out, std::uint8_t value) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  // High nibble first: 200 gives 12 and 8, written "C8".
  out += kDigits[value >> 4];
  out += kDigits[value & 15];
}

}  // namespace

Color32 Color::toColor32() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

Color Color::linear() const { return {toLinear(r), toLinear(g), toLinear(b), a}; }
Color Color::gamma() const { return {toGamma(r), toGamma(g), toGamma(b), a}; }

Color Color::lerp(const Color& x, const Color& y, float t) { return lerpUnclamped(x, y, math::clamp01(t)); }

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
  const float high = rgb.maxColorComponent();
  const float low = math::min(rgb.r, math::min(rgb.g, rgb.b));
  const float delta = high - low;
  v = high;
  s = high > 0.0f ? delta / high : 0.0f;
  // Greys have no hue; returning 0 also avoids dividing by a zero delta.
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  // Hue in sixths of the circle, offset by 0, 2 or 4 according to the largest channel. Orange (1,
  // 0.5, 0) gives sector 0.5, so h is about 0.083.
  float sector;
  if (high == rgb.r) {
    sector = (rgb.g - rgb.b) / delta;
  } else if (high == rgb.g) {
    sector = 2.0f + (rgb.b - rgb.r) / delta;
  } else {
    sector = 4.0f + (rgb.r - rgb.g) / delta;
  }
  h = sector / 6.0f;
  // Happens when red is largest and blue exceeds green: (1, 0, 0.5) gives -0.083, which wraps to
  // 0.917.
  if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color out(v, v, v, 1.0f);
  if (s > 0.0f) {
    // Subtracting the floor wraps hue in both directions: 1.25 becomes 0.25 and -0.25 becomes
    // 0.75.
    const float scaled = (h - std::floor(h)) * 6.0f;
    // The remainder catches a tiny negative hue whose wrapped value rounds up to 1, giving 6; that
    // is sector 0 again.
    const int sector = static_cast<int>(std::floor(scaled)) % 6;
    const float f = scaled - std::floor(scaled);
    // p is the lowest channel, q falls across the sector and t rises. Hue 0.25 with s = v = 1
    // scales to 1.5: sector 1, f 0.5, q 0.5, hence (0.5, 1, 0).
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
      case 0: out = {v, t, p}; break;
      case 1: out = {q, v, p}; break;
      case 2: out = {p, v, t}; break;
      case 3: out = {p, q, v}; break;
      case 4: out = {t, p, v}; break;
      default: out = {v, p, q}; break;
    }
  }
  if (!hdr) {
    out.r = math::clamp01(out.r);
    out.g = math::clamp01(out.g);
    out.b = math::clamp01(out.b);
  }
  return out;
}

bool Color::tryParseHtmlString(std::string_view text, Color& out) {
  // front() below needs a non-empty view.
  if (text.empty()) return false;
  if (text.front() == '#') return parseHex(text.substr(1), out);
  for (const NamedColor& named : kNamedColors) {
    if (equalsIgnoreCase(text, named.name)) {
      out = Color(named.color);
      return true;
    }
  }
  return false;
}

std::string Color::toHtmlStringRGB(const Color& c) {
  const Color32 bytes = c.toColor32();
  std::string out;
  appendHexByte(out, bytes.r);
  appendHexByte(out, bytes.g);
  appendHexByte(out, bytes.b);
  return out;
}

std::string Color::toHtmlStringRGBA(const Color& c) {
  std::string out = toHtmlStringRGB(c);
  appendHexByte(out, c.toColor32().a);
  return out;
}

std::ostream& operator<<(std::ostream& out, const Color& c) {
  return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

std::ostream& operator<<(std::ostream& out, Color32 c) {
  // Without the int casts the bytes would be streamed as characters.
  return out << "RGBA(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}

}  // namespace eng
