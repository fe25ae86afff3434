/*
 * Reduces the opinions of an element's size sources to one number per question. The size functions
 * pass combined() a reader for the value they want, with 0 as the result when nobody answers.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSizeSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

namespace {

// The largest opinion among the sources of the highest priority that have one.
float combined(const RectTransform& rect, const std::function<float(const LayoutSizeSource&)>& read, float none) {
  float best = none;
  int bestPriority = -1000000;
  bool found = false;
  for (const auto& c : rect.gameObject().components()) {
    auto* source = dynamic_cast<const LayoutSizeSource*>(c.get());
    if (!source) continue;
    // Switched-off UI components have no say; a source that is not a UIBehaviour always takes
    // part.
    if (auto* ui = dynamic_cast<const UIBehaviour*>(c.get()); ui && !ui->isActiveForLayout()) continue;
    const float v = read(*source);
    // Dropped before priorities are compared, so a LayoutElement left at -1 does not hide an
    // image's size.
    if (v < 0) continue;
    const int priority = source->layoutPriority();
    // A higher priority replaces the value even with a smaller one: 40 at priority 1 beats 100 at
    // priority 0. At equal priority 40 and 60 give 60.
    if (!found || priority > bestPriority) {
      best = v;
      bestPriority = priority;
      found = true;
    } else if (priority == bestPriority) {
      best = std::max(best, v);
    }
  }
  return best;
}

}  // namespace

float LayoutUtility::minSize(const RectTransform& rect, int axis) {
  return combined(rect, [axis](const LayoutSizeSource& s) { return s.minSize(axis); }, 0);
}

float LayoutUtility::preferredSize(const RectTransform& rect, int axis) {
  // Minimum and preferred may come from different sources: a minimum of 50 with a preferred size
  // of 30 gives 50.
  return std::max(minSize(rect, axis),
                  combined(rect, [axis](const LayoutSizeSource& s) { return s.preferredSize(axis); }, 0));
}

float LayoutUtility::flexibleSize(const RectTransform& rect, int axis) {
  return combined(rect, [axis](const LayoutSizeSource& s) { return s.flexibleSize(axis); }, 0);
}

bool LayoutUtility::ignoresLayout(const RectTransform& rect) {
  for (LayoutElement* e : rect.gameObject().getComponents<LayoutElement>())
    if (e->isActiveForLayout() && e->ignoreLayout()) return true;
  return false;
}

}  // namespace eng
