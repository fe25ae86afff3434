#pragma once
// The sizes the layout sources of one element agree on (see LayoutSizeSource).

namespace eng {

class RectTransform;

class LayoutUtility {
 public:
  // 0 when no source has an opinion.
  static float minSize(const RectTransform& rect, int axis);
  // At least the minimum.
  static float preferredSize(const RectTransform& rect, int axis);
  static float flexibleSize(const RectTransform& rect, int axis);
  // True when a LayoutElement asks the parent's layout group to leave this element alone.
  static bool ignoresLayout(const RectTransform& rect);
};

}  // namespace eng
