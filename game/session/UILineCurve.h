#pragma once
// A UI line drawing a rational quadratic Bézier curve across its rectangle out of short image
// segments: from the bottom-left corner to the top-right one, bent by a control point whose height
// and horizontal shift follow `midY`. The controller panel previews each exponential amount with one.
//
// Points are computed in the rectangle's own coordinates and the segments placed relative to its
// centre, so the rectangle's pivot is expected at its centre (0.5, 0.5).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {
class RectTransform;
}

class UILineCurve : public eng::UIBehaviour {
 public:
  // Two points closer than this leave their segment hidden (canvas units).
  static constexpr float kMinimumSegmentLength = 0.0001f;

  // One straight piece of the line (a UI image).
  std::shared_ptr<const eng::Prefab> segmentPrefab;
  // Segments; the curve has steps + 1 points.
  int steps = 32;
  // Curve amount 0..1 (the exponential value).
  float midY = 0.2f;
  // Segment width in canvas units.
  float thickness = 3;
  // The control point's height is midY to this power.
  float curvatureGamma = 2.5f;
  float controlWeight = 1.5f;
  // Horizontal shift of the control point per unit of (2 midY - 1), as a fraction of the width.
  float horizontalBiasPercent = 0.1f;
  // Rebuild every frame.
  bool autoUpdate = true;

  std::vector<eng::Ref<eng::RectTransform>> _segments;
  std::vector<eng::Vector2> _points;

  void onEnable() override;
  void onDisable() override;
  void update() override;

  // midY = clamp(normalized, 0, 1), then Rebuild.
  void SetMidY(float normalized);
  // Recomputes the points and places the segments; does nothing without a segment template or with
  // fewer than 2 steps.
  void Rebuild();
  // At least `count` segments exist; those from `count` on are hidden.
  void EnsureSegments(int count);
  void ClearSegments();
  void Reset() {}

  // The rational quadratic Bézier from p0 to p1 with control point c of weight w, at t in 0..1.
  static eng::Vector2 RationalQuadratic(eng::Vector2 p0, eng::Vector2 c, eng::Vector2 p1, float t, float w);
  // The control point for a rectangle (own coordinates) and the curve's settings.
  eng::Vector2 controlPoint(float xMin, float yMin, float width, float height) const;

  std::string typeName() const override { return "UILineCurve"; }
};
