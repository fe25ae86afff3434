/*
 * Synthesises the maps' audio from sine formulas instead of loading recordings. registerMapSounds
 * gives the resource table one factory per name, and each factory calls pad or click, which
 * describe the wave as a function of time in seconds.
 */
#include "content/maps/MapSounds.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"

namespace content {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kMusicRate = 22050;
constexpr double kBarSeconds = 3;

// A slow pad over four chords, one per bar, each note swelling in and out with its bar.
std::shared_ptr<eng::AudioClip> pad(const std::string& name, const std::array<std::array<double, 3>, 4>& chords) {
  // Eight bars of 3 seconds give 24 seconds, so the four chords play through twice.
  const double seconds = kBarSeconds * 8;
  return eng::AudioClip::fromFunction(name, seconds, kMusicRate, [chords](double t) {
    const int bar = static_cast<int>(t / kBarSeconds);
    const double inBar = t - bar * kBarSeconds;
    // Half a sine period per bar: 0 at both edges, 1 in the middle. Chords therefore change in
    // silence, without a click.
    const double swell = std::sin(kTwoPi * 0.5 * inBar / kBarSeconds);
    double v = 0;
    for (double hz : chords[static_cast<std::size_t>(bar % 4)])
      v += std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * 2 * hz * t);
    // Three notes of at most 1.3 each reach 3.9 at most, which 0.08 scales to about 0.31.
    return static_cast<float>(0.08 * swell * swell * v);
  });
}

std::shared_ptr<eng::AudioClip> click(const std::string& name, double hz, double seconds) {
  return eng::AudioClip::fromFunction(name, seconds, 44100, [hz, seconds](double t) {
    // Falls from 1 to exp(-6), about 0.0025, at the clip's end whatever its length.
    const double decay = std::exp(-6 * t / seconds);
    return static_cast<float>(0.5 * decay * std::sin(kTwoPi * hz * t));
  });
}

}  // namespace

void registerMapSounds(eng::Resources& resources) {
  resources.add<eng::AudioClip>("Music/FieldMorning", [] {
    return pad("Music/FieldMorning",
               {{{261.6, 329.6, 392.0}, {220.0, 261.6, 329.6}, {174.6, 220.0, 261.6}, {196.0, 246.9, 293.7}}});
  });
  resources.add<eng::AudioClip>("Music/FieldAfternoon", [] {
    return pad("Music/FieldAfternoon",
               {{{196.0, 246.9, 293.7}, {164.8, 196.0, 246.9}, {130.8, 164.8, 196.0}, {146.8, 185.0, 220.0}}});
  });
  resources.add<eng::AudioClip>(kUISelectSound, [] { return click(kUISelectSound, 1320, 0.08); });
  resources.add<eng::AudioClip>(kUIApplySound, [] { return click(kUIApplySound, 880, 0.18); });
}

}  // namespace content
