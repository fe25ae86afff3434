/*
 * Finishing steps for a generated clip: setting its length, closing its loop, levelling it and
 * fading its end. The functions edit the caller's vector in place and keep no state, so the caller
 * chooses the order; folding mixes samples and can move the peak, so a level set before it may not
 * hold.
 */
#include "content/aircraft/sounds/SoundPcm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::sounds {

void foldLoopSeam(std::vector<float>& samples, std::size_t length) {
  if (samples.size() <= length) return;
  // The fade cannot be longer than the kept part: 1000 samples with length 400 fade over 400, and
  // the last 200 are dropped unused.
  const std::size_t fade = std::min(samples.size() - length, length);
  for (std::size_t i = 0; i < fade; ++i) {
    // u runs 0..1 over the fade: the start begins as the wrapped tail and ends as itself.
    const double u = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
    const double in = std::sin(0.5 * std::numbers::pi * u);
    const double out = std::cos(0.5 * std::numbers::pi * u);
    samples[i] = static_cast<float>(in * samples[i] + out * samples[i + length]);
  }
  samples.resize(length);
}

void normalizePeak(std::vector<float>& samples, float peak) {
  float largest = 0.0f;
  for (const float s : samples) largest = std::max(largest, std::abs(s));
  // Silence has no peak to divide by.
  if (largest <= 0.0f) return;
  const float gain = peak / largest;
  for (float& s : samples) s *= gain;
}

void fadeOutTail(std::vector<float>& samples, std::size_t fadeSamples) {
  const std::size_t fade = std::min(fadeSamples, samples.size());
  if (fade == 0) return;
  const std::size_t first = samples.size() - fade;
  for (std::size_t i = 0; i < fade; ++i) {
    // Reaches 0 on the last sample itself.
    const double u = static_cast<double>(i + 1) / static_cast<double>(fade);
    samples[first + i] *= static_cast<float>(0.5 * (1.0 + std::cos(std::numbers::pi * u)));
  }
}

std::size_t soundSamples(double seconds) {
  // Half a second gives 22050 samples; zero or negative time gives 1.
  const double n = std::round(std::max(seconds, 0.0) * kSoundSampleRate);
  return std::max<std::size_t>(1, static_cast<std::size_t>(n));
}

}  // namespace content::sounds
