#pragma once
// Drives an engine frame by frame until it quits, a frame or time budget runs out, or SIGINT/SIGTERM
// arrives; then shuts it down (which saves the settings).

#include <functional>

namespace eng {

class Engine;

struct MainLoopOptions {
  long frames = -1;           // stop after this many frames (< 0: no limit)
  double seconds = -1;        // stop once this much unscaled time has passed (< 0: no limit)
  double fixedFrameRate = 0;  // > 0: every frame advances the clock by exactly 1/rate (no sleeping)
};

class MainLoop {
 public:
  explicit MainLoop(Engine& engine, MainLoopOptions options = {});

  // Called before every frame (the window backend pumps its events here); returning false stops.
  std::function<bool()> beforeFrame;
  // Called after every frame (presenting, screenshots).
  std::function<void()> afterFrame;

  // Returns the number of frames run.
  long run();

 private:
  bool budgetLeft(long framesRun) const;

  Engine& engine_;
  MainLoopOptions options_;
};

}  // namespace eng
