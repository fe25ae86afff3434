#pragma once
// Plays an engine in a window: installs the OpenGL renderer, then runs the main loop with the window
// pumping events before each frame (a close request ends the loop, the engine shuts down and saves
// its settings) and presenting after it. Optionally writes one screenshot of the back buffer once the
// run's clock (unscaled time, the one the run's length is measured on) reaches a given moment, so a
// paused game (a full-screen ad, the pause panel) can be pictured too, and goes on playing.

#include <filesystem>

#include "engine/app/MainLoop.h"

namespace eng {

class Engine;
class RenderBackend;
class Window;

struct WindowedLoopOptions {
  MainLoopOptions loop;
  double screenshotTime = -1.0;  // seconds of unscaled time since the start; < 0: no screenshot
  std::filesystem::path screenshotFile;
};

class WindowedLoop {
 public:
  WindowedLoop(Engine& engine, Window& window, WindowedLoopOptions options = {});

  // The number of frames run, or -1 when the renderer could not start (logged; the engine is shut
  // down all the same).
  long run();
  // The screenshot was asked for and written.
  bool screenshotWritten() const { return screenshotWritten_; }
  // Something the run was asked to do failed: the renderer did not start or the screenshot could not
  // be written.
  bool failed() const { return failed_; }

  // Writes what `backend` drew on the screen last as a PNG (opaque), through an atomic write.
  // False (logged) when the backend has no screen or the file cannot be written.
  static bool writeScreenshot(RenderBackend& backend, const std::filesystem::path& file);

 private:
  Engine& engine_;
  Window& window_;
  WindowedLoopOptions options_;
  bool screenshotWritten_ = false;
  bool failed_ = false;
};

}  // namespace eng
