#pragma once
// Helpers shared by the generated aircraft sounds: mono float PCM in -1..1 at kSoundSampleRate.

#include <cstddef>
#include <vector>

namespace content::sounds {

// Sample rate of every generated clip, Hz.
inline constexpr int kSoundSampleRate = 44100;

// Folds the samples past `length` back over the start with an equal-power fade and cuts the buffer to
// `length`, so that playing the first `length` samples in a loop has no seam: the last kept sample runs
// on into what was sample `length`. Meant for uncorrelated material (noise); an exactly periodic part
// is added after folding. Does nothing when the buffer is not longer than `length`.
void foldLoopSeam(std::vector<float>& samples, std::size_t length);

// Scales the samples so that the largest magnitude is `peak`; silence stays silence.
void normalizePeak(std::vector<float>& samples, float peak);

// Brings the last `fadeSamples` samples down to exactly 0 along a raised-cosine curve.
void fadeOutTail(std::vector<float>& samples, std::size_t fadeSamples);

// Length of `seconds` of sound in samples, at least 1.
std::size_t soundSamples(double seconds);

}  // namespace content::sounds
