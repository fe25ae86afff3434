#pragma once
// A round brush: paints every texel whose texture-space distance from the hit is within the radius
// (world units, converted on the hit triangle). Hardness shapes the edge: weight 1 − (d/r)^hardness,
// so a high hardness paints a full disc and a low one fades from the centre.

#include "sdk/painting/PaintBrush.h"

namespace sdk::painting {

class PaintSphere : public PaintBrush {
 public:
  float radius = 0.1f;   // world units
  float hardness = 1.0f;  // above 0
  float opacity = 1.0f;   // 0..1

 protected:
  void paint(eng::Texture2D& texture, const SurfacePoint& point) override;
};

}  // namespace sdk::painting
