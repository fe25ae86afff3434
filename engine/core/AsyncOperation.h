#pragma once
// A piece of work that completes over several frames (a scene load, a request). Routines can
// co_await it (as a std::shared_ptr). Progress runs 0..1 and is 1 once done.

#include <algorithm>

#include "engine/core/Event.h"

namespace eng {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  float progress() const { return done_ ? 1.0f : progress_; }
  bool isDone() const { return done_; }

  // A scene load waits at 0.9 while this is false.
  bool allowSceneActivation = true;
  int priority = 0;

  Event<AsyncOperation&> completed;

  // For the owner of the work.
  void setProgress(float p) { progress_ = std::clamp(p, 0.0f, 1.0f); }
  void finish() {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    completed.invoke(*this);
  }

 private:
  float progress_ = 0;
  bool done_ = false;
};

}  // namespace eng
