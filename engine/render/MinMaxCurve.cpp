/*
 * Evaluates a setting according to its mode, with the single-value modes reading the max members
 * and ignoring lerp. The constructors choose the mode from the arguments they are given.
 */
#include "engine/render/MinMaxCurve.h"

#include <algorithm>

namespace eng {

MinMaxCurve::MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}

MinMaxCurve::MinMaxCurve(float min, float max) : mode(Mode::TwoConstants), constantMin(min), constantMax(max) {}

MinMaxCurve::MinMaxCurve(float multiplier, AnimationCurve curve)
    : mode(Mode::Curve), curveMultiplier(multiplier), curveMax(std::move(curve)) {}

MinMaxCurve::MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
    : mode(Mode::TwoCurves), curveMultiplier(multiplier), curveMin(std::move(min)), curveMax(std::move(max)) {}

float MinMaxCurve::evaluate(float time, float lerp) const {
  switch (mode) {
    case Mode::Constant:
      return constantMax;
    case Mode::TwoConstants:
      return constantMin + (constantMax - constantMin) * lerp;
    case Mode::Curve:
      return curveMax.evaluate(time) * curveMultiplier;
    case Mode::TwoCurves: {
      const float a = curveMin.evaluate(time), b = curveMax.evaluate(time);
      // Blends first and scales after: curve values 2 and 6 with lerp 0.25 and multiplier 10 give
      // 3 * 10 = 30.
      return (a + (b - a) * lerp) * curveMultiplier;
    }
  }
  return constantMax;
}

float MinMaxCurve::maxValue() const {
  switch (mode) {
    case Mode::Constant:
      return constantMax;
    case Mode::TwoConstants:
      return std::max(constantMin, constantMax);
    default: {
      float best = evaluate(0.0f, 0.0f);
      for (int i = 0; i <= 32; ++i) {
        const float t = static_cast<float>(i) / 32.0f;
        // The blend is linear in lerp, so its largest value at a given time lies at lerp 0 or 1.
        // Going through evaluate() compares values with the multiplier, even a negative one,
        // already applied.
        best = std::max({best, evaluate(t, 0.0f), evaluate(t, 1.0f)});
      }
      return best;
    }
  }
}

}  // namespace eng
