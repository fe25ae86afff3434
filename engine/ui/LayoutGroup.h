#pragma once
// Base of the layout groups: places the active children of its element inside its rectangle less the
// padding. Children that are inactive or whose LayoutElement ignores layout drop out. The group's own
// layout sizes are what its children need, so a ContentSizeFitter on the same element can fit it.
// The element's RectTransform starts a layout pass when its size or its children change.

#include <vector>

#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutSizeSource.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class LayoutGroup : public UIBehaviour, public LayoutSizeSource, public LayoutController {
 public:
  const RectOffset& padding() const { return padding_; }
  void setPadding(const RectOffset& padding);
  TextAnchor childAlignment() const { return childAlignment_; }
  void setChildAlignment(TextAnchor alignment);

  float minSize(int axis) const override { return totalMin_[axisIndex(axis)]; }
  float preferredSize(int axis) const override { return totalPreferred_[axisIndex(axis)]; }
  float flexibleSize(int axis) const override { return totalFlexible_[axisIndex(axis)]; }

  // Lays the children out now.
  void layoutNow();

  void onEnable() override;
  void onDisable() override;

 protected:
  static int axisIndex(int axis) { return axis == 0 ? 0 : 1; }
  // The children taking part, in sibling order.
  std::vector<RectTransform*> rectChildren() const;
  void setLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  // Places a child `pos` in from the left (axis 0) or top (axis 1) edge with that size; the overload
  // without a size keeps the child's own size along that axis.
  void setChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  void setChildAlongAxis(RectTransform& child, int axis, float pos);
  // Where content of that size (padding excluded) starts along the axis, from the left or top edge.
  float startOffset(int axis, float requiredSpaceWithoutPadding) const;
  // 0, 0.5 or 1: the alignment along the axis, from the left or top.
  float alignmentOnAxis(int axis) const;
  // Something that changes the layout changed.
  void changed();

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

}  // namespace eng
