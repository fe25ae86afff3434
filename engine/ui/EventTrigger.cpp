/*
 * Keeps one listener list per added entry and runs those whose type matches the fired event. The
 * pointer handlers pass their data to fire(), while the overload without data supplies a blank
 * one.
 */
#include "engine/ui/EventTrigger.h"

namespace eng {

Event<PointerEventData&>& EventTrigger::addEntry(EventTriggerType type) {
  // Each entry has its own heap allocation, so the returned reference stays valid when the vector
  // grows.
  entries_.push_back(std::make_unique<Entry>(Entry{type, {}}));
  return entries_.back()->callback;
}

void EventTrigger::removeEntries(EventTriggerType type) {
  std::erase_if(entries_, [type](const std::unique_ptr<Entry>& e) { return e->eventID == type; });
}

void EventTrigger::fire(EventTriggerType type, PointerEventData& eventData) {
  // Listeners may add entries: walk by index over the entries present now.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i)
    if (entries_[i]->eventID == type) entries_[i]->callback.invoke(eventData);
}

void EventTrigger::fire(EventTriggerType type) {
  PointerEventData blank;
  blank.pointerId = -1;
  fire(type, blank);
}

}  // namespace eng
