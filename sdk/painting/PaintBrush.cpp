/*
 * Resolves a ray or a hit to a SurfacePoint, then runs the derived brush's paint() on each of its
 * textures; the brush writes its texels through blend().
 */
#include "sdk/painting/PaintBrush.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace sdk::painting {

bool PaintBrush::paintAt(const eng::RaycastHit& hit) {
  const std::optional<SurfacePoint> point = SurfacePoint::fromHit(hit);
  if (!point) return false;
  bool painted = false;
  for (PaintableTexture* target : point->targets) {
    const std::shared_ptr<eng::Texture2D> texture = target->texture();
    if (!texture) continue;
    // Has to come before paint(), as the undo state copies the pixels as they stand.
    target->storeState();
    paint(*texture, *point);
    texture->apply();
    painted = true;
  }
  return painted;
}

bool PaintBrush::paintFromRay(const eng::Vector3& origin, const eng::Vector3& direction, float maxDistance) {
  eng::RaycastHit hit;
  if (!eng::Physics::raycast(origin, direction, hit, maxDistance)) return false;
  return paintAt(hit);
}

void PaintBrush::blend(eng::Texture2D& texture, int x, int y, const eng::Color& c, float w) {
  const float t = std::clamp(w * c.a, 0.0f, 1.0f);
  if (t <= 0.0f) return;
  eng::Color old = texture.getPixel(x, y);
  eng::Color out = eng::Color::lerpUnclamped(old, c, t);
  // Moves alpha toward 1 by t: 0.5 with t 0.5 gives 0.75.
  out.a = old.a + (1.0f - old.a) * t;
  texture.setPixel(x, y, out);
}

}  // namespace sdk::painting
