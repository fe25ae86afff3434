/*
 * Lays children out in one line, with the same code serving both directions.
 * calculateLayoutInput() combines the children's sizes into group totals, and setLayout() later
 * compares those totals with the real size to share out space, so it must run after the measuring
 * for that axis. Along the line sizes add up; across it the largest child decides. Both passes
 * read children through childSizes(), which keeps measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void HorizontalOrVerticalLayoutGroup::setSpacing(float spacing) {
  if (spacing_ == spacing) return;
  spacing_ = spacing;
  changed();
}

void HorizontalOrVerticalLayoutGroup::set(bool& field, bool v) {
  if (field == v) return;
  field = v;
  changed();
}

// A child whose size is not controlled reports its sizeDelta as both minimum and preferred, with
// no flexibility. Forced expansion then raises flexibility to at least 1, so such a child still
// gets a share of the surplus slot space.
void HorizontalOrVerticalLayoutGroup::childSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
  const int a = axisIndex(axis);
  if (!control_[a]) {
    min = child.sizeDelta()[a];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::minSize(child, axis);
    preferred = LayoutUtility::preferredSize(child, axis);
    flexible = LayoutUtility::flexibleSize(child, axis);
  }
  if (forceExpand_[a]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::calculateLayoutInput(int axis) {
  const float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
  // True when the axis is not the one children are lined up on: axis 1 for a horizontal group,
  // axis 0 for a vertical one.
  const bool acrossMainAxis = vertical_ != (axis == 1);
  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0;
  const auto children = rectChildren();
  for (RectTransform* child : children) {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
    childSizes(*child, axis, min, preferred, flexible);
    if (acrossMainAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop adds a spacing after every child, but the last has no gap: three children of 50 with
  // spacing 10 sum to 180 and need 170. An empty group has nothing to take off.
  if (!acrossMainAxis && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  setLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::setLayout(int axis) {
  const int a = axisIndex(axis);
  const float size = rectTransform().rect().size()[a];
  const bool acrossMainAxis = vertical_ != (axis == 1);
  const float alignment = alignmentOnAxis(axis);
  auto children = rectChildren();
  if (reverse_) std::reverse(children.begin(), children.end());

  if (acrossMainAxis) {
    const float innerSize = size - (axis == 0 ? padding().horizontal() : padding().vertical());
    for (RectTransform* child : children) {
      float min = 0;
      float preferred = 0;
      float flexible = 0;
      childSizes(*child, axis, min, preferred, flexible);
      // With 80 inside the padding, a child of minimum 20 and preferred 50 gets 50, or the full 80
      // if flexible. A minimum above 80 wins and overflows the padding.
      const float required = math::clamp(innerSize, min, flexible > 0 ? size : preferred);
      const float start = startOffset(axis, required);
      if (control_[a]) {
        setChildAlongAxis(*child, axis, start, required);
      } else {
        const float offsetInCell = (required - child->sizeDelta()[a]) * alignment;
        setChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }

  float pos = axis == 0 ? padding().left : padding().top;
  float flexibleMultiplier = 0;
  // Surplus goes to flexible children by weight: size 300, preferred 200 and total flexibility 2
  // give 50 per unit. If nothing is flexible, the whole line is shifted by the alignment instead.
  const float surplus = size - preferredSize(axis);
  if (surplus > 0) {
    if (flexibleSize(axis) == 0)
      pos = startOffset(axis, preferredSize(axis) - (axis == 0 ? padding().horizontal() : padding().vertical()));
    else if (flexibleSize(axis) > 0)
      flexibleMultiplier = surplus / flexibleSize(axis);
  }
  float minMaxLerp = 0;
  // Between the two totals, children shrink in step: size 150 in a range of 100 to 200 gives 0.5,
  // so a child of 20 to 60 gets 40. Equal totals would divide by zero, and below the minimum the
  // clamp holds children at their minimum.
  if (minSize(axis) != preferredSize(axis))
    minMaxLerp = math::clamp01((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)));
  for (RectTransform* child : children) {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
    childSizes(*child, axis, min, preferred, flexible);
    float childSize = math::lerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
    if (control_[a]) {
      setChildAlongAxis(*child, axis, pos, childSize);
    } else {
      // An uncontrolled child keeps its size and is aligned within its slot: a slot of 80, a child
      // of 40 and alignment 0.5 shift it by 20.
      const float offsetInCell = (childSize - child->sizeDelta()[a]) * alignment;
      setChildAlongAxis(*child, axis, pos + offsetInCell);
    }
    // Advances by the slot, not the child's own size, so the spare room around an uncontrolled
    // child is kept.
    pos += childSize + spacing_;
  }
}

}  // namespace eng
