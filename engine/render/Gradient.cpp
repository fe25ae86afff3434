/*
 * Evaluates colour and alpha as two separate tracks that share one key search. setKeys sorts both
 * lists, and evaluate relies on that order when it takes the first key at or after the given time.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace eng {

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
  setKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::between(const Color& from, const Color& to) {
  return Gradient({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

void Gradient::setKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
  // Stable, so keys with equal times keep the order they were given in.
  std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

namespace {

// Interpolates the keyed value at `t`; `value` reads a key.
template <class Key, class V, class Get>
V keyed(const std::vector<Key>& keys, float t, bool fixed, V fallback, Get value) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return value(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      // Fixed mode takes the key that ends the span: with keys at 0 and 1, time 0.3 gives the key
      // at 1.
      if (fixed) return value(keys[i]);
      const float span = keys[i].time - keys[i - 1].time;
      // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
      const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
      return value(keys[i - 1]) + (value(keys[i]) - value(keys[i - 1])) * f;
    }
  }
  return value(keys.back());
}

}  // namespace

Color Gradient::evaluate(float time) const {
  const bool fixed = mode == Mode::Fixed;
  Color c = keyed(colorKeys_, time, fixed, Color::white(),
                  [](const ColorKey& k) { return Color(k.color.r, k.color.g, k.color.b, 1.0f); });
  // Replaces the placeholder alpha of 1 that the colour track carries.
  c.a = keyed(alphaKeys_, time, fixed, 1.0f, [](const AlphaKey& k) { return k.alpha; });
  return c;
}

}  // namespace eng
