#include "content/aircraft/sounds/CrashSound.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

#include "content/aircraft/sounds/SoundPcm.h"
#include "content/aircraft/sounds/StateVariableFilter.h"
#include "engine/core/Random.h"

namespace content::sounds {
namespace {

constexpr float kPeak = 0.9f;
constexpr double kTailFadeSeconds = 0.3;
// Envelopes stop being computed once they have fallen this far (-60 dB).
constexpr double kSilent = 1e-3;

// Frequency scale for the aircraft's size: small models sound higher, big ones lower.
float sizeFactor(const CrashSoundRecipe& spec) {
  const float span = std::isfinite(spec.wingspanM) && spec.wingspanM > 0.0f ? spec.wingspanM : 1.5f;
  return std::clamp(std::sqrt(1.5f / span), 0.6f, 1.6f);
}

std::size_t sampleAt(double seconds) {
  return static_cast<std::size_t>(std::max(0.0, seconds) * kSoundSampleRate);
}

float whiteNoise(eng::Random& random) {
  return static_cast<float>(static_cast<std::int32_t>(random.nextUInt())) * (1.0f / 2147483648.0f);
}

// Per-sample factor of an exponential decay with time constant `seconds`.
double decayPerSample(double seconds) { return std::exp(-1.0 / (seconds * kSoundSampleRate)); }

// Samples until a decay with time constant `seconds` has fallen to kSilent.
std::size_t audibleSamples(double seconds) { return sampleAt(-std::log(kSilent) * seconds) + 1; }

// A decaying phasor: each step turns it by a fixed angle and shrinks it by a fixed factor. Written out
// rather than with std::complex, whose multiply guards against infinities at every step.
struct Phasor {
  double re = 0.0;
  double im = 0.0;
  double turnRe = 1.0;
  double turnIm = 0.0;

