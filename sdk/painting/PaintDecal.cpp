/*
 * Stamps a rotated rectangle into the texture. The world size becomes texture-coordinate units, a
 * box around the stamp limits the texels visited, and each texel centre is turned back into the
 * picture to find its ink.
 */
#include "sdk/painting/PaintDecal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sdk::painting {

void PaintDecal::paint(eng::Texture2D& texture, const SurfacePoint& point) {
  const float sx = std::abs(scale.x) * point.uvPerWorldUnit;
  const float sy = std::abs(scale.y) * point.uvPerWorldUnit;
  // Also keeps the divisions by sx and sy below from dividing by zero.
  if (sx <= 0.0f || sy <= 0.0f) return;
  // Half the diagonal, so the box holds the stamp at any angle: 0.3 by 0.4 gives 0.25.
  const float reach = 0.5f * std::sqrt(sx * sx + sy * sy);
  const int w = texture.width();
  const int h = texture.height();
  const int x0 = std::max(0, static_cast<int>(std::floor((point.uv.x - reach) * w)));
  const int x1 = std::min(w - 1, static_cast<int>(std::ceil((point.uv.x + reach) * w)));
  const int y0 = std::max(0, static_cast<int>(std::floor((point.uv.y - reach) * h)));
  const int y1 = std::min(h - 1, static_cast<int>(std::ceil((point.uv.y + reach) * h)));
  const float radians = angle * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float du = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) - point.uv.x;
      const float dv = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) - point.uv.y;
      // Into the decal's own frame: undo the turn, then 0..1 across the picture.
      const float u = (du * c + dv * s) / sx + 0.5f;
      const float v = (-du * s + dv * c) / sy + 0.5f;
      // Drops the box's corners that lie outside the turned rectangle.
      if (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) continue;
      eng::Color ink = color;
      if (shape) {
        const eng::Color texel = shape->getPixelBilinear(u, v);
        ink = eng::Color(texel.r * color.r, texel.g * color.g, texel.b * color.b, texel.a * color.a);
      }
      blend(texture, x, y, ink, 1.0f);
    }
  }
}

}  // namespace sdk::painting
