#pragma once
// A pointer moved while over this element or one of its children.
// Any component may implement it; the event system finds it on the element under the pointer or
// the nearest parent that has one.

namespace eng {

struct PointerEventData;

class PointerMoveHandler {
 public:
  virtual ~PointerMoveHandler() = default;
  virtual void onPointerMove(PointerEventData& eventData) = 0;
};

}  // namespace eng
