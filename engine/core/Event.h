#pragma once
// A multicast event. Listeners are added and removed by token; both are safe while the event is being
// invoked (a listener removed during an invoke is not called afterwards; one added is called from the
// next invoke on). A listener that throws is logged and the others still run.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Guarded.h"

namespace eng {

using EventToken = int;

template <class... Args>
class Event {
 public:
  EventToken add(std::function<void(Args...)> fn) {
    auto slot = std::make_shared<Slot>();
    slot->token = nextToken_++;
    slot->fn = std::move(fn);
    slots_.push_back(slot);
    return slot->token;
  }

  // Returns false when no listener has that token.
  bool remove(EventToken token) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
      if ((*it)->token == token) {
        (*it)->removed = true;
        slots_.erase(it);
        return true;
      }
    }
    return false;
  }

  void removeAll() {
    for (auto& s : slots_) s->removed = true;
    slots_.clear();
  }

  std::size_t listenerCount() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }

  void invoke(Args... args) const {
    auto snapshot = slots_;
    for (const auto& slot : snapshot) {
      if (slot->removed) continue;
      guarded("event listener", [&] { slot->fn(args...); });
    }
  }

  void operator()(Args... args) const { invoke(args...); }

 private:
  struct Slot {
    EventToken token = 0;
    std::function<void(Args...)> fn;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Slot>> slots_;
  EventToken nextToken_ = 1;
};

}  // namespace eng
