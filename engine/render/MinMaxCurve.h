#pragma once
// A particle setting that is a constant, a random value between two constants, a curve over the
// particle's life (or the system's cycle), or a random value between two curves. Curves are
// evaluated at a normalised time 0..1 and scaled by curveMultiplier.

#include "engine/core/AnimationCurve.h"

namespace eng {

struct MinMaxCurve {
  enum class Mode { Constant, TwoConstants, Curve, TwoCurves };

  Mode mode = Mode::Constant;
  float constantMin = 0.0f;
  float constantMax = 0.0f;  // the value in Constant mode
  float curveMultiplier = 1.0f;
  AnimationCurve curveMin;
  AnimationCurve curveMax;  // the curve in Curve mode

  MinMaxCurve() = default;
  // Constant mode.
  MinMaxCurve(float constant);  // NOLINT: a plain number converts, as in the settings it replaces
  // TwoConstants mode.
  MinMaxCurve(float min, float max);
  // Curve mode.
  MinMaxCurve(float multiplier, AnimationCurve curve);
  // TwoCurves mode.
  MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max);

  // The Constant mode value (constantMax).
  float constant() const { return constantMax; }
  void setConstant(float v) { constantMax = v; }

  // `time` is the normalised time 0..1; `lerp` 0..1 picks between min and max in the random modes.
  float evaluate(float time, float lerp = 1.0f) const;
  // The largest value the setting can take (scanned at 32 points along curves).
  float maxValue() const;
};

}  // namespace eng
