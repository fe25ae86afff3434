#pragma once
// Spectrum analysis for the generated-sound tests: an FFT of a power-of-two block, peak search and
// spectral centroid. A loop of kEngineLoopSamples holds whole periods of all its tones, so its
// rectangular-window spectrum puts each tone in exactly one bin.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

namespace content::sounds::testing {

// Magnitudes of bins 0..n/2 of the first n samples (n a power of two; missing samples count as 0).
// Plain arrays and a twiddle table rather than std::complex: this runs in unoptimised sanitizer builds.
inline std::vector<double> magnitudeSpectrum(const std::vector<float>& samples, std::size_t n) {
  std::vector<double> re(n, 0.0);
  std::vector<double> im(n, 0.0);
  for (std::size_t i = 0; i < n && i < samples.size(); ++i) re[i] = samples[i];
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(re[i], re[j]);
  }
  std::vector<double> cosine(n / 2);
  std::vector<double> sine(n / 2);
  for (std::size_t k = 0; k < n / 2; ++k) {
    cosine[k] = std::cos(2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));
    sine[k] = -std::sin(2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));
  }
  double* const r = re.data();
  double* const m = im.data();
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::size_t half = len / 2;
    const std::size_t stride = n / len;
    for (std::size_t start = 0; start < n; start += len) {
      for (std::size_t k = 0; k < half; ++k) {
        const double wr = cosine[k * stride];
        const double wi = sine[k * stride];
        const std::size_t a = start + k;
        const std::size_t b = a + half;
        const double br = r[b] * wr - m[b] * wi;
        const double bi = r[b] * wi + m[b] * wr;
        r[b] = r[a] - br;
        m[b] = m[a] - bi;
        r[a] += br;
        m[a] += bi;
      }
    }
  }
  std::vector<double> magnitude(n / 2 + 1);
  for (std::size_t k = 0; k < magnitude.size(); ++k) magnitude[k] = std::hypot(r[k], m[k]);
  return magnitude;
}

inline double binHz(std::size_t n) { return 44100.0 / static_cast<double>(n); }

// The bin of the largest magnitude between loHz and hiHz.
inline std::size_t strongestBin(const std::vector<double>& magnitude, std::size_t n, double loHz,
                                double hiHz) {
  const auto lo = static_cast<std::size_t>(std::ceil(loHz / binHz(n)));
  const auto hi = std::min(magnitude.size() - 1, static_cast<std::size_t>(hiHz / binHz(n)));
  std::size_t best = lo;
  for (std::size_t k = lo; k <= hi; ++k) {
    if (magnitude[k] > magnitude[best]) best = k;
  }
  return best;
}

// How far the bin at `hz` stands above the median magnitude of the bins within ±`spanHz` of it.
inline double prominence(const std::vector<double>& magnitude, std::size_t n, double hz, double spanHz) {
  const auto centre = static_cast<std::size_t>(std::lround(hz / binHz(n)));
  const auto span = static_cast<std::size_t>(spanHz / binHz(n));
  std::vector<double> around;
  for (std::size_t k = centre > span ? centre - span : 1; k <= centre + span && k < magnitude.size(); ++k) {
    around.push_back(magnitude[k]);
  }
  std::nth_element(around.begin(), around.begin() + static_cast<long>(around.size() / 2), around.end());
  return magnitude[centre] / std::max(around[around.size() / 2], 1e-12);
}

// Power-weighted mean frequency, Hz.
inline double spectralCentroid(const std::vector<double>& magnitude, std::size_t n) {
  double weighted = 0.0;
  double total = 0.0;
  for (std::size_t k = 1; k < magnitude.size(); ++k) {
    const double power = magnitude[k] * magnitude[k];
    weighted += power * static_cast<double>(k) * binHz(n);
    total += power;
  }
  return total > 0.0 ? weighted / total : 0.0;
}

inline double rms(const std::vector<float>& samples, std::size_t first, std::size_t last) {
  double sum = 0.0;
  for (std::size_t i = first; i < last; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

}  // namespace content::sounds::testing
