/*
 * Paces and counts the engine's frames: the budgets, a quit request, a signal and beforeFrame are
 * checked in that order before each frame, and a stop by one of them leads to the engine's
 * shutdown.
 */
#include "engine/app/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ShutdownSignal.h"
#include "engine/scene/Engine.h"

namespace eng {

MainLoop::MainLoop(Engine& engine, MainLoopOptions options) : engine_(engine), options_(options) {}

bool MainLoop::budgetLeft(long framesRun) const {
  if (options_.frames >= 0 && framesRun >= options_.frames) return false;
  // The tolerance absorbs rounding: 60 steps of 1/60 may add up to just under 1 and would
  // otherwise cost an extra frame.
  if (options_.seconds >= 0 && engine_.time().unscaledTime >= options_.seconds - 1e-9) return false;
  return true;
}

long MainLoop::run() {
  using Clock = std::chrono::steady_clock;
  long framesRun = 0;
  auto last = Clock::now();
  while (budgetLeft(framesRun) && !engine_.quitRequested()) {
    if (shutdownRequested()) {
      log::info("Shutdown requested by signal");
      break;
    }
    if (beforeFrame && !beforeFrame()) break;
    double dt;
    if (options_.fixedFrameRate > 0) {
      dt = 1.0 / options_.fixedFrameRate;
    } else {
      const int fps = Application::targetFrameRate();
      if (fps > 0) {
        auto next = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(next);
      }
      auto now = Clock::now();
      dt = std::chrono::duration<double>(now - last).count();
      // Taken after the sleep, so lost time isn't caught up: at 50 fps, 30 ms of work skips the
      // sleep and gives dt = 0.03.
      last = now;
    }
    engine_.frame(dt);
    ++framesRun;
    if (afterFrame) afterFrame();
  }
  engine_.shutdown();
  return framesRun;
}

}  // namespace eng
