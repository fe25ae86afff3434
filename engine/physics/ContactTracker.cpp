/*
 * Compares the pairs touching after this step with those of the previous one and tells behaviours
 * what began, continued or ended. update merges the two id-sorted lists into events, stores the
 * new list, then passes each event to dispatch, which picks the receiving objects and calls their
 * behaviours through deliver. Callbacks may destroy colliders, objects or behaviours, so the code
 * holds Refs and tests them again before each call.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// The columns follow the order of ContactTracker::Phase, whose value is used as the index;
// reordering one means reordering the other.
const char* callbackName(bool trigger, int phase) {
  static const char* const names[2][3] = {{"onCollisionEnter", "onCollisionStay", "onCollisionExit"},
                                          {"onTriggerEnter", "onTriggerStay", "onTriggerExit"}};
  return names[trigger ? 1 : 0][phase];
}

// Calls `fn` on every behaviour of the object that may receive contact callbacks, each guarded.
template <class F>
void deliver(GameObject& target, const char* callback, F&& fn) {
  if (!target.activeInHierarchy() || target.isBeingDestroyed()) return;
  // The receivers are gathered before the first call, since a callback may add or remove
  // components and upset a loop over the live list.
  std::vector<Ref<Behaviour>> receivers;
  for (const auto& c : target.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
  Ref<GameObject> alive(target);
  for (auto& ref : receivers) {
    Behaviour* b = ref.get();
    // Tested for each receiver because an earlier one may have destroyed this behaviour or
    // switched the object off.
    if (!b || !alive || b->isBeingDestroyed() || !b->awoken() || !target.activeInHierarchy()) continue;
    guarded(*b, callback, [&] { fn(*b); });
  }
}

GameObject& receiverOf(Collider& c) {
  Rigidbody* rb = c.attachedRigidbody();
  return rb ? rb->gameObject() : c.gameObject();
}

// Reports are written from a's side, so b's view flips the normals, the impulse and the velocity
// difference. With a moving at 3 along X and b at rest, a sees a relative velocity of -3 and b
// sees +3.
Collision seenFrom(Collider& self, Collider& other, const ContactReport& report, bool selfIsA) {
  Collision collision;
  collision.collider = &other;
  collision.rigidbody = other.attachedRigidbody();
  collision.gameObject = &other.gameObject();
  collision.contacts = report.points;
  for (ContactPoint& p : collision.contacts) {
    p.thisCollider = &self;
    p.otherCollider = &other;
    if (!selfIsA) p.normal = -p.normal;
  }
  collision.relativeVelocity = selfIsA ? report.velocityB - report.velocityA : report.velocityA - report.velocityB;
  collision.impulse = selfIsA ? report.impulseOnA : -report.impulseOnA;
  return collision;
}

}  // namespace

// Example: with old pairs (1,2) and (3,4) and reports (1,2) and (2,5), the merge yields Stay for
// (1,2), Enter for (2,5) and, from the leftover loop, Exit for (3,4). Each pair may be reported
// once per step; a second copy would come out as Enter.
void ContactTracker::update(std::vector<ContactReport>& reports) {
  std::sort(reports.begin(), reports.end(), [](const ContactReport& x, const ContactReport& y) {
    return std::pair(x.a->instanceId(), x.b->instanceId()) < std::pair(y.a->instanceId(), y.b->instanceId());
  });
  events_.clear();
  std::vector<Pair> next;
  next.reserve(reports.size());
  std::size_t old = 0;
  for (ContactReport& r : reports) {
    // Old pairs with a smaller key than this report can no longer be matched, as both lists
    // ascend, so they have ended.
    const auto key = std::pair(r.a->instanceId(), r.b->instanceId());
    while (old < pairs_.size() && std::pair(pairs_[old].idA, pairs_[old].idB) < key)
      events_.push_back({Phase::Exit, pairs_[old++], {}});
    Pair pair{key.first, key.second, Ref<Collider>(r.a), Ref<Collider>(r.b), r.trigger};
    const bool existed = old < pairs_.size() && std::pair(pairs_[old].idA, pairs_[old].idB) == key;
    if (existed) ++old;
    next.push_back(pair);
    events_.push_back({existed ? Phase::Stay : Phase::Enter, pair, std::move(r)});
  }
  while (old < pairs_.size()) events_.push_back({Phase::Exit, pairs_[old++], {}});
  // Stored before any callback runs, so a forget called from one edits the new list.
  pairs_ = std::move(next);
  // Triggers first, then collisions; each in pair order.
  std::stable_partition(events_.begin(), events_.end(), [](const Event& e) { return e.pair.trigger; });
  // The loop walks a local list, so a callback that reaches back into the tracker cannot change
  // it.
  const std::vector<Event> events = std::move(events_);
  events_.clear();
  for (const Event& e : events) dispatch(e);
}

// With the pair gone, the next update has nothing to end, and a collider that returns starts with
// Enter. Erasing keeps the remaining pairs in order, which the merge relies on.
void ContactTracker::forget(const Collider& collider) {
  const std::uint64_t id = collider.instanceId();
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return p.idA == id || p.idB == id; }),
               pairs_.end());
}

void ContactTracker::dispatch(const Event& event) {
  const int phase = static_cast<int>(event.phase);
  const char* name = callbackName(event.pair.trigger, phase);
  Collider* a = event.pair.a.get();
  Collider* b = event.pair.b.get();
  // An earlier event of the same step may have destroyed one of them.
  if (!a || !b) return;
  if (event.pair.trigger) {
    // When both colliders are triggers, a takes the trigger's role and b the other's.
    Collider& trigger = a->isTrigger() ? *a : *b;
    Collider& other = &trigger == a ? *b : *a;
    Ref<Collider> triggerRef(trigger), otherRef(other);
    auto send = [&](GameObject& target, Collider& argument) {
      deliver(target, name, [&](Behaviour& receiver) {
        if (!triggerRef || !otherRef) return;
        if (event.phase == Phase::Enter)
          receiver.onTriggerEnter(argument);
        else if (event.phase == Phase::Stay)
          receiver.onTriggerStay(argument);
        else
          receiver.onTriggerExit(argument);
      });
    };
    // All receivers are resolved before the first send, because callbacks may change bodies or
    // destroy objects.
    Ref<GameObject> triggerBody(receiverOf(trigger)), triggerOwn(trigger.gameObject()), otherBody(receiverOf(other));
    if (GameObject* g = triggerBody.get(); g && otherRef) send(*g, other);
    // A trigger without a body has the same object in both roles; this comparison keeps it from
    // being told twice.
    if (GameObject* g = triggerOwn.get(); g && g != triggerBody.get() && otherRef) send(*g, other);
    if (GameObject* g = otherBody.get(); g && triggerRef) send(*g, trigger);
    return;
  }
  Ref<Collider> refA(*a), refB(*b);
  auto send = [&](Collider& self, Collider& other, bool selfIsA) {
    const Collision collision = seenFrom(self, other, event.report, selfIsA);
    deliver(receiverOf(self), name, [&](Behaviour& receiver) {
      // The collision holds plain pointers to both colliders, so delivery stops once either is
      // gone.
      if (!refA || !refB) return;
      if (event.phase == Phase::Enter)
        receiver.onCollisionEnter(collision);
      else if (event.phase == Phase::Stay)
        receiver.onCollisionStay(collision);
      else
        receiver.onCollisionExit(collision);
    });
  };
  send(*a, *b, true);
  if (refA && refB) send(*b, *a, false);
}

}  // namespace eng
