#pragma once
// A particle colour setting: one colour, a random one between two colours, a gradient over the
// particle's life, or a random pick between two gradients.

#include "engine/core/Color.h"
#include "engine/render/Gradient.h"

namespace eng {

struct MinMaxGradient {
  enum class Mode { Color, TwoColors, Gradient, TwoGradients };

  Mode mode = Mode::Color;
  eng::Color colorMin = eng::Color::white();
  eng::Color colorMax = eng::Color::white();  // the colour in Color mode
  eng::Gradient gradientMin;
  eng::Gradient gradientMax;  // the gradient in Gradient mode

  MinMaxGradient() = default;
  MinMaxGradient(const eng::Color& color);  // NOLINT: a plain colour converts
  MinMaxGradient(const eng::Color& min, const eng::Color& max);
  MinMaxGradient(eng::Gradient gradient);  // NOLINT: a plain gradient converts
  MinMaxGradient(eng::Gradient min, eng::Gradient max);

  const eng::Color& color() const { return colorMax; }

  eng::Color evaluate(float time, float lerp = 1.0f) const;
};

}  // namespace eng
