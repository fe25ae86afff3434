/*
 * Keeps delayed calls in one vector that is scanned linearly. Cancelling only sets a flag, and run
 * erases flagged entries at its end, so callbacks can add or cancel calls meanwhile. Until then
 * pendingCount still includes cancelled entries.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Guarded.h"

namespace eng {

void InvokeScheduler::add(std::uint64_t owner, std::string name, double due, double rate,
                          std::function<void()> fn, std::string ownerName) {
  // Rate 0 becomes 0.001; a negative rate stays, marking a one-shot call.
  if (rate >= 0) rate = std::max(rate, 0.001);
  entries_.push_back({owner, std::move(name), due, rate, std::move(fn), std::move(ownerName),
                      nextSerial_++});
}

void InvokeScheduler::cancel(std::uint64_t owner, std::string_view name) {
  for (Entry& e : entries_)
    if (e.owner == owner && e.name == name) e.cancelled = true;
}

void InvokeScheduler::cancelAll(std::uint64_t owner) {
  for (Entry& e : entries_)
    if (e.owner == owner) e.cancelled = true;
}

bool InvokeScheduler::isInvoking(std::uint64_t owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.cancelled && e.owner == owner && e.name == name;
  });
}

bool InvokeScheduler::isInvoking(std::uint64_t owner) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return !e.cancelled && e.owner == owner; });
}

void InvokeScheduler::run(double now) {
  // Earliest due first; equal times in the order they were scheduled.
  std::vector<std::pair<double, std::uint64_t>> due;
  for (const Entry& e : entries_)
    if (!e.cancelled && e.due <= now) due.emplace_back(e.due, e.serial);
  std::sort(due.begin(), due.end());
  for (const auto& [when, serial] : due) {
    // Looked up by serial because an earlier callback may have grown the vector, invalidating
    // iterators.
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.serial == serial; });
    if (it == entries_.end() || it->cancelled) continue;
    // Copied, since a callback that adds entries can reallocate the vector holding the running
    // function.
    std::function<void()> fn = it->fn;
    std::string ownerName = it->ownerName;
    std::string name = it->name;
    // Updated before the call, so a one-shot is no longer invoking inside its own callback. Due
    // 1.0 with rate 0.5, run at 2.2, becomes 1.5.
    if (it->rate >= 0)
      it->due += it->rate;
    else
      it->cancelled = true;
    guarded([&] { return "invoke \"" + name + "\" of " + ownerName; }, fn);
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
                 entries_.end());
}

}  // namespace eng
