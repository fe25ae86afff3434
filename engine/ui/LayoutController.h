#pragma once
// A component that sets sizes and positions in a layout pass: a layout group (its children) or a
// content size fitter (its own element). Horizontal first (axis 0), then vertical (axis 1), so that
// heights may depend on the widths just set (wrapped text, grids).

namespace eng {

class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void setLayout(int axis) = 0;
};

}  // namespace eng
