#pragma once
// A pointer left this element and its children (a finger also leaves when lifted).
// Any component may implement it; the event system finds it on the element under the pointer or
// the nearest parent that has one.

namespace eng {

struct PointerEventData;

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace eng
