#pragma once
// The dragging pointer moved; it keeps coming here wherever the pointer goes.
// Any component may implement it; the event system finds it on the element under the pointer or
// the nearest parent that has one.

namespace eng {

struct PointerEventData;

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onDrag(PointerEventData& eventData) = 0;
};

}  // namespace eng
