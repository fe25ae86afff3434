/*
 * Hands worker results back on the main thread: the poll finishes the tasks whose futures are
 * ready without blocking, while shutdown blocks until each remaining one is.
 */
#include "game/services/BackgroundWork.h"

#include <chrono>

#include "engine/scene/Engine.h"

BackgroundWork& BackgroundWork::current() {
  eng::Engine& engine = eng::Engine::current();
  if (auto* work = engine.system<BackgroundWork>()) return *work;
  return engine.addSystem(std::make_unique<BackgroundWork>());
}

BackgroundWork::~BackgroundWork() { shutdown(); }

void BackgroundWork::pollEvents() {
  // Taken out first: a task's listeners may start new work.
  std::vector<std::shared_ptr<eng::AsyncOperation>> finished;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->done.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      finished.push_back(std::move(it->task));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& task : finished) task->finish();
}

void BackgroundWork::shutdown() {
  // The list is moved out first, so a second call, such as the destructor's after an explicit
  // shutdown, finds nothing left to wait for.
  std::vector<Pending> waiting = std::move(pending_);
  pending_.clear();
  for (Pending& p : waiting) {
    p.done.wait();
    p.task->finish();
  }
}
