#pragma once
// The HUD minimap, fixed on the world origin: the aircraft's marker turned with its heading and one
// marker per mission target. World +z maps to the map's right and world +x to its bottom; height is
// ignored and markers beyond the edge stay on the edge. The span (lenght, world units across the
// whole map) follows the targets: 1.25 × their greatest spread, clamped to kMinSpread..kMaxSpread,
// recomputed when a target is added.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VXUIMissionMinimapInterface.h"

class VXUIMissionMinimap : public VXUIMissionMinimapInterface {
 public:
  static constexpr float kMinSpread = 1000;  // world units
  static constexpr float kMaxSpread = 10000;
  static constexpr float kSpanMargin = 1.25f;

  eng::Ref<eng::RectTransform> plane;
  eng::Ref<eng::RectTransform> minimapRect;
  eng::Ref<VXAeromodeloInterface> aeromodelo;  // found by type
  eng::Ref<eng::Transform> targetContent;
  std::shared_ptr<const eng::Prefab> targetPrefab;
  std::vector<eng::Ref<eng::Transform>> lstTargets;
  std::vector<eng::Ref<eng::RectTransform>> lstTargetRects;  // same order as lstTargets
  float lenght = 1000;  // world units the map's full size represents
  float oldLenght = 1;
  float w = 1, h = 1;  // canvas units, taken once before the first frame
  float halfWidth = 1, halfHeight = 1;
  float halfLenght = 1;

  void start() override;
  void update() override;

  void addTarget(eng::Transform& targetTransform) override;
  void removeTarget(eng::Transform& targetTransform) override;

  // Puts r (relative to its anchor) where world point wp falls on the map.
  void positionOnMinimap(eng::RectTransform& r, const eng::Vector3& wp) const;
  // The greatest distance between any two of the listed objects; 0 for fewer than two.
  static float DistanceBetweenTransforms(const std::vector<eng::Ref<eng::Transform>>& lst);

  std::string typeName() const override { return "VXUIMissionMinimap"; }
};
