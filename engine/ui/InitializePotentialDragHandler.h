#pragma once
// A press on this element may become a drag; the handler may switch the drag threshold off.
// Any component may implement it; the event system finds it on the element under the pointer or
// the nearest parent that has one.

namespace eng {

struct PointerEventData;

class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void onInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace eng
