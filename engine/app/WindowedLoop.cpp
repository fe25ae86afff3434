/*
 * Puts the OpenGL backend into the render system, then drives a MainLoop through two hooks: one
 * pumps window events and syncs Screen before a frame, the other takes the optional screenshot and
 * swaps buffers after it. The two result flags outlive the loop, so a caller can query them once
 * run() returns.
 */
#include "engine/app/WindowedLoop.h"

#include <memory>

#include "engine/app/Window.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/backends/gl/GlRenderBackend.h"
#include "engine/scene/Engine.h"

namespace eng {

WindowedLoop::WindowedLoop(Engine& engine, Window& window, WindowedLoopOptions options)
    : engine_(engine), window_(window), options_(std::move(options)) {}

bool WindowedLoop::writeScreenshot(RenderBackend& backend, const std::filesystem::path& file) {
  std::vector<Color32> pixels;
  int w = 0, h = 0;
  if (!backend.readScreen(pixels, w, h)) {
    log::error("Screenshot: the " + std::string(backend.name()) + " renderer has no screen to read");
    return false;
  }
  // Alpha left in the back buffer by blending would otherwise make parts of the PNG see-through.
  for (Color32& p : pixels) p.a = 255;
  Texture2D image(w, h);
  image.setPixels32(pixels);
  std::optional<std::string> png = image.encodeToPNG();
  if (!png || !files::atomicWrite(file, *png)) {
    log::error("Screenshot: cannot write " + file.string());
    return false;
  }
  log::info("Screenshot written to " + file.string() + " (" + std::to_string(w) + "x" + std::to_string(h) + ")");
  return true;
}

long WindowedLoop::run() {
  auto backend = std::make_unique<GlRenderBackend>();
  if (!backend->ready()) {
    failed_ = true;
    engine_.shutdown();
    return -1;
  }
  RenderSystem& rs = RenderSystem::current();
  rs.setBackend(std::move(backend));
  window_.syncWithEngine();

  // Both a time and a file are needed; a time of 0 is already due after the first frame.
  const bool wantShot = options_.screenshotTime >= 0.0 && !options_.screenshotFile.empty();
  MainLoop loop(engine_, options_.loop);
  loop.beforeFrame = [this] {
    if (!window_.pumpEvents()) {
      log::info("Window closed");
      return false;
    }
    window_.syncWithEngine();
    return true;
  };
  loop.afterFrame = [this, wantShot, &rs] {
    // The tolerance absorbs rounding in a summed clock: ten steps of 0.1 give 0.9999999999999999,
    // which still counts as 1.0. Testing failed_ keeps a failed write from being retried every
    // frame.
    if (wantShot && !screenshotWritten_ && !failed_ && engine_.time().unscaledTime >= options_.screenshotTime - 1e-9) {
      screenshotWritten_ = writeScreenshot(rs.backend(), options_.screenshotFile);
      failed_ = !screenshotWritten_;
    }
    // Swapping comes last because the back buffer's contents are undefined afterwards.
    window_.swapBuffers();
  };
  // The loop ends by shutting the engine down, which releases the renderer's GPU objects while the
  // window's context is still current.
  const long frames = loop.run();
  // Reached when the run was too short; this only warns and leaves failed_ false.
  if (wantShot && !screenshotWritten_ && !failed_)
    log::warning("Screenshot: the run ended before " + std::to_string(options_.screenshotTime) + " s");
  return frames;
}

}  // namespace eng
