/*
 * Drives coroutines through a flat list of entries. start() and the resume calls go through
 * advance(), which resumes a frame, reads the wait it left in its promise and records when that
 * wait began; resumePhase() later asks isDue() about the entries and advances those that are.
 * finish() ends a routine and destroys its frame, while compact() drops finished entries, and only
 * when depth_ shows no pass or advance on the stack. Routines can therefore start and stop others
 * while a pass runs.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Guarded.h"

namespace eng {

// Callers may still hold the states start() returned, so the frames are destroyed here instead of
// with the last holder.
RoutineScheduler::~RoutineScheduler() { stopAll(); }

std::shared_ptr<RoutineState> RoutineScheduler::start(Routine routine, std::uint64_t owner,
                                                      std::string ownerName, const Clock& clock) {
  if (!routine.valid()) return nullptr;
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.release();
  state->id = nextId_++;
  state->owner = owner;
  // Listed before it first runs, so code called by the routine can already count it or stop it by
  // owner.
  entries_.push_back({state, std::move(ownerName)});
  // advance() may append children; work on a copy of the entry.
  Entry entry = entries_.back();
  advance(entry, clock);
  return state;
}

void RoutineScheduler::finish(RoutineState& state) {
  if (state.finished) return;
  state.finished = true;
  // A routine that stops itself (or is stopped by code it called) cannot have its frame destroyed
  // while it executes; advance() destroys it once it has suspended.
  if (state.executing) return;
  if (state.handle) {
    auto& wait = state.handle.promise().wait;
    // Stopping a parent also stops the child it waits on, and so on down the chain. A child
    // stopped by itself merely counts as finished, and its parent goes on.
    if (wait.kind == WaitKind::Child && wait.child) {
      auto child = wait.child;
      wait.child.reset();
      finish(*child);
    }
    state.handle.destroy();
    state.handle = {};
  }
}

void RoutineScheduler::advance(Entry& entry, const Clock& clock) {
  RoutineState& state = *entry.state;
  ++depth_;
  while (!state.finished && state.handle) {
    state.started = true;
    state.executing = true;
    state.handle.resume();
    state.executing = false;
    if (state.finished) {
      // finish() was called during resume() and could only set the flag. Clearing it lets the
      // second call get past its early return and destroy the frame, now suspended.
      state.finished = false;
      finish(state);
      break;
    }
    auto& promise = state.handle.promise();
    // Tested before done(), which is also true after an exception escapes; the other order would
    // end the routine without logging it.
    if (promise.error) {
      logCaught("routine of " + entry.ownerName, promise.error);
      promise.error = nullptr;
      finish(state);
      break;
    }
    if (state.handle.done()) {
      finish(state);
      break;
    }
    WaitRequest& wait = promise.wait;
    state.waitFrame = clock.frame;
    state.waitPass = pass_;
    // Deadlines count from the clock passed in: a 0.5 s wait begun at time 10 is due in the first
    // frame whose time is at least 10.5.
    if (wait.kind == WaitKind::ScaledSeconds) state.deadline = clock.time + wait.seconds;
    if (wait.kind == WaitKind::RealSeconds) state.deadline = clock.realtime + wait.seconds;
    if (wait.kind == WaitKind::Child && wait.child && !wait.child->started) {
      auto child = wait.child;
      child->id = nextId_++;
      child->owner = state.owner;
      entries_.push_back({child, entry.ownerName});
      Entry childEntry = entries_.back();
      advance(childEntry, clock);
      // The child may have stopped this parent while it ran; the parent's frame is then gone and
      // must not be resumed.
      if (child->finished && !state.finished) continue;  // the child never waited: go straight on
    }
    break;
  }
  --depth_;
}

bool RoutineScheduler::isDue(const RoutineState& state, WaitKind phase, const Clock& clock) const {
  if (state.finished || !state.handle || !state.started) return false;
  const WaitRequest& wait = state.handle.promise().wait;
  if (phase == WaitKind::EndOfFrame || phase == WaitKind::FixedStep) {
    // Waits begun during this very pass belong to the next one.
    return wait.kind == phase && state.waitPass != pass_;
  }
  // A wait begun in frame 10 is first considered in frame 11, so even a wait of zero seconds lasts
  // until the next frame.
  if (state.waitFrame >= clock.frame) return false;
  switch (wait.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::ScaledSeconds: return clock.time >= state.deadline;
    case WaitKind::RealSeconds: return clock.realtime >= state.deadline;
    case WaitKind::Until: return !wait.predicate || wait.predicate();
    case WaitKind::Async: return !wait.operation || wait.operation->isDone();
    case WaitKind::Child: return !wait.child || wait.child->finished;
    default: return false;
  }
}

void RoutineScheduler::resumePhase(WaitKind phase, const Clock& clock) {
  ++pass_;
  ++depth_;
  // Routines started during the pass lie beyond count and are left for a later one. The second
  // bound in the loop covers stopAll(), which empties the list midway.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry entry = entries_[i];
    bool due = false;
    if (!guarded([&] { return "wait condition of " + entry.ownerName; },
                 [&] { due = isDue(*entry.state, phase, clock); })) {
      finish(*entry.state);
      continue;
    }
    if (due) {
      entry.state->handle.promise().wait = WaitRequest{};
      advance(entry, clock);
    }
  }
  // Waits begun between passes get a number of their own: during pass 1 they carry 1, afterwards
  // 2, and the next pass is 3, which accepts both.
  ++pass_;
  --depth_;
  compact();
}

void RoutineScheduler::resumeFrame(const Clock& clock) { resumePhase(WaitKind::NextFrame, clock); }
void RoutineScheduler::resumeFixedStep(const Clock& clock) { resumePhase(WaitKind::FixedStep, clock); }
void RoutineScheduler::resumeEndOfFrame(const Clock& clock) { resumePhase(WaitKind::EndOfFrame, clock); }

void RoutineScheduler::stop(const std::shared_ptr<RoutineState>& routine) {
  if (!routine) return;
  finish(*routine);
  compact();
}

void RoutineScheduler::stopOwner(std::uint64_t owner) {
  for (Entry& e : entries_)
    if (e.state->owner == owner) finish(*e.state);
  compact();
}

void RoutineScheduler::stopAll() {
  for (Entry& e : entries_) finish(*e.state);
  entries_.clear();
}

void RoutineScheduler::compact() {
  if (depth_ > 0) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const Entry& e) { return e.state->finished; }),
                 entries_.end());
}

// Skips finished entries, which can linger until the next compact(), such as a routine that never
// waited.
std::size_t RoutineScheduler::runningCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const Entry& e) { return !e.state->finished; }));
}

std::size_t RoutineScheduler::runningCount(std::uint64_t owner) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.state->finished && e.state->owner == owner;
  }));
}

}  // namespace eng
