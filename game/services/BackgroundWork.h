#pragma once
// Work that would stall a frame (decoding, re-encoding and writing a large picture) runs on a worker
// thread; its result is handed back on the main thread, in the engine's event poll of a later frame,
// so a routine co_awaits it like any asynchronous operation and reads the result there. The work
// must not touch the engine (scenes, settings, resources): it gets copies of what it needs. The log
// is safe to write from any thread.
//
// One BackgroundWork per engine. Its shutdown waits for the workers still running, so no thread
// outlives the engine, and finishes their tasks.

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/scene/EngineSystem.h"

template <class R>
class BackgroundTask : public eng::AsyncOperation {
 public:
  // Valid once done; a default R when the work threw (see error()).
  const R& result() const { return result_; }
  // The work's exception text; empty when it returned.
  const std::string& error() const { return error_; }
  // The thread the work ran on.
  std::thread::id workerThread() const { return worker_; }

 private:
  friend class BackgroundWork;
  R result_{};
  std::string error_;
  std::thread::id worker_;
};

class BackgroundWork : public eng::EngineSystem {
 public:
  // The running engine's, made on first use.
  static BackgroundWork& current();
  ~BackgroundWork() override;

  template <class R>
  std::shared_ptr<BackgroundTask<R>> run(std::function<R()> work) {
    auto task = std::make_shared<BackgroundTask<R>>();
    // The worker writes only into the task, which the pending entry keeps alive until it is finished.
    std::future<void> done = std::async(std::launch::async, [task, work = std::move(work)] {
      task->worker_ = std::this_thread::get_id();
      try {
        task->result_ = work();
      } catch (const std::exception& e) {
        task->error_ = e.what();
      } catch (...) {
        task->error_ = "unknown error";
      }
    });
    pending_.push_back({std::move(done), task});
    return task;
  }

  std::size_t runningCount() const { return pending_.size(); }

  // Finishes, on the main thread, every task whose work has returned.
  void pollEvents() override;
  void shutdown() override;

 private:
  struct Pending {
    std::future<void> done;
    std::shared_ptr<eng::AsyncOperation> task;
  };
  std::vector<Pending> pending_;
};
