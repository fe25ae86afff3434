#pragma once
// Routines: C++20 coroutines that the frame loop resumes after a wait.
//
//   eng::Routine fade() {
//     co_await eng::seconds(0.5f);          // scaled game time: frozen while the time scale is 0
//     co_await eng::secondsRealtime(0.5f);  // real time
//     co_await eng::nextFrame();
//     co_await eng::endOfFrame();
//     co_await eng::fixedStep();
//     co_await eng::waitUntil([&] { return ready; });
//     co_await someAsyncOperation;          // std::shared_ptr<AsyncOperation>
//     co_await otherRoutine();              // runs the child to completion first
//   }
//
// A Routine does nothing until a RoutineScheduler starts it; it then runs synchronously up to its first
// wait. An exception inside a routine ends it and is logged by the scheduler.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace eng {

struct RoutineState;

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, FixedStep, Until, Async, Child };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::function<bool()> predicate;
  std::shared_ptr<AsyncOperation> operation;
  std::shared_ptr<RoutineState> child;
};

struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> h) noexcept {
    h.promise().wait = std::move(request);
  }
  void await_resume() const noexcept {}
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    WaitRequest wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    WaitAwaiter await_transform(WaitAwaiter a) { return a; }
    WaitAwaiter await_transform(Routine child);
    WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> op) {
      WaitRequest r;
      r.kind = WaitKind::Async;
      r.operation = std::move(op);
      return WaitAwaiter{std::move(r)};
    }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// A started routine, shared between the scheduler and whoever waits on it.
struct RoutineState {
  Routine::Handle handle;
  std::uint64_t id = 0;
  std::uint64_t owner = 0;
  bool finished = false;
  bool started = false;
  bool executing = false;
  long waitFrame = 0;       // frame in which the present wait began
  double deadline = 0;      // for timed waits
  int waitPass = 0;         // scheduler pass in which the present wait began

  ~RoutineState() {
    if (handle) handle.destroy();
  }
};

inline WaitAwaiter Routine::promise_type::await_transform(Routine child) {
  WaitRequest r;
  r.kind = WaitKind::Child;
  r.child = std::make_shared<RoutineState>();
  r.child->handle = child.release();
  return WaitAwaiter{std::move(r)};
}

inline WaitAwaiter seconds(float s) { return WaitAwaiter{{WaitKind::ScaledSeconds, s, {}, {}, {}}}; }
inline WaitAwaiter secondsRealtime(float s) { return WaitAwaiter{{WaitKind::RealSeconds, s, {}, {}, {}}}; }
inline WaitAwaiter nextFrame() { return WaitAwaiter{{WaitKind::NextFrame, 0, {}, {}, {}}}; }
inline WaitAwaiter endOfFrame() { return WaitAwaiter{{WaitKind::EndOfFrame, 0, {}, {}, {}}}; }
inline WaitAwaiter fixedStep() { return WaitAwaiter{{WaitKind::FixedStep, 0, {}, {}, {}}}; }
inline WaitAwaiter waitUntil(std::function<bool()> pred) {
  return WaitAwaiter{{WaitKind::Until, 0, std::move(pred), {}, {}}};
}
inline WaitAwaiter waitWhile(std::function<bool()> pred) {
  return waitUntil([p = std::move(pred)] { return !p(); });
}

}  // namespace eng
