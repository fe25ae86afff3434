#pragma once
// Helpers for sounds made in code (AudioClip::fromFunction makes the raw clip): loops that repeat
// without a click, and level control.

#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

class AudioSynth {
 public:
  // The tone nearest `toneHz` that fits a whole number of cycles (at least one) into a loop of
  // `loopSamples` frames at `frequency`: a sine of that pitch ends where it began.
  static double loopTone(double toneHz, int loopSamples, int frequency);

  // A loop made from `clip` by folding its last `fadeSeconds` over its start with an equal-power
  // crossfade: the result is that much shorter, and its last frame leads into its first as smoothly
  // as neighbouring frames do. The fade is limited to half the clip. Null (and a warning) for a clip
  // too short to fold.
  static std::shared_ptr<AudioClip> crossfadeLoop(const AudioClip& clip, double fadeSeconds);

  // Scales every value so that the largest magnitude becomes `peak` (0..1). A silent clip is left alone.
  static void normalize(AudioClip& clip, float peak = 1);
};

}  // namespace eng