  void setTurn(double factor, double radiansPerSample) {
    turnRe = factor * std::cos(radiansPerSample);
    turnIm = factor * std::sin(radiansPerSample);
  }
  void step() {
    const double r = re * turnRe - im * turnIm;
    im = re * turnIm + im * turnRe;
    re = r;
  }
};

// A sine whose pitch falls from startHz towards endHz (time constant sweepSeconds) while it decays
// (decaySeconds), from `atSeconds` on: the airframe's body thudding. The pitch is updated every
// kSweepBlock samples, finely enough for a sweep of tens of milliseconds.
void addDrop(std::vector<float>& out, double atSeconds, float level, double startHz, double endHz,
             double sweepSeconds, double decaySeconds) {
  constexpr std::size_t kSweepBlock = 32;
  const double sweepFactor = std::pow(decayPerSample(sweepSeconds), kSweepBlock);
  const double decay = decayPerSample(decaySeconds);
  const std::size_t first = sampleAt(atSeconds);
  const std::size_t end = std::min(out.size(), first + audibleSamples(decaySeconds));
  double sweep = 1.0;
  Phasor phasor{0.0, level};  // the sine starts at a zero crossing
  for (std::size_t i = first; i < end; ++i) {
    if ((i - first) % kSweepBlock == 0) {
      phasor.setTurn(decay, 2.0 * std::numbers::pi * (endHz + (startHz - endHz) * sweep) / kSoundSampleRate);
      sweep *= sweepFactor;
    }
    out[i] += static_cast<float>(phasor.im);
    phasor.step();
  }
}

enum class NoiseShape { LowPass, BandPass, HighPass };

struct Burst {
  NoiseShape shape = NoiseShape::LowPass;
  float cutoffHz = 1000.0f;
  float q = 0.7f;
  double decaySeconds = 0.05;
};

// Filtered noise with an exponential decay from `atSeconds` on. The gain roughly evens out the
// bands' widths, so `level` means about the same loudness for a narrow band as for a wide one.
void addNoiseBurst(std::vector<float>& out, eng::Random& random, double atSeconds, float level,
                   const Burst& burst) {
  StateVariableFilter filter(burst.cutoffHz, burst.q);
  const float width = burst.shape == NoiseShape::BandPass ? burst.cutoffHz / burst.q : burst.cutoffHz;
  const float gain = level * std::sqrt(0.5f * kSoundSampleRate / std::max(width, 20.0f));
  const double decay = decayPerSample(burst.decaySeconds);
  double envelope = gain;
  for (std::size_t i = sampleAt(atSeconds); i < out.size() && envelope > kSilent * gain; ++i) {
    const StateVariableFilter::Output o = filter.process(whiteNoise(random));
    const float value = burst.shape == NoiseShape::LowPass    ? o.low
                        : burst.shape == NoiseShape::BandPass ? o.band
                                                              : o.high;
    out[i] += static_cast<float>(envelope) * value;
    envelope *= decay;
  }
}

// A struck piece ringing at hz and decaying with time constant decaySeconds.
void addRing(std::vector<float>& out, double atSeconds, float level, double hz, double decaySeconds) {
  Phasor phasor{level, 0.0};
  phasor.setTurn(decayPerSample(decaySeconds),
                 2.0 * std::numbers::pi * std::min(hz, 0.45 * kSoundSampleRate) / kSoundSampleRate);
  const std::size_t first = sampleAt(atSeconds);
  const std::size_t end = std::min(out.size(), first + audibleSamples(decaySeconds));
  for (std::size_t i = first; i < end; ++i) {
    out[i] += static_cast<float>(phasor.im);
    phasor.step();
  }
}

void finish(std::vector<float>& out) {
  fadeOutTail(out, soundSamples(kTailFadeSeconds));
  normalizePeak(out, kPeak);
}

std::vector<float> thump(const CrashSoundRecipe& spec, eng::Random& random) {
  const double k = sizeFactor(spec);
  std::vector<float> out(soundSamples(crashSoundSeconds(CrashSoundKind::Thump)), 0.0f);
  const double bounce = random.range(0.28f, 0.4f);
  addDrop(out, 0.0, 1.0f, 110.0 * k, 45.0 * k, 0.07, 0.25);
  addDrop(out, bounce, 0.35f, 90.0 * k, 50.0 * k, 0.05, 0.12);
  addNoiseBurst(out, random, 0.0, 0.5f, {NoiseShape::LowPass, static_cast<float>(700.0 * k), 0.7f, 0.04});
  addNoiseBurst(out, random, bounce, 0.15f, {NoiseShape::LowPass, static_cast<float>(600.0 * k), 0.7f, 0.03});
  addNoiseBurst(out, random, 0.0, 0.12f, {NoiseShape::LowPass, static_cast<float>(220.0 * k), 0.7f, 0.45});
  finish(out);
  return out;
}

// Cracks come thick at the impact and thin out: a rate of 160 per second falling with 0.3 s, and a
// few late ones. Each is a short noise burst sent to one of three resonant bands.
std::vector<float> crunch(const CrashSoundRecipe& spec, eng::Random& random) {
  const float k = sizeFactor(spec);
  std::vector<float> out(soundSamples(crashSoundSeconds(CrashSoundKind::Crunch)), 0.0f);
  addDrop(out, 0.0, 0.4f, 80.0 * k, 50.0 * k, 0.05, 0.12);
  addNoiseBurst(out, random, 0.0, 0.35f, {NoiseShape::LowPass, 1500.0f * k, 0.7f, 0.03});

  constexpr float kBandHz[] = {900.0f, 1900.0f, 3600.0f};
  constexpr float kBandQ[] = {1.5f, 2.0f, 2.5f};
  std::vector<std::vector<float>> excitation(3, std::vector<float>(out.size(), 0.0f));
  double early = 160.0;
  double late = 6.0;
  const double earlyDecay = decayPerSample(0.3);
  const double lateDecay = decayPerSample(0.9);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSoundSampleRate;
    early *= earlyDecay;
    late *= lateDecay;
    if (random.value() >= (early + late) / kSoundSampleRate) continue;
    std::vector<float>& band = excitation[static_cast<std::size_t>(random.range(0, 3))];
    const double decay = random.range(0.002f, 0.012f);
    const double factor = decayPerSample(decay);
    double amplitude = random.range(0.3f, 1.0f) * std::exp(-t / 0.6);
    const std::size_t end = std::min(out.size(), i + sampleAt(5.0 * decay));
    for (std::size_t m = i; m < end; ++m) {
      band[m] += static_cast<float>(amplitude) * whiteNoise(random);
      amplitude *= factor;
    }
  }
  // The three bands run side by side in one pass: their filters do not wait on each other.
  StateVariableFilter low(kBandHz[0] * k, kBandQ[0]);
  StateVariableFilter mid(kBandHz[1] * k, kBandQ[1]);
  StateVariableFilter high(kBandHz[2] * k, kBandQ[2]);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float a = excitation[0][i];
    const float b = excitation[1][i];
    const float c = excitation[2][i];
    const float ringing = low.process(a).band + mid.process(b).band + high.process(c).band;
    out[i] += 2.0f * ringing + 0.25f * (a + b + c);
  }
  finish(out);
  return out;
}

