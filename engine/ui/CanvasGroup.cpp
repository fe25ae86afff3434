/*
 * Works out which groups apply to an object by walking from it up through its parents; the three
 * static queries share that walk and differ in the value they combine.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

// Before its object is live, a group is judged by its own enabled flag alone.
bool groupCounts(const CanvasGroup& g) { return g.gameObject().isLive() ? g.isActiveAndEnabled() : g.enabled(); }

// Calls `visit` for every counting group from `object` up, stopping after one that ignores its parents.
template <class F>
void walkGroups(const GameObject& object, F&& visit) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>()) {
      if (!groupCounts(*g)) continue;
      visit(*g);
      // Takes effect after this object's remaining groups are visited, so they still count.
      if (g->ignoreParentGroups) stop = true;
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::setAlpha(float alpha) { alpha_ = math::clamp01(alpha); }

float CanvasGroup::effectiveAlpha(const GameObject& object) {
  float a = 1;
  // Two nested groups at 0.5 give 0.25.
  walkGroups(object, [&](const CanvasGroup& g) { a *= g.alpha_; });
  return a;
}

bool CanvasGroup::allowsInteraction(const GameObject& object) {
  bool ok = true;
  walkGroups(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool CanvasGroup::allowsRaycasts(const GameObject& object) {
  bool ok = true;
  walkGroups(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

}  // namespace eng
