/*
 * Supplies the steps that concrete layout groups share: choosing the children, finding where
 * content starts and placing a child from the left or top edge. A group stores its totals per axis
 * with setLayoutInputForAxis, and the size getters hand them to LayoutUtility, so they must be
 * stored before a parent group asks. Changed settings start a pass through LayoutRebuilder.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void LayoutGroup::setPadding(const RectOffset& padding) {
  padding_ = padding;
  // Runs a pass even when the padding is the same, as there is no comparison here.
  changed();
}

void LayoutGroup::setChildAlignment(TextAnchor alignment) {
  if (childAlignment_ == alignment) return;
  childAlignment_ = alignment;
  changed();
}

void LayoutGroup::changed() { LayoutRebuilder::markDirty(rectTransform()); }
void LayoutGroup::layoutNow() { changed(); }

void LayoutGroup::onEnable() { changed(); }
void LayoutGroup::onDisable() {
  // The children stay where they are; a group further up may depend on this one's sizes.
  if (auto* parent = dynamic_cast<RectTransform*>(rectTransform().parent())) LayoutRebuilder::markDirty(*parent);
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  const RectTransform& self = rectTransform();
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    auto* child = dynamic_cast<RectTransform*>(&self.child(i));
    // A child being destroyed can still be in the list; counting it would reserve space for it.
    if (!child || child->gameObject().isBeingDestroyed()) continue;
    if (!RectTransform::activeForLayout(child->gameObject()) || LayoutUtility::ignoresLayout(*child)) continue;
    out.push_back(child);
  }
  return out;
}

void LayoutGroup::setLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  const int a = axisIndex(axis);
  totalMin_[a] = min;
  totalPreferred_[a] = preferred;
  totalFlexible_[a] = flexible;
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  child.setInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos) {
  setChildAlongAxis(child, axis, pos, child.sizeDelta()[axisIndex(axis)]);
}

float LayoutGroup::alignmentOnAxis(int axis) const {
  return axis == 0 ? horizontalFraction(childAlignment_) : fractionFromTop(childAlignment_);
}

// In a width of 200 with padding 10 left and 20 right, content of 100 leaves a surplus of 70;
// centred, it starts at 10 + 35 = 45. Content that is too large makes the surplus negative: at 190
// it is -20, so centred content starts at 0, while left-aligned content stays at 10.
float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  const float available = rectTransform().rect().size()[axisIndex(axis)];
  const float surplus = available - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * alignmentOnAxis(axis);
}

}  // namespace eng
