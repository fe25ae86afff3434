#pragma once
// Children in one row (horizontal) or one column (vertical), in sibling order, `spacing` apart.
//
// Along the main axis each child gets its minimum size, then up to its preferred size as space
// allows, then a share of what is left in proportion to its flexible size. Across it, a child fills
// the padded rectangle up to its preferred size (all of it when flexible). With childControl off a
// child keeps its own size and is aligned inside the space it would get; with childForceExpand every
// child counts as flexible.

#include "engine/ui/LayoutGroup.h"

namespace eng {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void setSpacing(float spacing);
  bool childControlWidth() const { return control_[0]; }
  bool childControlHeight() const { return control_[1]; }
  void setChildControlWidth(bool v) { set(control_[0], v); }
  void setChildControlHeight(bool v) { set(control_[1], v); }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void setChildForceExpandWidth(bool v) { set(forceExpand_[0], v); }
  void setChildForceExpandHeight(bool v) { set(forceExpand_[1], v); }
  bool reverseArrangement() const { return reverse_; }
  void setReverseArrangement(bool v) { set(reverse_, v); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  void calculateLayoutInput(int axis) override;
  void setLayout(int axis) override;

 private:
  void set(bool& field, bool v);
  void childSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

  bool vertical_;
  float spacing_ = 0;
  bool control_[2] = {false, false};
  bool forceExpand_[2] = {true, true};
  bool reverse_ = false;
};

}  // namespace eng
