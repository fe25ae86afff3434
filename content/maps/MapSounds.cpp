#include "content/maps/MapSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/session/VXUISoundManager.h"

namespace content {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kMusicRate = 22050;
constexpr double kBarSeconds = 3;

// A slow pad over four chords, one per bar, each note swelling in and out with its bar. Each tone is
// a phasor turned by a fixed step per sample (started afresh at every bar from the exact phase), which
// gives the same waves as evaluating the sines sample by sample at a small fraction of the cost.
std::shared_ptr<eng::AudioClip> pad(const std::string& name, const std::array<std::array<double, 3>, 4>& chords) {
  constexpr int kBars = 8;
  const int perBar = static_cast<int>(std::lround(kBarSeconds * kMusicRate));
  std::vector<float> samples(static_cast<std::size_t>(perBar) * kBars);
  const auto phasor = [](double hz, double t) { return std::polar(1.0, kTwoPi * hz * t); };
  for (int bar = 0; bar < kBars; ++bar) {
    const double start = static_cast<double>(bar) * perBar / kMusicRate;
    const double dt = 1.0 / kMusicRate;
    // The swell, then each note's fundamental and octave.
    std::array<std::complex<double>, 7> z, step;
    z[0] = 1;
    step[0] = phasor(0.5 / kBarSeconds, dt);
    const std::array<double, 3>& chord = chords[static_cast<std::size_t>(bar % 4)];
    for (std::size_t n = 0; n < 3; ++n) {
      z[1 + 2 * n] = phasor(chord[n], start);
      step[1 + 2 * n] = phasor(chord[n], dt);
      z[2 + 2 * n] = phasor(2 * chord[n], start);
      step[2 + 2 * n] = phasor(2 * chord[n], dt);
    }
    float* out = samples.data() + static_cast<std::size_t>(bar) * perBar;
    for (int i = 0; i < perBar; ++i) {
      const double swell = z[0].imag();
      double v = 0;
      for (std::size_t n = 0; n < 3; ++n) v += z[1 + 2 * n].imag() + 0.3 * z[2 + 2 * n].imag();
      out[i] = static_cast<float>(std::clamp(0.08 * swell * swell * v, -1.0, 1.0));
      for (std::size_t k = 0; k < z.size(); ++k) z[k] *= step[k];
    }
  }
  return eng::AudioClip::create(name, static_cast<int>(samples.size()), 1, kMusicRate, samples);
}

std::shared_ptr<eng::AudioClip> click(const std::string& name, double hz, double seconds) {
  return eng::AudioClip::fromFunction(name, seconds, 44100, [hz, seconds](double t) {
    // Falls from 1 to exp(-6), about 0.0025, at the clip's end whatever its length.
    const double decay = std::exp(-6 * t / seconds);
    return static_cast<float>(0.5 * decay * std::sin(kTwoPi * hz * t));
  });
}

}  // namespace

// Plain computation, so the loading scene may have them made on worker threads (prepareMapSounds).
void registerMapSounds(eng::Resources& resources) {
  resources.addPreparable<eng::AudioClip>("Music/FieldMorning", [] {
    return pad("Music/FieldMorning",
               {{{261.6, 329.6, 392.0}, {220.0, 261.6, 329.6}, {174.6, 220.0, 261.6}, {196.0, 246.9, 293.7}}});
  });
  resources.addPreparable<eng::AudioClip>("Music/FieldAfternoon", [] {
    return pad("Music/FieldAfternoon",
               {{{196.0, 246.9, 293.7}, {164.8, 196.0, 246.9}, {130.8, 164.8, 196.0}, {146.8, 185.0, 220.0}}});
  });
  resources.addPreparable<eng::AudioClip>(kUISelectSound, [] { return click(kUISelectSound, 1320, 0.08); });
  resources.addPreparable<eng::AudioClip>(kUIApplySound, [] { return click(kUIApplySound, 880, 0.18); });
}

VXUISoundManager& addUISounds(eng::GameObject& holder) {
  VXUISoundManager& sounds = holder.addComponent<VXUISoundManager>();
  for (auto [field, clip] : {std::pair{&VXUISoundManager::audioSelectButton, kUISelectSound},
                             std::pair{&VXUISoundManager::audioApplyCustom, kUIApplySound}}) {
    eng::AudioSource& click = holder.addChild(clip).addComponent<eng::AudioSource>();
    click.setSpatialBlend(0);
    click.setPlayOnAwake(false);
    click.setClip(eng::resources().load<eng::AudioClip>(clip));
    sounds.*field = &click;
  }
  return sounds;
}

}  // namespace content
