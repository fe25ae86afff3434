#pragma once
// Base of the brushes: finds the paintable surface at a ray hit, keeps an undo state of every texture
// it is about to change, then lets the brush shape paint each one in texture space.

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "sdk/painting/SurfacePoint.h"

namespace sdk::painting {

class PaintBrush : public eng::Behaviour {
 public:
  eng::Color color = eng::Color::white();
  // Painted on every frame a pointer stroke lasts (a spray); otherwise once, where the stroke began.
  bool continuous = false;

  // Paints where the hit lies; false when it is not on a paintable surface.
  bool paintAt(const eng::RaycastHit& hit);
  // Casts the ray (world units) and paints at the first hit.
  bool paintFromRay(const eng::Vector3& origin, const eng::Vector3& direction, float maxDistance = 1000.0f);

 protected:
  virtual void paint(eng::Texture2D& texture, const SurfacePoint& point) = 0;
  // Blends `c` over the texel with weight w (0..1, times c's alpha); the alpha only grows.
  static void blend(eng::Texture2D& texture, int x, int y, const eng::Color& c, float w);
};

}  // namespace sdk::painting
