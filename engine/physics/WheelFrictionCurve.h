#pragma once
// Tyre grip over slip: rises from (0, 0) to the extremum, eases to the asymptote, then stays flat.
// The value is a friction coefficient: the largest force the tyre carries is value × stiffness × the
// wheel's load. Below the extremum slip the tyre grips with the extremum value (it sticks).

namespace eng {

struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;

  // The curve at |slip|, without stiffness.
  float evaluate(float slip) const;
  // Largest force coefficient at |slip|: the extremum value while sticking, the curve beyond,
  // times stiffness.
  float gripLimit(float slip) const;
};

}  // namespace eng
