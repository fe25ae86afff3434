#include "content/aircraft/sounds/EngineSound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

#include "content/aircraft/sounds/EngineSoundModel.h"
#include "content/aircraft/sounds/SoundPcm.h"
#include "content/aircraft/sounds/StateVariableFilter.h"
#include "engine/core/Random.h"

namespace content::sounds {
namespace {

// The wave and gate tables hold one engine cycle (two revolutions); a power of two so that indices wrap
// with a mask. Harmonics stay below a quarter of it so linear reads stay clean.
constexpr int kTableSize = 2048;
constexpr int kMaxHarmonic = kTableSize / 4;
constexpr std::size_t kSeamSamples = 2048;
constexpr std::size_t kWarmupSamples = 2048;
constexpr double kTopToneHz = 18000.0;
// Noise bands a recipe may have; filteredBands drops any further ones.
constexpr std::size_t kMaxBands = 3;

enum class BandShape { LowPass, BandPass, HighPass };
enum class BandSource { White, Crackle };

struct NoiseBand {
  BandShape shape = BandShape::BandPass;
  float cutoffHz = 1000.0f;
  float q = 0.7f;
  float level = 0.0f;          // RMS against the tones' RMS of 1
  int gateOrder = 0;           // pulses per revolution that gate the band; 0 leaves it steady
  float gateSharpness = 0.0f;  // narrowness of each pulse: 0 flat, 2 a broad swell, 8 a short burst
  BandSource source = BandSource::White;
};

struct Recipe {
  std::vector<float> harmonics;  // [h]: amplitude of the tone at h × cycleHz; [0] unused
  std::vector<NoiseBand> bands;
  float crackleRate = 0.0f;  // impulses per second into the BandSource::Crackle bands
  float peak = 0.8f;         // largest sample of the finished loop
};

// One engine of the aircraft. Phases count in 1 / kEngineLoopSamples of a cycle: every engine's
// frequency is a whole number of frequency steps, so its phase advances by a whole number of units per
// sample and comes back to where it started after exactly one loop.
struct Voice {
  std::uint32_t step = 0;   // phase units per sample: the cycle frequency in frequency steps
  std::uint32_t phase = 0;  // phase at sample 0
  float gain = 1.0f;
};

constexpr std::uint32_t kPhaseUnits = kEngineLoopSamples;
constexpr std::uint32_t kUnitsPerEntry = kPhaseUnits / kTableSize;
static_assert(kPhaseUnits % kTableSize == 0, "a table entry spans whole phase units");

double formant(double hz, double centreHz, double octaves) {
  const double x = std::log2(hz / centreHz) / octaves;
  return std::exp(-0.5 * x * x);
}

// amplitude(h, hz) for each harmonic h of the cycle below limitHz. Odd h are the half orders of the
// shaft (differences between one revolution and the next), even h the shaft orders h / 2.
template <typename Amplitude>
std::vector<float> harmonicSeries(double cycleHz, double limitHz, Amplitude amplitude) {
  std::vector<float> series(1, 0.0f);
  const double limit = std::min(limitHz, kTopToneHz);
  for (int h = 1; h <= kMaxHarmonic && h * cycleHz < limit; ++h) {
    series.push_back(static_cast<float>(amplitude(h, h * cycleHz)));
  }
  return series;
}

float scaled(float hz, float factor, float lo, float hi) { return std::clamp(hz * factor, lo, hi); }

// Centre of a piston engine's exhaust hiss: shorter, sharper blasts the faster it turns.
float exhaustHz(const EngineSoundModel& m, float hzAtReference, double referenceRpm) {
  return static_cast<float>(hzAtReference * std::clamp(std::sqrt(m.rpm / referenceRpm), 0.4, 1.5));
}

Recipe glowRecipe(const EngineSoundModel& m, bool full) {
  Recipe r;
  r.harmonics = harmonicSeries(m.cycleHz, 10000.0, [&](int h, double hz) {
    const double order = 0.5 * h;
    double a = std::pow(order, -0.55) * (1.0 + 1.8 * formant(hz, 2400.0, 0.6));
    if (h % 2 != 0) return 0.05 * a;  // one revolution never fires quite like the next
    if (h == 2 * m.blades) a += 0.25;
    return a;
  });
  const auto bladePass = static_cast<float>(m.bladePassHz);
  r.bands = {
      {BandShape::BandPass, exhaustHz(m, 3000.0f, 12000.0), 0.7f, full ? 0.35f : 0.25f, 1, 8.0f,
       BandSource::White},
      {BandShape::BandPass, scaled(bladePass, 4.0f, 300.0f, 4000.0f), 0.5f, 0.15f, m.blades, 2.0f,
       BandSource::White},
  };
  r.peak = full ? 0.85f : 0.6f;
  return r;
}

Recipe gasRecipe(const EngineSoundModel& m, bool full) {
  Recipe r;
  r.harmonics = harmonicSeries(m.cycleHz, 5000.0, [&](int h, double hz) {
    const double order = 0.5 * h;
    double a = std::pow(order, -1.1) * (1.0 + 1.2 * formant(hz, 450.0, 1.0));
    // Big singles idle lumpily: every other firing is weaker, which puts power at the half orders.
    if (h % 2 != 0) return (full ? 0.12 : 0.35) * a;
    if (h == 2 * m.blades) a += 0.2;
    return a;
  });
  const auto bladePass = static_cast<float>(m.bladePassHz);
  r.bands = {
      {BandShape::BandPass, exhaustHz(m, 1200.0f, 6000.0), 0.8f, full ? 0.3f : 0.15f, 1, 6.0f,
       BandSource::White},
      {BandShape::BandPass, scaled(bladePass, 4.0f, 200.0f, 3000.0f), 0.5f, 0.18f, m.blades, 2.0f,
       BandSource::White},
      {BandShape::LowPass, 150.0f, 0.7f, 0.2f, 0, 0.0f, BandSource::White},
  };
  r.peak = full ? 0.85f : 0.6f;
  return r;
}

Recipe electricRecipe(const EngineSoundModel& m, bool full) {
  Recipe r;
  constexpr double kBladeSeries[] = {1.0, 0.35, 0.15, 0.07};
  r.harmonics = harmonicSeries(m.cycleHz, 16000.0, [&](int h, double) {
    if (h % 2 != 0) return 0.0;
    const int order = h / 2;
    double a = order == 1 ? 0.12 : 0.0;  // a propeller is never quite balanced
    if (order % m.blades == 0 && order / m.blades <= 4) a += kBladeSeries[order / m.blades - 1];
    if (order % kMotorWhineOrder == 0 && order / kMotorWhineOrder <= 3) {
      a += (full ? 0.4 : 0.3) / (order / kMotorWhineOrder);
    }
    return a;
  });
  const auto bladePass = static_cast<float>(m.bladePassHz);
  r.bands = {
      {BandShape::BandPass, scaled(bladePass, 5.0f, 300.0f, 5000.0f), 0.5f, full ? 0.45f : 0.3f, m.blades,
       3.0f, BandSource::White},
      {BandShape::LowPass, 600.0f, 0.7f, 0.1f, 0, 0.0f, BandSource::White},
  };
  r.peak = full ? 0.8f : 0.55f;
  return r;
}

Recipe turbineRecipe(const EngineSoundModel& m, bool full) {
  Recipe r;
  r.harmonics = harmonicSeries(m.cycleHz, kTopToneHz, [](int h, double) {
    switch (h) {
      case 2:
        return 1.0;
      case 4:
        return 0.3;
      case 6:
        return 0.1;
      case 14:
        return 0.2;  // compressor blade pass
      default:
        return 0.0;
    }
  });
  r.bands = {
      {BandShape::LowPass, full ? 1400.0f : 500.0f, 0.6f, full ? 1.0f : 0.45f, 0, 0.0f, BandSource::White},
      {BandShape::BandPass, 5000.0f, 0.5f, full ? 0.35f : 0.15f, 0, 0.0f, BandSource::White},
  };
  r.peak = full ? 0.85f : 0.6f;
  return r;
}

Recipe edfRecipe(const EngineSoundModel& m, bool full) {
  Recipe r;
  r.harmonics = harmonicSeries(m.cycleHz, kTopToneHz, [&](int h, double) {
    if (h % 2 != 0) return 0.0;
    const int order = h / 2;
    if (order == m.blades) return 1.0;
    if (order == 2 * m.blades) return 0.3;
    if (order == m.blades - 1 || order == m.blades + 1) return 0.12;  // rotor-stator side bands
    return order == 1 ? 0.08 : 0.0;
  });
  r.bands = {
      {BandShape::HighPass, 2500.0f, 0.6f, full ? 0.7f : 0.35f, 0, 0.0f, BandSource::White},
      {BandShape::LowPass, 300.0f, 0.7f, 0.12f, 0, 0.0f, BandSource::White},
  };
  r.peak = full ? 0.8f : 0.55f;
  return r;
}

Recipe rocketRecipe(const EngineSoundRecipe& spec, bool full) {
  Recipe r;
  const float span = std::isfinite(spec.wingspanM) && spec.wingspanM > 0.0f ? spec.wingspanM : 1.5f;
  const float size = std::clamp(std::sqrt(1.5f / span), 0.6f, 1.6f);
  r.bands = {
      {BandShape::LowPass, (full ? 350.0f : 120.0f) * size, 0.6f, 1.0f, 0, 0.0f, BandSource::White},
      {BandShape::BandPass, (full ? 1500.0f : 700.0f) * size, 0.5f, full ? 0.45f : 0.15f, 0, 0.0f,
       BandSource::White},
      {BandShape::BandPass, 2500.0f * size, 1.2f, full ? 0.25f : 0.08f, 0, 0.0f, BandSource::Crackle},
  };
  r.crackleRate = full ? 90.0f : 15.0f;
  r.peak = full ? 0.85f : 0.6f;
  return r;
}

Recipe recipeFor(const EngineSoundRecipe& spec, const EngineSoundModel& model, EngineSoundLoop loop) {
  const bool full = loop == EngineSoundLoop::FullThrottle;
  switch (spec.kind) {
    case EngineSoundKind::Glow:
      return glowRecipe(model, full);
    case EngineSoundKind::Gas:
      return gasRecipe(model, full);
    case EngineSoundKind::Electric:
      return electricRecipe(model, full);
    case EngineSoundKind::Turbine:
      return turbineRecipe(model, full);
    case EngineSoundKind::Edf:
      return edfRecipe(model, full);
    case EngineSoundKind::Rocket:
      return rocketRecipe(spec, full);
  }
  return glowRecipe(model, full);
}

// Engines of a twin or a multi never run quite in step: each further engine runs a few frequency
// steps (about 0.4 % per rank) off the first, alternately above and below, from its own phase. The
// first starts half a revolution after a firing, so the loop's seam falls between exhaust blasts.
std::vector<Voice> voicesFor(const EngineSoundModel& model, eng::Random& random) {
  std::vector<Voice> voices;
  const double cycleSteps = std::round(model.cycleHz / kEngineLoopFrequencyStep);
  for (int e = 0; e < model.engines; ++e) {
    const int rank = (e + 1) / 2;
    const double offset = std::max<double>(rank, std::round(0.004 * rank * cycleSteps));
    const double steps = std::max(1.0, cycleSteps + (e % 2 == 1 ? offset : -offset));
    const bool first = e == 0;
    const auto phase =
        first ? kPhaseUnits / 4 : static_cast<std::uint32_t>(random.range(0, static_cast<int>(kPhaseUnits)));
    voices.push_back({static_cast<std::uint32_t>(steps), phase, first ? 1.0f : 0.8f});
  }
  return voices;
}

std::uint32_t phaseAt(const Voice& voice, std::size_t sample) {
  return static_cast<std::uint32_t>((voice.phase + std::uint64_t{voice.step} * sample) % kPhaseUnits);
}

float readTable(const std::vector<float>& table, std::uint32_t phase) {
  const std::uint32_t index = phase / kUnitsPerEntry;
  const float fraction = static_cast<float>(phase % kUnitsPerEntry) * (1.0f / kUnitsPerEntry);
  const float a = table[index];
  const float b = table[(index + 1) & (kTableSize - 1)];
  return a + (b - a) * fraction;
}

void scaleToRms(std::vector<float>& samples, float rms) {
  double sum = 0.0;
  for (const float s : samples) sum += static_cast<double>(s) * s;
  if (sum <= 0.0) return;
  const auto gain = static_cast<float>(rms / std::sqrt(sum / static_cast<double>(samples.size())));
  for (float& s : samples) s *= gain;
}

// One cycle of the summed harmonics at phases drawn from `random`, scaled to an RMS of 1.
std::vector<float> waveTable(const std::vector<float>& harmonics, eng::Random& random) {
  std::vector<float> sine(kTableSize);
  for (int j = 0; j < kTableSize; ++j) {
    sine[static_cast<std::size_t>(j)] = static_cast<float>(std::sin(2.0 * std::numbers::pi * j / kTableSize));
  }
  std::vector<float> table(kTableSize, 0.0f);
  for (std::size_t h = 1; h < harmonics.size(); ++h) {
    const float a = harmonics[h];
    if (a == 0.0f) continue;
    const auto offset = static_cast<std::uint32_t>(random.range(0, kTableSize));
    const auto harmonic = static_cast<std::uint32_t>(h);
    for (std::uint32_t j = 0; j < kTableSize; ++j) {
      table[j] += a * sine[(harmonic * j + offset) & (kTableSize - 1)];
    }
  }
  scaleToRms(table, 1.0f);
  return table;
}

// Gain over one cycle for a band gated `gateOrder` times per revolution, scaled to an RMS of 1 so the
// band keeps its level. Each pulse is a smooth periodic bump, so gating adds no clicks.
std::vector<float> gateTable(const NoiseBand& band) {
  std::vector<float> table(kTableSize);
  const double pulsesPerCycle = 2.0 * band.gateOrder;
  for (int j = 0; j < kTableSize; ++j) {
    const double angle = 2.0 * std::numbers::pi * pulsesPerCycle * j / kTableSize;
    table[static_cast<std::size_t>(j)] =
        static_cast<float>(std::exp(band.gateSharpness * (std::cos(angle) - 1.0)));
  }
  scaleToRms(table, 1.0f);
  return table;
}

void addTones(std::vector<float>& out, const Recipe& recipe, const std::vector<Voice>& voices,
              eng::Random& random) {
  if (recipe.harmonics.size() < 2) return;
  const std::vector<float> table = waveTable(recipe.harmonics, random);
  for (const Voice& voice : voices) {
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += voice.gain * readTable(table, phaseAt(voice, i));
  }
}

float bandOutput(BandShape shape, const StateVariableFilter::Output& o) {
  switch (shape) {
    case BandShape::LowPass:
      return o.low;
    case BandShape::BandPass:
      return o.band;
    case BandShape::HighPass:
      return o.high;
  }
  return o.band;
}

float noiseFromBits(std::uint32_t bits) {
  return static_cast<float>(static_cast<std::int32_t>(bits)) * (1.0f / 2147483648.0f);
}

// White noise in -1..1 over `length` samples and the kWarmupSamples before them that settle the filters.
std::vector<float> whiteNoise(eng::Random& random, std::size_t length) {
  std::vector<float> signal(length + kWarmupSamples);
  for (float& s : signal) s = noiseFromBits(random.nextUInt());
  return signal;
}

// Sparse impulses of random height and sign, `rate` per second on average, laid out like whiteNoise.
std::vector<float> crackles(eng::Random& random, float rate, std::size_t length) {
  std::vector<float> signal(length + kWarmupSamples);
  const double chance = std::min(static_cast<double>(rate) / kSoundSampleRate, 1.0);
  const auto threshold = static_cast<std::uint32_t>(chance * 4294967295.0);
  for (float& s : signal) s = random.nextUInt() < threshold ? noiseFromBits(random.nextUInt()) : 0.0f;
  return signal;
}

// The filtered noise of every band over a loop and its seam, each scaled to its band's level. The
// bands run side by side in one pass of fixed width, so their filters (kept in registers) do not wait
// on each other; unused lanes filter the white noise and are dropped.
std::vector<std::vector<float>> filteredBands(const Recipe& recipe, const std::vector<float>& white,
                                              const std::vector<float>& crackle, std::size_t length) {
  std::array<StateVariableFilter, kMaxBands> filters;
  std::array<BandShape, kMaxBands> shapes{};
  std::array<const float*, kMaxBands> sources{white.data(), white.data(), white.data()};
  const std::size_t used = std::min(recipe.bands.size(), kMaxBands);
  std::vector<std::vector<float>> out(used);
  for (std::size_t b = 0; b < used; ++b) {
    const NoiseBand& band = recipe.bands[b];
    filters[b].tune(band.cutoffHz, band.q);
    shapes[b] = band.shape;
    if (band.source == BandSource::Crackle) sources[b] = crackle.data();
    out[b].resize(length);
  }
  for (std::size_t i = 0; i < length + kWarmupSamples; ++i) {
    for (std::size_t b = 0; b < kMaxBands; ++b) {
      const float value = bandOutput(shapes[b], filters[b].process(sources[b][i]));
      if (b < used && i >= kWarmupSamples) out[b][i - kWarmupSamples] = value;
    }
  }
  for (std::size_t b = 0; b < used; ++b) scaleToRms(out[b], recipe.bands[b].level);
  return out;
}

void addNoise(std::vector<float>& out, const Recipe& recipe, const std::vector<Voice>& voices,
              eng::Random& random) {
  if (recipe.bands.empty()) return;
  const std::size_t length = out.size() + kSeamSamples;
  const std::vector<float> white = whiteNoise(random, length);
  const bool crackling = std::any_of(recipe.bands.begin(), recipe.bands.end(), [](const NoiseBand& band) {
    return band.source == BandSource::Crackle;
  });
  const std::vector<float> crackle =
      crackling ? crackles(random, recipe.crackleRate, length) : std::vector<float>();
  std::vector<float> noise(length, 0.0f);
  const auto voiceShare = 1.0f / static_cast<float>(voices.size());
  const std::vector<std::vector<float>> bands = filteredBands(recipe, white, crackle, length);
  for (std::size_t b = 0; b < bands.size(); ++b) {
    const NoiseBand& band = recipe.bands[b];
    const std::vector<float>& samples = bands[b];
    if (band.gateOrder <= 0) {
      for (std::size_t i = 0; i < length; ++i) noise[i] += samples[i];
      continue;
    }
    // Each engine pulses the band at its own rate; the band follows their mean.
    const std::vector<float> gate = gateTable(band);
    for (std::size_t i = 0; i < length; ++i) {
      float g = 0.0f;
      for (const Voice& voice : voices) g += readTable(gate, phaseAt(voice, i));
      noise[i] += samples[i] * g * voiceShare;
    }
  }
  foldLoopSeam(noise, out.size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] += noise[i];
}

std::uint32_t seedFor(const EngineSoundRecipe& spec, EngineSoundLoop loop) {
  std::uint32_t seed = spec.seed * 2654435761u;
  seed ^= static_cast<std::uint32_t>(spec.kind) * 0x9E3779B9u;
  if (loop == EngineSoundLoop::FullThrottle) seed ^= 0x85EBCA6Bu;
  return seed;
}

}  // namespace

std::vector<float> generateEngineSound(const EngineSoundRecipe& spec, EngineSoundLoop loop) {
  const EngineSoundModel model = engineSoundModel(spec, loop);
  const Recipe recipe = recipeFor(spec, model, loop);
  eng::Random random(seedFor(spec, loop));
  const std::vector<Voice> voices = voicesFor(model, random);
  std::vector<float> out(kEngineLoopSamples, 0.0f);
  addTones(out, recipe, voices, random);
  addNoise(out, recipe, voices, random);
  normalizePeak(out, recipe.peak);
  return out;
}

}  // namespace content::sounds
