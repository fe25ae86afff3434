/*
 * Samples a curve into points and lays one stretched, rotated image between each pair of
 * neighbours. Rebuild does the whole job: it computes the points, has EnsureSegments supply the
 * images, then places them. Images are kept and reused between rebuilds, and disabling destroys
 * them, so the next enabling makes new ones.
 */
#include "game/session/UILineCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void UILineCurve::onEnable() { Rebuild(); }

void UILineCurve::onDisable() { ClearSegments(); }

void UILineCurve::update() {
  if (autoUpdate) Rebuild();
}

void UILineCurve::SetMidY(float normalized) {
  midY = std::clamp(normalized, 0.0f, 1.0f);
  Rebuild();
}

eng::Vector2 UILineCurve::RationalQuadratic(eng::Vector2 p0, eng::Vector2 c, eng::Vector2 p1, float t, float w) {
  const float u = 1 - t;
  // A weight above 1 pulls the curve towards c. At t = 0.5 and w = 1.5 the parts are 0.25, 0.75
  // and 0.25 over d = 1.25, so c counts for 0.6 and each end for 0.2. Dividing by d keeps the
  // shares adding up to 1.
  const float k = 2 * w * t * u;
  const float d = u * u + k + t * t;
  return (p0 * (u * u) + c * k + p1 * (t * t)) / d;
}

eng::Vector2 UILineCurve::controlPoint(float xMin, float yMin, float width, float height) const {
  const float xMax = xMin + width;
  // The shift uses midY as stored; only the height clamps it.
  const float cx = std::clamp(xMin + width * 0.5f + (2 * midY - 1) * width * horizontalBiasPercent, xMin, xMax);
  // With the default settings midY = 0.2 gives a lift of about 0.018, and the shift above is -0.06
  // of the width, so the control point sits at 0.44 of the width, near the bottom.
  const float lift = std::clamp(std::pow(std::clamp(midY, 0.0f, 1.0f), curvatureGamma), 0.0f, 1.0f);
  return {cx, yMin + height * lift};
}

void UILineCurve::Rebuild() {
  // Segments already made stay as they are in this case.
  if (!segmentPrefab || steps < 2) return;
  _points.clear();
  const eng::Rect r = rectTransform().rect();
  const eng::Vector2 p0{r.xMin(), r.yMin()};
  const eng::Vector2 p1{r.xMax(), r.yMax()};
  const eng::Vector2 c = controlPoint(r.xMin(), r.yMin(), r.width, r.height);
  // Includes i = steps, so the last point is exactly the top-right corner.
  for (int i = 0; i <= steps; ++i)
    _points.push_back(RationalQuadratic(p0, c, p1, static_cast<float>(i) / static_cast<float>(steps), controlWeight));

  EnsureSegments(steps);
  // The second bound matters when EnsureSegments stopped early because a copy could not be made.
  for (int j = 0; j < steps && j < static_cast<int>(_segments.size()); ++j) {
    eng::RectTransform* segment = _segments[static_cast<std::size_t>(j)].get();
    if (!segment) continue;
    const eng::Vector2 a = _points[static_cast<std::size_t>(j)];
    const eng::Vector2 b = _points[static_cast<std::size_t>(j) + 1];
    const eng::Vector2 along = b - a;
    const float length = along.magnitude();
    // Points this close give no usable direction for the rotation below.
    if (length < kMinimumSegmentLength) {
      segment->gameObject().setActive(false);
      continue;
    }
    segment->gameObject().setActive(true);
    if (segment->parent() != &transform()) segment->setParent(&transform(), false);
    segment->setPivot({0.5f, 0.5f});
    segment->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    segment->setAnchoredPosition((a + b) * 0.5f);
    segment->setSizeDelta({thickness, length});
    // The length lies along the segment's own y axis, so turning up onto the direction, about the
    // centre pivot, makes it span a to b.
    segment->setLocalRotation(eng::Quaternion::fromToRotation(eng::Vector3::up(), {along.x, along.y, 0}));
  }
}

void UILineCurve::EnsureSegments(int count) {
  while (static_cast<int>(_segments.size()) < count) {
    eng::GameObject* copy = eng::instantiate(*segmentPrefab, &transform());
    if (!copy) return;
    // Keeps the line from taking pointer hits meant for what lies under it.
    for (eng::Graphic* g : copy->getComponentsInChildren<eng::Graphic>(true)) g->setRaycastTarget(false);
    _segments.emplace_back(dynamic_cast<eng::RectTransform*>(&copy->transform()));
  }
  for (std::size_t i = 0; i < _segments.size(); ++i)
    if (eng::RectTransform* segment = _segments[i].get())
      segment->gameObject().setActive(static_cast<int>(i) < count);
  // Drops dead references beyond the count. Going backwards keeps the indices still to be visited
  // valid after an erase, and the max stops a negative count from becoming a huge unsigned one.
  for (std::size_t i = _segments.size(); i-- > static_cast<std::size_t>(std::max(count, 0));)
    if (!_segments[i]) _segments.erase(_segments.begin() + static_cast<std::ptrdiff_t>(i));
}

void UILineCurve::ClearSegments() {
  for (const eng::Ref<eng::RectTransform>& segment : _segments)
    if (eng::RectTransform* rt = segment.get()) eng::destroy(&rt->gameObject());
  _segments.clear();
}
