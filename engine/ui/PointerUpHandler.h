#pragma once
// The pointer that went down on this element was released, wherever it is now.
// Any component may implement it; the event system finds it on the element under the pointer or
// the nearest parent that has one.

namespace eng {

struct PointerEventData;

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace eng
