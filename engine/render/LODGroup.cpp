/*
 * Chooses a level of detail per camera by comparing the group's biased height on screen with each
 * level's threshold. recalculateBounds stores centre and size relative to the object, and
 * relativeHeight turns them back into world values, so the fit follows the object as it moves and
 * scales.
 */
#include "engine/render/LODGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"

namespace eng {

LODGroup::LODGroup() = default;

LODGroup::~LODGroup() {
  if (RenderSystem* rs = RenderSystem::find()) rs->lodGroups().remove(this);
}

void LODGroup::onEnable() { RenderSystem::current().lodGroups().add(this); }

void LODGroup::onDisable() {
  if (RenderSystem* rs = RenderSystem::find()) rs->lodGroups().remove(this);
}

void LODGroup::setLODs(std::vector<LOD> lods) { lods_ = std::move(lods); }

float LODGroup::relativeHeight(const Camera& camera) const {
  const Vector3 scale = transform().lossyScale();
  // The largest axis scale counts for the whole group: size 2 under scale (1, 3, 1) becomes 6.
  const float worldSize = size * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  return camera.relativeHeight(transform().transformPoint(localReferencePoint), worldSize);
}

int LODGroup::selectLOD(const Camera& camera) const {
  if (lods_.empty()) return -1;
  if (forced_ >= 0) return std::min(forced_, lodCount() - 1);
  const float h = relativeHeight(camera) * camera.lodBias;
  // The first match wins, so thresholds must descend: with 0.5 and 0.1, a height of 0.3 gives
  // level 1 and 0.05 gives -1.
  for (int i = 0; i < lodCount(); ++i)
    if (h >= lods_[static_cast<std::size_t>(i)].screenRelativeTransitionHeight) return i;
  return -1;
}

void LODGroup::recalculateBounds() {
  bool any = false;
  Bounds all;
  for (const LOD& lod : lods_) {
    for (const Ref<Renderer>& r : lod.renderers) {
      if (!r) continue;
      if (!any) {
        all = r->bounds();
        any = true;
      } else {
        all.encapsulate(r->bounds());
      }
    }
  }
  if (!any) return;
  localReferencePoint = transform().inverseTransformPoint(all.center);
  const Vector3 scale = transform().lossyScale();
  // Divided out because relativeHeight multiplies it back in; the floor avoids dividing by a zero
  // scale.
  const float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z), 1e-6f});
  const Vector3 e = all.size();
  size = std::max({e.x, e.y, e.z}) / s;
}

}  // namespace eng
