/*
 * Turns tyre slip into a friction coefficient; only the size of the slip counts, so its sign makes
 * no difference.
 */
#include "engine/physics/WheelFrictionCurve.h"

#include <cmath>

#include "engine/core/Math.h"

namespace eng {

float WheelFrictionCurve::evaluate(float slip) const {
  const float s = std::fabs(slip);
  if (s <= extremumSlip) return extremumSlip > 0 ? extremumValue * s / extremumSlip : extremumValue;
  if (s >= asymptoteSlip) return asymptoteValue;
  const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
  // Smoothstep, flat at both ends: halfway between the slips ease is 0.5, so values 1 and 0.5 give
  // 0.75.
  const float ease = t * t * (3.0f - 2.0f * t);
  return extremumValue + (asymptoteValue - extremumValue) * ease;
}

float WheelFrictionCurve::gripLimit(float slip) const {
  const float s = std::fabs(slip);
  const float value = s <= extremumSlip ? extremumValue : evaluate(s);
  return math::max(0.0f, value * stiffness);
}

}  // namespace eng
