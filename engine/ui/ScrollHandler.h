#pragma once
// The mouse wheel turned while the mouse was over this element.
// Any component may implement it; the event system finds it on the element under the pointer or
// the nearest parent that has one.

namespace eng {

struct PointerEventData;

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void onScroll(PointerEventData& eventData) = 0;
};

}  // namespace eng