// Some fourteen pieces fly off; each lands a little after the impact and bounces like a dropped
// ball, every hop shorter and softer, ringing in two modes (a small plate's 1 : 2.76).
std::vector<float> rattle(const CrashSoundRecipe& spec, eng::Random& random) {
  const double k = sizeFactor(spec);
  const double seconds = crashSoundSeconds(CrashSoundKind::Rattle);
  std::vector<float> out(soundSamples(seconds), 0.0f);
  addNoiseBurst(out, random, 0.0, 0.3f, {NoiseShape::LowPass, static_cast<float>(2000.0 * k), 0.7f, 0.02});
  addNoiseBurst(out, random, 0.05, 0.06f, {NoiseShape::BandPass, static_cast<float>(3000.0 * k), 0.7f, 0.7});
  constexpr int kPieces = 14;
  for (int piece = 0; piece < kPieces; ++piece) {
    const double hz = random.range(1200.0f, 5500.0f) * k;
    const double decay = random.range(0.004f, 0.015f);
    double t = random.range(0.01f, 0.35f);
    double amplitude = random.range(0.5f, 1.0f);
    double gap = random.range(0.12f, 0.3f);
    while (amplitude > 0.03 && t < seconds - kTailFadeSeconds - 0.15) {
      addRing(out, t, static_cast<float>(amplitude), hz, decay);
      addRing(out, t, static_cast<float>(0.4 * amplitude), 2.76 * hz, 0.6 * decay);
      t += gap;
      gap *= random.range(0.55f, 0.85f);
      amplitude *= random.range(0.45f, 0.7f);
    }
  }
  finish(out);
  return out;
}

std::uint32_t seedFor(CrashSoundKind kind, const CrashSoundRecipe& spec) {
  return (spec.seed * 2654435761u) ^ ((static_cast<std::uint32_t>(kind) + 1u) * 0x27D4EB2Du);
}

}  // namespace

double crashSoundSeconds(CrashSoundKind kind) {
  switch (kind) {
    case CrashSoundKind::Thump:
      return 1.8;
    case CrashSoundKind::Crunch:
      return 2.2;
    case CrashSoundKind::Rattle:
      return 2.8;
  }
  return 1.8;
}

std::vector<float> generateCrashSound(CrashSoundKind kind, const CrashSoundRecipe& spec) {
  eng::Random random(seedFor(kind, spec));
  switch (kind) {
    case CrashSoundKind::Thump:
      return thump(spec, random);
    case CrashSoundKind::Crunch:
      return crunch(spec, random);
    case CrashSoundKind::Rattle:
      return rattle(spec, random);
  }
  return thump(spec, random);
}

std::vector<std::vector<float>> generateCrashSounds(const CrashSoundRecipe& spec) {
  std::vector<std::vector<float>> clips;
  for (const CrashSoundKind kind : kCrashSoundKinds) clips.push_back(generateCrashSound(kind, spec));
  return clips;
}

}  // namespace content::sounds
