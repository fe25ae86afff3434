#pragma once
// Runs layout passes. A change that can move other elements (a child added or switched off, a text
// grown, a padding changed) marks its element; the pass then runs at once from the topmost ancestor
// whose layout depends on it (the chain of parents that carry layout groups):
//
//   for each axis, horizontal then vertical:
//     1. layout sources compute their sizes, children before parents
//     2. controllers set sizes and positions, parents before children (fitters before groups)
//
// Changes made by a running pass do not start another one.

namespace eng {

class RectTransform;
class LayoutGroup;

class LayoutRebuilder {
 public:
  static void markDirty(RectTransform& rect);
  // One pass over the layout tree rooted at `root`; nothing when it is inactive or already running.
  static void rebuild(RectTransform& root);

  static LayoutGroup* activeGroup(const RectTransform& rect);

 private:
  static void calculate(RectTransform& rect, int axis);
  static void setLayout(RectTransform& rect, int axis);
};

}  // namespace eng
