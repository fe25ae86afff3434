#pragma once
// The game window: an SDL2 window with an OpenGL 3.3 core context (current on the thread that opened
// it). It pumps SDL's events and hands every one of them to its listeners (input, debug GUI), keeps
// the engine's Screen in step with its drawable size and fullscreen state, reports its input focus
// to Application (gained: the app is in the foreground, lost: in the background), toggles fullscreen
// on F11 and Alt+Enter, and reports a close request.
//
// One window at a time. Shut the engine down (or destroy it) before the window: the renderer releases
// its GPU objects while the context still exists.

#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace eng {

struct WindowSettings {
  std::string title = "Balsa";
  int width = 1280;  // drawable pixels
  int height = 720;
  bool resizable = true;
  bool fullScreen = false;  // desktop-sized borderless fullscreen
  int vSyncCount = 0;       // 0: off, above 0: wait for vertical blank
};

class Window {
 public:
  using EventListener = std::function<void(const SDL_Event&)>;

  // Null, with the reason in `error`, when there is no display (SDL video cannot start), the window
  // cannot be made, or no OpenGL 3.3 core context is available.
  static std::unique_ptr<Window> open(const WindowSettings& settings, std::string* error = nullptr);
  // The rasterizer threads a software OpenGL driver (Mesa's llvmpipe) gets for a window of this size
  // on a machine with this many hardware threads: one per 51,200 pixels (about a dozen of its 64 x 64
  // tiles), at least two and at most the machine's. With more, waking and waiting on threads that
  // find no tile to draw costs more processor time than they save. `open` hands it to the driver
  // through LP_NUM_THREADS unless that is set already; hardware drivers ignore it.
  static int softwareRasterThreads(int width, int height, int hardwareThreads);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Listeners are called in the order added; an exception is logged and the others still run.
  int addEventListener(EventListener listener);
  bool removeEventListener(int token);

  // Handles every pending event. False once the window was asked to close.
  bool pumpEvents();
  // Shows the frame drawn into the back buffer.
  void swapBuffers();
  bool closeRequested() const { return closeRequested_; }

  void setFullScreen(bool fullScreen);
  bool fullScreen() const { return fullScreen_; }
  void toggleFullScreen() { setFullScreen(!fullScreen_); }
  // 0 turns vertical sync off; otherwise on (adaptive where the driver offers it is not used).
  void setVSync(int count);
  void setSize(int width, int height);
  // Drawable size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  // With an engine running: applies changes the game made to Screen (size, fullscreen) since the last
  // call (or since the window opened) and Application::vSyncCount, then writes the window's own size
  // and state to Screen. Called once per frame by the windowed loop.
  void syncWithEngine();

  // For code that drives SDL or the context itself (the debug GUI's platform layer).
  SDL_Window* sdlWindow() const { return window_; }
  void* glContext() const { return context_; }

 private:
  Window() = default;
  void handle(const SDL_Event& e);
  void refreshSize();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool closeRequested_ = false;
  bool fullScreen_ = false;
  int width_ = 0, height_ = 0;
  int vSync_ = -1;
  int screenWidthSeen_ = 0, screenHeightSeen_ = 0;  // Screen size last written or applied
  bool screenFullSeen_ = false;
  std::vector<std::pair<int, EventListener>> listeners_;
  int nextToken_ = 1;
};

}  // namespace eng
