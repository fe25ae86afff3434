#include "engine/core/Random.h"

#include <cmath>
#include <random>

#include "engine/core/Math.h"

namespace eng {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// Stream selector shared by every instance; only the seed varies.
constexpr std::uint64_t kStream = 0xda3e39cb94b95bdbULL;

}  // namespace

Random::Random(std::uint32_t seed) { setSeed(seed); }

void Random::setSeed(std::uint32_t seed) {
  state_.state = 0;
  state_.increment = (kStream << 1u) | 1u;
  nextUInt();
  state_.state += seed;
  nextUInt();
}

void Random::setState(const State& state) {
  state_ = state;
  // The increment must be odd for the generator to reach its full period.
  state_.increment |= 1u;
}

std::uint32_t Random::nextUInt() {
  const std::uint64_t old = state_.state;
  state_.state = old * kMultiplier + state_.increment;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float Random::unitFromBits(std::uint32_t bits) {
  return static_cast<float>(bits >> 8u) / 16777215.0f;
}

float Random::value() { return unitFromBits(nextUInt()); }

float Random::range(float min, float max) {
  const float t = value();
  // Weighting both ends lands exactly on min at t = 0 and on max at t = 1; the clamp removes the
  // last-bit rounding in between.
  const float v = min * (1.0f - t) + max * t;
  return min <= max ? math::clamp(v, min, max) : math::clamp(v, max, min);
}

int Random::range(int min, int max) {
  if (min == max) return min;
  const std::int64_t lo = min < max ? min : max;
  const std::int64_t span = min < max ? static_cast<std::int64_t>(max) - min
                                      : static_cast<std::int64_t>(min) - max;
  // Multiply-shift maps 32 random bits onto the span without a modulo's large bias.
  const auto offset = static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(nextUInt()) * static_cast<std::uint64_t>(span)) >> 32u);
  // Ascending ranges exclude max; mirrored ranges exclude the lower end instead.
  return static_cast<int>(min < max ? lo + offset : lo + span - offset);
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    // Braces fix the draw order (left to right), keeping sequences identical across compilers.
    const Vector3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  const float z = range(-1.0f, 1.0f);
  const float azimuth = value() * 2.0f * math::kPi;
  const float ring = std::sqrt(math::max(0.0f, 1.0f - z * z));
  return {ring * std::cos(azimuth), ring * std::sin(azimuth), z};
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    const Vector2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Quaternion Random::rotation() {
  // Shoemake's uniform sampling of the unit quaternion sphere.
  const float u1 = value();
  const float u2 = value() * 2.0f * math::kPi;
  const float u3 = value() * 2.0f * math::kPi;
  const float a = std::sqrt(1.0f - u1);
  const float b = std::sqrt(u1);
  return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).normalized();
}

Color Random::colorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax, float alphaMin, float alphaMax) {
  const float h = math::lerp(hueMin, hueMax, value());
  const float s = math::lerp(saturationMin, saturationMax, value());
  const float v = math::lerp(valueMin, valueMax, value());
  Color c = Color::HSVToRGB(h, s, v, true);
  c.a = math::lerp(alphaMin, alphaMax, value());
  return c;
}

Random& Random::global() {
  static Random instance(std::random_device{}());
  return instance;
}

}  // namespace eng
