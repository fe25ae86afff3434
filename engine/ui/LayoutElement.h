/*
 * Keeps a minimum, preferred and flexible size per axis, slot 0 for width and slot 1 for height.
 * The setters go through set(), which starts a layout pass on a change, and LayoutUtility reads
 * the same slots back through the size overrides. The ignore flag works apart from the sizes: it
 * makes the parent's LayoutGroup skip the element.
 */
#pragma once
// Explicit layout sizes for one element, overriding what its text or image would ask for (priority
// 1). A negative value leaves that size to the other sources.

#include "engine/ui/LayoutSizeSource.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class LayoutElement : public UIBehaviour, public LayoutSizeSource {
 public:
  bool ignoreLayout() const { return ignoreLayout_; }
  void setIgnoreLayout(bool ignore);
  float minWidth() const { return min_[0]; }
  float minHeight() const { return min_[1]; }
  float preferredWidth() const { return preferred_[0]; }
  float preferredHeight() const { return preferred_[1]; }
  float flexibleWidth() const { return flexible_[0]; }
  float flexibleHeight() const { return flexible_[1]; }
  void setMinWidth(float v) { set(min_[0], v); }
  void setMinHeight(float v) { set(min_[1], v); }
  void setPreferredWidth(float v) { set(preferred_[0], v); }
  void setPreferredHeight(float v) { set(preferred_[1], v); }
  void setFlexibleWidth(float v) { set(flexible_[0], v); }
  void setFlexibleHeight(float v) { set(flexible_[1], v); }
  void setLayoutPriority(int p);

  float minSize(int axis) const override { return min_[axis == 0 ? 0 : 1]; }
  float preferredSize(int axis) const override { return preferred_[axis == 0 ? 0 : 1]; }
  float flexibleSize(int axis) const override { return flexible_[axis == 0 ? 0 : 1]; }
  int layoutPriority() const override { return priority_; }

  void onEnable() override;
  void onDisable() override;
  std::string typeName() const override { return "LayoutElement"; }

 private:
  void set(float& field, float v);
  void changed();

  bool ignoreLayout_ = false;
  // Only negative values mean unset; 0 is a real size and can override an image's.
  float min_[2] = {-1, -1};
  float preferred_[2] = {-1, -1};
  float flexible_[2] = {-1, -1};
  // Images and layout groups stay at priority 0, so a value set here wins even when it is smaller
  // than theirs.
  int priority_ = 1;
};

}  // namespace eng
