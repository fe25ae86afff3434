/*
 * Fits tones to loops, folds a clip's tail into its head, and scales a clip to a peak. loopTone()
 * is pure arithmetic, crossfadeLoop() builds a new clip and leaves its input alone, and
 * normalize() rewrites the clip it is given.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

double AudioSynth::loopTone(double toneHz, int loopSamples, int frequency) {
  if (loopSamples < 1 || frequency < 1) return toneHz;
  const double loopSeconds = static_cast<double>(loopSamples) / frequency;
  // 440 Hz in 1000 frames at 44100 Hz is about 9.98 cycles; rounded to 10, that gives 441 Hz. The
  // minimum of one cycle keeps a very low tone from rounding to 0 Hz.
  const double cycles = std::max(1.0, std::round(toneHz * loopSeconds));
  return cycles / loopSeconds;
}

std::shared_ptr<AudioClip> AudioSynth::crossfadeLoop(const AudioClip& clip, double fadeSeconds) {
  const int total = clip.samples();
  // Capping the fade at half the clip keeps length >= fade, so the faded head always lies inside
  // the output.
  const int fade = std::min(static_cast<int>(std::lround(std::max(0.0, fadeSeconds) * clip.frequency())), total / 2);
  if (fade < 1) {
    log::warning("AudioSynth: \"" + clip.name() + "\" is too short for a crossfade loop");
    return nullptr;
  }
  const int length = total - fade;
  const std::size_t channels = static_cast<std::size_t>(clip.channels());
  std::vector<float> out(clip.data().begin(), clip.data().begin() + static_cast<std::ptrdiff_t>(length * channels));
  // Frame i of the head takes in frame length + i of the tail: at i = 0 the tail alone, which follows
  // the loop's last frame (length − 1) exactly as in the source; by the fade's end the head alone.
  for (int i = 0; i < fade; ++i) {
    // Sampled at frame centres, the squares of the two gains add up to 1. With a fade of 4, t
    // starts at 0.125, giving a head gain of about 0.195 and a tail gain of about 0.981.
    const double t = (static_cast<double>(i) + 0.5) / fade;
    const float headGain = static_cast<float>(std::sin(t * std::numbers::pi / 2));
    const float tailGain = static_cast<float>(std::cos(t * std::numbers::pi / 2));
    for (std::size_t c = 0; c < channels; ++c) {
      const std::size_t head = static_cast<std::size_t>(i) * channels + c;
      const std::size_t tail = static_cast<std::size_t>(length + i) * channels + c;
      out[head] = std::clamp(out[head] * headGain + clip.data()[tail] * tailGain, -1.0f, 1.0f);
    }
  }
  return AudioClip::create(clip.name() + " (loop)", length, clip.channels(), clip.frequency(), out);
}

void AudioSynth::normalize(AudioClip& clip, float peak) {
  float largest = 0;
  for (float v : clip.data()) largest = std::max(largest, std::fabs(v));
  // Silence has no peak to scale from, and this also avoids dividing by zero.
  if (largest <= 0) return;
  const float scale = std::clamp(peak, 0.0f, 1.0f) / largest;
  std::vector<float> scaled(clip.data());
  for (float& v : scaled) v *= scale;
  // Going through setData() raises the clip's version, so a backend's copy is refreshed.
  clip.setData(scaled, 0);
}

}  // namespace eng
