#pragma once
// The pointer went down over this element (or a child without a handler of its own).
// Any component may implement it; the event system finds it on the element under the pointer or
// the nearest parent that has one.

namespace eng {

struct PointerEventData;

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace eng
