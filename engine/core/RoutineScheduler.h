#pragma once
// Runs routines and resumes them in the frame loop's phases. Each routine belongs to an owner key
// (the owning behaviour's instance id); stopping the owner stops all of its routines.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace eng {

class RoutineScheduler {
 public:
  struct Clock {
    double time = 0;      // scaled game time
    double realtime = 0;  // real (or stepped) time
    long frame = 0;
  };

  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine up to its first wait. Returns its state (finished already when it never waited),
  // or null when `routine` is empty. `ownerName` is used in error lines.
  std::shared_ptr<RoutineState> start(Routine routine, std::uint64_t owner, std::string ownerName,
                                      const Clock& clock);

  void stop(const std::shared_ptr<RoutineState>& routine);
  void stopOwner(std::uint64_t owner);
  void stopAll();

  // Frame phase (after update): next-frame, timed, predicate, asynchronous and child waits.
  void resumeFrame(const Clock& clock);
  // After each physics step.
  void resumeFixedStep(const Clock& clock);
  // End of frame.
  void resumeEndOfFrame(const Clock& clock);

  std::size_t runningCount() const;
  std::size_t runningCount(std::uint64_t owner) const;

 private:
  struct Entry {
    std::shared_ptr<RoutineState> state;
    std::string ownerName;
  };

  void advance(Entry& entry, const Clock& clock);
  void finish(RoutineState& state);
  bool isDue(const RoutineState& state, WaitKind phase, const Clock& clock) const;
  void resumePhase(WaitKind phase, const Clock& clock);
  void compact();

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  int pass_ = 0;
  int depth_ = 0;
};

}  // namespace eng
