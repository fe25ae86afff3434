/*
 * Picks a colour by mode; the constructors set the mode, and the single-colour and single-gradient
 * modes read the max members and ignore lerp.
 */
#include "engine/render/MinMaxGradient.h"

namespace eng {

MinMaxGradient::MinMaxGradient(const eng::Color& color) : colorMin(color), colorMax(color) {}

MinMaxGradient::MinMaxGradient(const eng::Color& min, const eng::Color& max)
    : mode(Mode::TwoColors), colorMin(min), colorMax(max) {}

MinMaxGradient::MinMaxGradient(eng::Gradient gradient) : mode(Mode::Gradient), gradientMax(std::move(gradient)) {}

MinMaxGradient::MinMaxGradient(eng::Gradient min, eng::Gradient max)
    : mode(Mode::TwoGradients), gradientMin(std::move(min)), gradientMax(std::move(max)) {}

eng::Color MinMaxGradient::evaluate(float time, float lerp) const {
  switch (mode) {
    case Mode::Color:
      return colorMax;
    case Mode::TwoColors:
      return eng::Color::lerpUnclamped(colorMin, colorMax, lerp);
    case Mode::Gradient:
      return gradientMax.evaluate(time);
    case Mode::TwoGradients:
      // Both gradients are sampled at the same time and then mixed, so a fixed lerp keeps a
      // particle at the same place between them as it ages.
      return eng::Color::lerpUnclamped(gradientMin.evaluate(time), gradientMax.evaluate(time), lerp);
  }
  return colorMax;
}

}  // namespace eng
