#pragma once
// Two-pole state-variable filter (trapezoidal integration) at kSoundSampleRate: one pass gives the
// low-, band- and high-pass outputs together. Stable for any cutoff and Q; cutoffs are held below
// 0.45 of the sample rate.

namespace content::sounds {

class StateVariableFilter {
 public:
  struct Output {
    float low = 0.0f;
    float band = 0.0f;
    float high = 0.0f;
  };

  StateVariableFilter() = default;
  // cutoffHz: corner (or centre) frequency, Hz; q: resonance, 0.5 gentle, 0.707 flat, higher rings.
  StateVariableFilter(float cutoffHz, float q);

  // Changes the response and keeps the state, so a sweep does not click.
  void tune(float cutoffHz, float q);
  // Defined here so that per-sample loops inline it.
  Output process(float input) {
    const float v3 = input - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, input - k_ * v1 - v2};
  }
  void reset();

 private:
  float a1_ = 1.0f;
  float a2_ = 0.0f;
  float a3_ = 0.0f;
  float k_ = 1.414f;
  float ic1_ = 0.0f;
  float ic2_ = 0.0f;
};

}  // namespace content::sounds
