#pragma once
// A press and release on this element, without a drag taken by another element between them.
// Any component may implement it; the event system finds it on the element under the pointer or
// the nearest parent that has one.

namespace eng {

struct PointerEventData;

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace eng
