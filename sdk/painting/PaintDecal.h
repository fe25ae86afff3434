#pragma once
// A picture stamped at the hit: `shape` (tinted by the colour, its alpha the coverage; a solid
// rectangle when null) spread over scale.x × scale.y world units, turned by `angle` degrees
// counter-clockwise in texture space. scale.z is the depth the stamp reaches and does not change the
// picture.

#include <memory>

#include "engine/core/Vector3.h"
#include "sdk/painting/PaintBrush.h"

namespace sdk::painting {

class PaintDecal : public PaintBrush {
 public:
  std::shared_ptr<eng::Texture2D> shape;
  eng::Vector3 scale{1.0f, 1.0f, 1.0f};
  float angle = 0.0f;  // degrees

 protected:
  void paint(eng::Texture2D& texture, const SurfacePoint& point) override;
};

}  // namespace sdk::painting
