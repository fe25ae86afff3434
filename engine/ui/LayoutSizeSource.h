#pragma once
// A component that has an opinion about its element's size in layouts: text and images (their natural
// size), layout groups (what their children need), LayoutElement (explicit values). Axis 0 is
// horizontal, 1 vertical; a negative value means "no opinion".

namespace eng {

class LayoutSizeSource {
 public:
  virtual ~LayoutSizeSource() = default;

  virtual float minSize(int axis) const {
    (void)axis;
    return -1;
  }
  virtual float preferredSize(int axis) const {
    (void)axis;
    return -1;
  }
  virtual float flexibleSize(int axis) const {
    (void)axis;
    return -1;
  }
  // Among the sources of one element, those of the highest priority with an opinion decide.
  virtual int layoutPriority() const { return 0; }

  // Run once per axis at the start of a layout pass, children before parents.
  virtual void calculateLayoutInput(int axis) { (void)axis; }
};

}  // namespace eng
