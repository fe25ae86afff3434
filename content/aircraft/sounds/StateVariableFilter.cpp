/*
 * Turns a cutoff and a Q into the coefficients that process() applies to each sample, and clears
 * the filter's memory on request.
 */
#include "content/aircraft/sounds/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/aircraft/sounds/SoundPcm.h"

namespace content::sounds {

StateVariableFilter::StateVariableFilter(float cutoffHz, float q) { tune(cutoffHz, q); }

void StateVariableFilter::tune(float cutoffHz, float q) {
  const double nyquistGuard = 0.45 * kSoundSampleRate;
  // tan() grows without bound towards half the sample rate, so the cutoff stops at 0.45 * 44100 =
  // 19845 Hz.
  const double cutoff = std::clamp(static_cast<double>(cutoffHz), 1.0, nyquistGuard);
  const double g = std::tan(std::numbers::pi * cutoff / kSoundSampleRate);
  // The floor on q avoids a division by zero and limits k to 20.
  const double k = 1.0 / std::max(static_cast<double>(q), 0.05);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  a1_ = static_cast<float>(a1);
  a2_ = static_cast<float>(g * a1);
  a3_ = static_cast<float>(g * g * a1);
  k_ = static_cast<float>(k);
}

void StateVariableFilter::reset() {
  ic1_ = 0.0f;
  ic2_ = 0.0f;
}

}  // namespace content::sounds
