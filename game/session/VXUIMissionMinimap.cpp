/*
 * Places the aircraft's and the targets' markers on the map every frame. start caches the map's
 * half extents, and addTarget sets the span, from which update derives halfLenght before it
 * positions anything. addTarget and removeTarget keep lstTargets and lstTargetRects parallel,
 * since update pairs them by index.
 */
#include "game/session/VXUIMissionMinimap.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

void VXUIMissionMinimap::start() {
  if (!minimapRect) return;
  const eng::Rect area = minimapRect->rect();
  w = area.width;
  h = area.height;
  halfWidth = w / 2;
  halfHeight = h / 2;
}

void VXUIMissionMinimap::update() {
  if (!aeromodelo) aeromodelo = eng::findObjectOfType<VXAeromodeloInterface>();
  // The span test protects the division by halfLenght in positionOnMinimap; written as a negation,
  // it also rejects NaN.
  if (!plane || !minimapRect || !aeromodelo || !(lenght > 0)) return;
  // With the defaults, lenght 1000 differs from oldLenght 1, so the first pass sets halfLenght to
  // 500.
  if (lenght != oldLenght) {
    oldLenght = lenght;
    halfLenght = lenght / 2;
  }
  const eng::Transform& aircraft = aeromodelo->transform();
  positionOnMinimap(*plane, aircraft.position());
  // Heading 0 gives -90 and heading 90 gives -180, turning a picture drawn pointing up to the
  // map's right (+z) and bottom (+x).
  plane->setLocalRotation(eng::Quaternion::euler({0, 0, -(aircraft.eulerAngles().y + 90)}));
  for (std::size_t i = 0; i < lstTargets.size() && i < lstTargetRects.size(); ++i)
    if (lstTargets[i] && lstTargetRects[i]) positionOnMinimap(*lstTargetRects[i], lstTargets[i]->position());
}

void VXUIMissionMinimap::positionOnMinimap(eng::RectTransform& r, const eng::Vector3& wp) const {
  // On a 200 by 200 map with a span of 1250, a point at z = 312.5 gets x = 312.5 / 625 * 100 = 50.
  const float x = eng::math::clamp(wp.z / halfLenght * halfHeight, -halfWidth, halfWidth);
  const float y = eng::math::clamp(-wp.x / halfLenght * halfWidth, -halfHeight, halfHeight);
  r.setAnchoredPosition({x, y});
}

void VXUIMissionMinimap::addTarget(eng::Transform& targetTransform) {
  lstTargets.emplace_back(targetTransform);
  eng::RectTransform* marker = nullptr;
  if (targetPrefab)
    if (eng::GameObject* copy = eng::instantiate(*targetPrefab, targetContent.get())) {
      copy->transform().setLocalPosition(eng::Vector3::zero());
      copy->transform().setLocalRotation(eng::Quaternion::identity());
      copy->transform().setLocalScale(eng::Vector3::one());
      marker = dynamic_cast<eng::RectTransform*>(&copy->transform());
    }
  // Appended even when null, because a target without a marker must still hold its index; update
  // skips such a pair.
  lstTargetRects.emplace_back(marker);
  // A single target has spread 0, raised to 1000, so the span is 1250; the largest possible span
  // is 12500.
  lenght = kSpanMargin * eng::math::clamp(DistanceBetweenTransforms(lstTargets), kMinSpread, kMaxSpread);
}

// Drops the first entry for this transform and its marker; an unlisted transform changes nothing,
// and the span stays as it was.
void VXUIMissionMinimap::removeTarget(eng::Transform& targetTransform) {
  for (std::size_t i = 0; i < lstTargets.size(); ++i) {
    if (lstTargets[i].get() != &targetTransform) continue;
    // Taken before the erasures, which shift the later entries down.
    eng::RectTransform* marker = i < lstTargetRects.size() ? lstTargetRects[i].get() : nullptr;
    lstTargets.erase(lstTargets.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < lstTargetRects.size()) lstTargetRects.erase(lstTargetRects.begin() + static_cast<std::ptrdiff_t>(i));
    if (marker) eng::destroy(&marker->gameObject());
    return;
  }
}

float VXUIMissionMinimap::DistanceBetweenTransforms(const std::vector<eng::Ref<eng::Transform>>& lst) {
  float greatest = 0;
  for (std::size_t i = 0; i < lst.size(); ++i)
    for (std::size_t j = i + 1; j < lst.size(); ++j)
      if (lst[i] && lst[j]) greatest = std::max(greatest, (lst[i]->position() - lst[j]->position()).magnitude());
  return greatest;
}
