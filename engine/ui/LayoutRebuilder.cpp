/*
 * Turns one changed element into an immediate pass over the layout groups around it. markDirty
 * climbs to the root, and rebuild runs calculate and then setLayout on it, finishing the widths
 * before the heights are computed. Both recurse through children only where an active group is
 * present.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

LayoutGroup* LayoutRebuilder::activeGroup(const RectTransform& rect) {
  for (LayoutGroup* g : rect.gameObject().getComponents<LayoutGroup>())
    if (g->isActiveForLayout()) return g;
  return nullptr;
}

void LayoutRebuilder::markDirty(RectTransform& rect) {
  RectTransform* root = &rect;
  while (auto* parent = dynamic_cast<RectTransform*>(root->parent())) {
    // The first parent without an active group ends the climb, so an element outside any group is
    // its own root.
    if (!activeGroup(*parent)) break;
    root = parent;
  }
  rebuild(*root);
}

void LayoutRebuilder::rebuild(RectTransform& root) {
  // Resizing children can lead back to markDirty and the same root; the busy flag ends that call
  // instead of recursing.
  if (root.layoutBusy_ || root.isBeingDestroyed() || !RectTransform::activeForLayout(root.gameObject())) return;
  root.layoutBusy_ = true;
  for (int axis = 0; axis < 2; ++axis) {
    calculate(root, axis);
    setLayout(root, axis);
  }
  root.layoutBusy_ = false;
}

void LayoutRebuilder::calculate(RectTransform& rect, int axis) {
  LayoutGroup* group = activeGroup(rect);
  // Without a group the descent ends, so groups deeper down are laid out by passes of their own.
  if (!group) return;
  for (std::size_t i = 0; i < rect.childCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(&rect.child(i)))
      if (RectTransform::activeForLayout(child->gameObject())) calculate(*child, axis);
  group->calculateLayoutInput(axis);
}

void LayoutRebuilder::setLayout(RectTransform& rect, int axis) {
  // The fitter goes first because the group aligns its children within the element's final size.
  for (ContentSizeFitter* f : rect.gameObject().getComponents<ContentSizeFitter>())
    if (f->isActiveForLayout()) f->setLayout(axis);
  LayoutGroup* group = activeGroup(rect);
  if (!group) return;
  group->setLayout(axis);
  for (std::size_t i = 0; i < rect.childCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(&rect.child(i)))
      if (RectTransform::activeForLayout(child->gameObject())) setLayout(*child, axis);
}

}  // namespace eng
