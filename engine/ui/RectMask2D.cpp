/*
 * Works out the rectangle that clips a graphic by walking up its ancestors and intersecting the
 * bounds of their active masks.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Rect RectMask2D::canvasRect() const {
  const auto corners = rectTransform().worldCorners();
  float xMin = corners[0].x;
  float xMax = corners[0].x;
  float yMin = corners[0].y;
  float yMax = corners[0].y;
  for (const Vector3& c : corners) {
    xMin = std::min(xMin, c.x);
    xMax = std::max(xMax, c.x);
    yMin = std::min(yMin, c.y);
    yMax = std::max(yMax, c.y);
  }
  return Rect::minMaxRect(xMin, yMin, xMax, yMax);
}

// Starts at the parent, so a mask on the object itself does not count. `clip` stays untouched when
// the result is false.
bool RectMask2D::clipFor(const GameObject& object, Rect& clip) {
  bool any = false;
  for (const Transform* t = object.transform().parent(); t; t = t->parent())
    for (RectMask2D* m : t->gameObject().getComponents<RectMask2D>()) {
      if (!m->isActiveAndEnabled()) continue;
      const Rect r = m->canvasRect();
      if (!any) {
        clip = r;
        any = true;
      } else {
        clip = Rect::minMaxRect(std::max(clip.xMin(), r.xMin()), std::max(clip.yMin(), r.yMin()),
                                std::min(clip.xMax(), r.xMax()), std::min(clip.yMax(), r.yMax()));
      }
    }
  // Masks that do not overlap give a negative size: spans 0..50 and 80..100 make width -30, cut to
  // 0. The result is still true, so the clip is empty, not absent.
  if (any && (clip.width < 0 || clip.height < 0)) clip = Rect(clip.x, clip.y, std::max(clip.width, 0.0f), std::max(clip.height, 0.0f));
  return any;
}

}  // namespace eng
