/*
 * Samples a shaped noise function once per grid point in the constructor; height(), heightfield()
 * and mesh() then read that stored grid instead of evaluating the noise shape again. The noise
 * comes from a stateless hash of the seed and lattice coordinates, so the order of sampling does
 * not affect the result. The collider heights and the mesh vertices are both measured from
 * lowest_, so the two line up only when placed at that world height. height() and the colour rules
 * work in world heights instead.
 */
#include "content/maps/MapTerrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/Heightfield.h"
#include "engine/render/Primitives.h"

namespace content {
namespace {

// The edges must differ, because their difference is the divisor. Values outside them clamp to 0
// or 1, so callers can use the result directly as a blend weight.
float smoothstep(float edge0, float edge1, float x) {
  const float t = eng::math::clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// Unsigned arithmetic makes overflow wrap and gives negative coordinates a defined value.
// Neighbouring cells get the same result for a shared corner, which keeps the noise continuous
// across cell borders.
std::uint32_t hash(std::uint32_t seed, std::int32_t x, std::int32_t z) {
  std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^
                    static_cast<std::uint32_t>(z) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// Keeps 24 bits because a float represents integers of that size exactly; the result covers 0 to 1
// with both ends included.
float lattice(std::uint32_t seed, std::int32_t x, std::int32_t z) {
  return static_cast<float>(hash(seed, x, z) & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// Smoothly interpolated value noise in 0..1, one lattice cell per unit.
float valueNoise(std::uint32_t seed, float x, float z) {
  // Floor, not truncation, keeps the fraction in range left of zero: x = -0.25 gives cell -1 and
  // fraction 0.75, where a plain cast would give cell 0 and fraction -0.25.
  const float fx = std::floor(x), fz = std::floor(z);
  const auto ix = static_cast<std::int32_t>(fx), iz = static_cast<std::int32_t>(fz);
  const float tx = smoothstep(0, 1, x - fx), tz = smoothstep(0, 1, z - fz);
  const float a = lattice(seed, ix, iz), b = lattice(seed, ix + 1, iz);
  const float c = lattice(seed, ix, iz + 1), d = lattice(seed, ix + 1, iz + 1);
  return eng::math::lerp(eng::math::lerp(a, b, tx), eng::math::lerp(c, d, tx), tz);
}

eng::Color mix(const eng::Color& a, const eng::Color& b, float t) {
  return {eng::math::lerp(a.r, b.r, t), eng::math::lerp(a.g, b.g, t), eng::math::lerp(a.b, b.b, t), 1};
}

}  // namespace

MapTerrain::MapTerrain(const MapDescription& map) : shape_(map.terrain), colours_(map.colours), seed_(map.seed) {
  const int n = shape_.resolution;
  grid_.resize(static_cast<std::size_t>(n * n));
  // Starting both at 0 keeps the airfield's level inside the range even if the samples all lie on
  // one side of it.
  lowest_ = highest_ = 0;
  for (int iz = 0; iz < n; ++iz)
    for (int ix = 0; ix < n; ++ix) {
      const float h = rawHeight(sampleWorldX(ix), sampleWorldX(iz));
      grid_[static_cast<std::size_t>(iz * n + ix)] = h;
      lowest_ = std::min(lowest_, h);
      highest_ = std::max(highest_, h);
    }
  // A grid with no relief still needs a height range for the collider.
  if (highest_ - lowest_ < 1) highest_ = lowest_ + 1;
}

// Both ends are samples, hence resolution - 1, and the resolution must be at least 2. With size
// 1000 and resolution 5 the samples lie at -500, -250, 0, 250 and 500. The grid is square and
// centred, so z uses this too.
float MapTerrain::sampleWorldX(int i) const {
  return originXZ() + shape_.size * static_cast<float>(i) / static_cast<float>(shape_.resolution - 1);
}

// Fractal value noise in 0..1 (each octave half the size and half the weight).
float MapTerrain::noise01(float x, float z) const {
  float sum = 0, weight = 1, total = 0, scale = 1 / shape_.noiseScale;
  for (int o = 0; o < shape_.octaves; ++o) {
    // Each octave gets its own seed, so the finer layers are not shrunken copies of the first.
    // Dividing by the summed weights (1 + 0.5 + 0.25 = 1.75 for three octaves) keeps the result in
    // 0..1; at least one octave is needed.
    sum += weight * valueNoise(seed_ + static_cast<unsigned>(o) * 7919u, x * scale, z * scale);
    total += weight;
    weight *= 0.5f;
    scale *= 2;
  }
  return sum / total;
}

float MapTerrain::rawHeight(float x, float z) const {
  const float r = std::sqrt(x * x + z * z);
  const float half = 0.5f * shape_.size;
  const float n = noise01(x, z);
  float h = 0;
  if (shape_.shape == MapTerrainShape::Form::Rolling) {
    h = shape_.amplitude * n + shape_.rim * smoothstep(0.4f * half, half, r);
  } else if (shape_.shape == MapTerrainShape::Form::Valley) {
    // Walls rise on both sides of a valley running along z, ridged toward their tops.
    const float across = smoothstep(0.12f * half, 0.8f * half, std::abs(x) + 0.2f * shape_.noiseScale * (n - 0.5f));
    // Folds the noise around its middle: 0.5 becomes a crest of 1, while 0 and 1 both become 0.
    // The offsets read another region of the same noise, so crests do not simply follow n.
    const float ridge = 1 - std::abs(2 * noise01(x * 1.7f + 311, z * 1.7f - 97) - 1);
    h = shape_.amplitude * n + shape_.rim * across * (0.6f + 0.4f * ridge);
  } else if (shape_.shape == MapTerrainShape::Form::Mesa) {
    // The whole part of k picks the terrace and the last stretch of its fraction forms the steep
    // step up. With 3 terraces, n = 0.5 gives k = 2.4 and a level top at 2/3 of the amplitude; n
    // near 1 gives k near 4.8, so tops can exceed the amplitude.
    const float k = n * static_cast<float>(std::max(1, shape_.terraces)) * 1.6f;
    const float step = std::floor(k) + smoothstep(0.75f, 0.95f, k - std::floor(k));
    h = shape_.amplitude * step / static_cast<float>(std::max(1, shape_.terraces));
  } else if (shape_.shape == MapTerrainShape::Form::Coast) {
    // The shore runs along z beyond the field on the +x side; the land behind it rolls into hills.
    const float shore = shape_.flatRadius + 0.6f * shape_.blend + 0.25f * shape_.noiseScale * (n - 0.5f);
    const float out = x - shore;
    // Returns early, so the flattening at the end does not touch the seabed. The bed starts at -1,
    // half a unit above the water, and reaches the sea depth 250 units out.
    if (out > 0) return eng::math::lerp(kWaterLevel + 0.5f, shape_.sea, smoothstep(0, 250, out));
    const float inland = smoothstep(0, 0.7f * half, -out);
    h = shape_.amplitude * n * inland + shape_.rim * smoothstep(0.3f * half, half, -x);
    // Fades the hills out over the last 120 units before the shore; the 0.6 added next is not
    // faded by this.
    h *= smoothstep(0, 120, -out);
    h += 0.6f;
  }
  // Zero inside flatRadius, which levels the airfield, and full relief once past the blend width.
  return h * smoothstep(shape_.flatRadius, shape_.flatRadius + shape_.blend, r);
}

float MapTerrain::height(float x, float z) const {
  const int n = shape_.resolution;
  const float step = shape_.size / static_cast<float>(n - 1);
  const float gx = eng::math::clamp((x - originXZ()) / step, 0.0f, static_cast<float>(n - 1));
  const float gz = eng::math::clamp((z - originXZ()) / step, 0.0f, static_cast<float>(n - 1));
  // Stops at the last but one sample so that ix + 1 and iz + 1 exist. On the far edge the fraction
  // becomes 1 and the last sample is returned; points beyond the grid were clamped to its edge.
  const int ix = std::min(static_cast<int>(gx), n - 2), iz = std::min(static_cast<int>(gz), n - 2);
  const float tx = gx - static_cast<float>(ix), tz = gz - static_cast<float>(iz);
  auto at = [&](int i, int j) { return grid_[static_cast<std::size_t>(j * n + i)]; };
  return eng::math::lerp(eng::math::lerp(at(ix, iz), at(ix + 1, iz), tx),
                         eng::math::lerp(at(ix, iz + 1), at(ix + 1, iz + 1), tx), tz);
}

std::shared_ptr<eng::Heightfield> MapTerrain::heightfield() const {
  auto field = std::make_shared<eng::Heightfield>();
  field->resolution = shape_.resolution;
  field->size = {shape_.size, highest_ - lowest_, shape_.size};
  field->heights.reserve(grid_.size());
  // Stored as shares of size.y, the inverse being h * size.y + lowest_. The constructor's minimum
  // range keeps this divisor from being zero on flat ground.
  for (float h : grid_) field->heights.push_back((h - lowest_) / (highest_ - lowest_));
  return field;
}

eng::Color MapTerrain::colourAt(float x, float z, float h, float slope) const {
  if (h < kWaterLevel) return colours_.sea;
  const float relief = std::max(1.0f, shape_.amplitude + shape_.rim);
  const float t = h / relief;
  eng::Color c = mix(colours_.low, colours_.high, smoothstep(0.04f, 0.45f, t));
  c = mix(c, colours_.peak, std::max(smoothstep(0.6f, 0.85f, t), smoothstep(0.5f, 0.9f, slope) * 0.7f));
  if (shape_.shape == MapTerrainShape::Form::Coast && h < 1.2f) c = colours_.low;  // the beach
  const float r = std::sqrt(x * x + z * z);
  c = mix(colours_.field, c, smoothstep(shape_.flatRadius * 0.8f, shape_.flatRadius + 0.5f * shape_.blend, r));
  // Patches of lighter and darker ground so large slopes do not read as one flat colour.
  const float tint = 0.9f + 0.2f * valueNoise(seed_ ^ 0xABCDu, x / 90, z / 90);
  return {c.r * tint, c.g * tint, c.b * tint, 1};
}

std::shared_ptr<eng::Mesh> MapTerrain::mesh() const {
  const int n = shape_.resolution;
  // Clamped indices let the slope calculation below ask for neighbours outside the border.
  auto grid = [&](int ix, int iz) {
    return grid_[static_cast<std::size_t>(std::clamp(iz, 0, n - 1) * n + std::clamp(ix, 0, n - 1))];
  };
  std::shared_ptr<eng::Mesh> mesh =
      eng::Primitives::heightfield(n, shape_.size, shape_.size, [&](int ix, int iz) { return grid(ix, iz) - lowest_; });
  const float step = shape_.size / static_cast<float>(n - 1);
  std::vector<eng::Color> colours(static_cast<std::size_t>(n * n));
  for (int iz = 0; iz < n; ++iz)
    for (int ix = 0; ix < n; ++ix) {
      // Kept as a world height, unlike the mesh vertices, because colourAt compares it with the
      // water level.
      const float h = grid(ix, iz);
      const float dx = (grid(ix + 1, iz) - grid(ix - 1, iz)) / (2 * step);
      const float dz = (grid(ix, iz + 1) - grid(ix, iz - 1)) / (2 * step);
      const float slope = std::sqrt(dx * dx + dz * dz);
      colours[static_cast<std::size_t>(iz * n + ix)] = colourAt(sampleWorldX(ix), sampleWorldX(iz), h, slope);
    }
  mesh->setColors(std::move(colours));
  return mesh;
}

}  // namespace content
