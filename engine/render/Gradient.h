#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, each sorted by time and interpolated
// linearly (or held, in Fixed mode). Outside the keys the nearest key's value holds; no keys give
// white.

#include <vector>

#include "engine/core/Color.h"

namespace eng {

class Gradient {
 public:
  struct ColorKey {
    Color color;  // alpha ignored
    float time = 0.0f;
  };
  struct AlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
  };
  enum class Mode { Blend, Fixed };

  Gradient() = default;
  Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
  // A gradient from one colour (alpha included) to another.
  static Gradient between(const Color& from, const Color& to);

  // Keys are sorted by time on the way in.
  void setKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
  const std::vector<ColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<AlphaKey>& alphaKeys() const { return alphaKeys_; }

  Mode mode = Mode::Blend;

  Color evaluate(float time) const;

 private:
  std::vector<ColorKey> colorKeys_;
  std::vector<AlphaKey> alphaKeys_;
};

}  // namespace eng
