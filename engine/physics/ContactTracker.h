#pragma once
// Turns each step's touching pairs into enter/stay/exit callbacks. A pair is two colliders, so a
// compound body touching one collider with two of its parts makes two pairs.
//
// Collision callbacks go, on each side, to the behaviours of the collider's body's object (or the
// collider's own object when it has no body). Trigger callbacks go to the trigger's body's object and
// its own object, and on the other side as for collisions. Behaviours receive them even while
// disabled, as long as their object is active, so that a switched-off component can still react to
// a crash. A collider that leaves the world (disabled or destroyed) ends its pairs without exit
// callbacks.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ContactReport.h"

namespace eng {

class Collider;

class ContactTracker {
 public:
  // `reports` is consumed (sorted and moved from). Callbacks may add, remove or destroy anything.
  void update(std::vector<ContactReport>& reports);
  void forget(const Collider& collider);
  std::size_t pairCount() const { return pairs_.size(); }

 private:
  enum class Phase { Enter, Stay, Exit };
  struct Pair {
    std::uint64_t idA = 0, idB = 0;
    Ref<Collider> a, b;
    bool trigger = false;
  };
  struct Event {
    Phase phase;
    Pair pair;
    ContactReport report;  // empty on exit
  };

  void dispatch(const Event& event);

  std::vector<Pair> pairs_;  // sorted by (idA, idB)
  std::vector<Event> events_;
};

}  // namespace eng
