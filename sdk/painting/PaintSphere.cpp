/*
 * Visits the texels in a box around the hit, clipped to the texture, and blends the colour in with
 * a weight that falls from the centre to the rim.
 */
#include "sdk/painting/PaintSphere.h"

#include <algorithm>
#include <cmath>

namespace sdk::painting {

void PaintSphere::paint(eng::Texture2D& texture, const SurfacePoint& point) {
  const float r = radius * point.uvPerWorldUnit;
  if (r <= 0.0f) return;
  const int w = texture.width();
  const int h = texture.height();
  const int x0 = std::max(0, static_cast<int>(std::floor((point.uv.x - r) * w)));
  const int x1 = std::min(w - 1, static_cast<int>(std::ceil((point.uv.x + r) * w)));
  const int y0 = std::max(0, static_cast<int>(std::floor((point.uv.y - r) * h)));
  const int y1 = std::min(h - 1, static_cast<int>(std::ceil((point.uv.y + r) * h)));
  // An exponent of 0 would make the weight 0 away from the centre, so hardness is kept at 0.001 or
  // more.
  const float edge = std::max(hardness, 1e-3f);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float du = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) - point.uv.x;
      const float dv = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) - point.uv.y;
      const float d = std::sqrt(du * du + dv * dv) / r;
      if (d > 1.0f) continue;
      // At half the radius, hardness 1 gives 0.5 and hardness 2 gives 0.75, each times opacity.
      blend(texture, x, y, color, opacity * (1.0f - std::pow(d, edge)));
    }
  }
}

}  // namespace sdk::painting
