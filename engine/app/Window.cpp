/*
 * Opens an SDL window with an OpenGL 3.3 core context, passes its events on and keeps its state in
 * step with the engine. open() starts SDL, makes the window and then the context, and on failure
 * returns null with the reason. From then on pumpEvents() applies each event to the window before
 * the listeners hear it, and swapBuffers() shows the drawn frame. syncWithEngine() settles size
 * and fullscreen in both directions; the screen...Seen_ fields remember what Screen held last,
 * which tells a request by the game from a change made to the window.
 */
#include "engine/app/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"

namespace eng {

namespace {

// Kept apart from the device subsystems because the window cannot do without these, while a
// failure of the controllers only costs a warning.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr Uint32 kDeviceSubsystems = SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;

std::string sdlError() {
  const char* e = SDL_GetError();
  return e && *e ? e : "unknown SDL error";
}

}  // namespace

// One thread per 51200 pixels, rounded up, but at least 2 and at most the hardware's count. 640 x
// 360 is 230400 pixels, or 4.5 shares, so 5 threads; 1920 x 1080 asks for 41 and gets 8 on a
// machine with 8.
int Window::softwareRasterThreads(int width, int height, int hardwareThreads) {
  constexpr long long kPixelsPerThread = 51200;
  // Widened before multiplying, so that a huge size cannot overflow an int.
  const long long pixels = static_cast<long long>(std::max(width, 1)) * std::max(height, 1);
  const long long wanted = (pixels + kPixelsPerThread - 1) / kPixelsPerThread;
  // hardware_concurrency() may report 0 when the count is unknown; the floor of 2 keeps the
  // clamp's upper bound from falling below its lower one.
  const int most = std::max(hardwareThreads, 2);
  return static_cast<int>(std::clamp<long long>(wanted, 2, most));
}

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<Window> {
    if (error) *error = why;
    return nullptr;
  };
  // Read by the driver when the first context is made, so set before that.
  if (!std::getenv("LP_NUM_THREADS")) {
    const int threads = softwareRasterThreads(settings.width, settings.height,
                                              static_cast<int>(std::thread::hardware_concurrency()));
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
  }
  // The engine installs its own SIGINT/SIGTERM handlers; SDL must not replace them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(kSubsystems) != 0) return fail("no display available (" + sdlError() + ")");
  // Without a display SDL falls back to drivers that draw nowhere; they count as no display unless
  // chosen on purpose through SDL_VIDEODRIVER.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !std::getenv("SDL_VIDEODRIVER")) {
    SDL_QuitSubSystem(kSubsystems);
    return fail("no display available (DISPLAY and WAYLAND_DISPLAY lead nowhere; SDL fell back to '" + driver + "')");
  }
  // Controllers are optional: without them hot-plug events simply never come.
  const bool devices = SDL_InitSubSystem(kDeviceSubsystems) == 0;
  if (!devices) log::warning("Window: controllers unavailable (" + sdlError() + ")");

  std::unique_ptr<Window> w(new Window());
  auto quitSubsystems = [devices] {
    if (devices) SDL_QuitSubSystem(kDeviceSubsystems);
    SDL_QuitSubSystem(kSubsystems);
  };

  // SDL reads these attributes when it creates the window and the context, so they must all be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  // This mode keeps the desktop's resolution, so the window may not get the size asked for;
  // refreshSize() reads the real one later.
  if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, settings.width), std::max(1, settings.height), flags);
  if (!w->window_) {
    // The text is built before the cleanup, because further SDL calls may replace the last error.
    const std::string why = "cannot create a window (" + sdlError() + ")";
    quitSubsystems();
    return fail(why);
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    const std::string why = "no OpenGL 3.3 core context (" + sdlError() + ")";
    SDL_DestroyWindow(w->window_);
    // `w` is destroyed on return, and its destructor would destroy the window a second time if the
    // pointer were still set.
    w->window_ = nullptr;
    quitSubsystems();
    return fail(why);
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // Needs a current context, hence the call before it. The version comes as major times ten plus
  // minor: 33 for 3.3.
  const int version = epoxy_gl_version();
  if (version < 33) {
    const std::string why =
        "OpenGL " + std::to_string(version / 10) + "." + std::to_string(version % 10) + " found, 3.3 needed";
    SDL_GL_DeleteContext(w->context_);
    SDL_DestroyWindow(w->window_);
    w->context_ = nullptr;
    w->window_ = nullptr;
    quitSubsystems();
    return fail(why);
  }
  w->fullScreen_ = settings.fullScreen;
  w->setVSync(settings.vSyncCount);
  w->refreshSize();
  // What Screen holds now is taken as already seen, so the first syncWithEngine() does not mistake
  // it for a new request by the game.
  if (Engine::tryCurrent()) {
    w->screenWidthSeen_ = Screen::width();
    w->screenHeightSeen_ = Screen::height();
    w->screenFullSeen_ = Screen::fullScreen();
  }
  log::info(std::string("Window: ") + std::to_string(w->width_) + "x" + std::to_string(w->height_) + ", " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", OpenGL " +
            reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return w;
}

Window::~Window() {
  // The context goes before the window it was made for, and SDL's subsystems last. Either handle
  // may be null after a failed open().
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (SDL_WasInit(kDeviceSubsystems)) SDL_QuitSubSystem(kDeviceSubsystems);
  SDL_QuitSubSystem(kSubsystems);
}

int Window::addEventListener(EventListener listener) {
  // Tokens count upwards and are not handed out again after a removal, so an old token cannot
  // remove a newer listener.
  const int token = nextToken_++;
  listeners_.emplace_back(token, std::move(listener));
  return token;
}

bool Window::removeEventListener(int token) {
  return std::erase_if(listeners_, [&](const auto& l) { return l.first == token; }) > 0;
}

void Window::refreshSize() {
  int w = 0, h = 0;
  // Asks for the size in pixels, which is what OpenGL draws to. The floor of 1 lets later code
  // divide by either side.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  width_ = std::max(1, w);
  height_ = std::max(1, h);
}

void Window::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      // Only sets a flag: the remaining events are still handled, and pumpEvents() returns false
      // once the queue is empty.
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) refreshSize();
      // The focus is what a phone calls the foreground: losing it sends the app to the background.
      if ((e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) &&
          Engine::tryCurrent())
        Application::setFocused(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    case SDL_KEYDOWN:
      // Repeats are ignored, or holding the key down would keep flipping the mode.
      if (e.key.repeat == 0 &&
          (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT) != 0)))
        toggleFullScreen();
      break;
    default:
      break;
  }
}

bool Window::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    handle(e);
    // A copy: a listener may add or remove listeners.
    const auto listeners = listeners_;
    // Because the loop runs over the copy, a listener removed during this event may still be
    // called for it, and one added now first hears the next event.
    for (const auto& [token, fn] : listeners) {
      guarded("window event listener", [&] { fn(e); });
    }
  }
  return !closeRequested_;
}

void Window::swapBuffers() { SDL_GL_SwapWindow(window_); }

void Window::setFullScreen(bool fullScreen) {
  // On failure fullScreen_ keeps its old value, which syncWithEngine() then writes back to Screen,
  // so a refused request is not tried again at each call.
  if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log::warning("Window: cannot change fullscreen (" + sdlError() + ")");
    return;
  }
  fullScreen_ = fullScreen;
  refreshSize();
}

void Window::setVSync(int count) {
  // Any count above zero means waiting for one blank; 2 to 4 act like 1.
  const int interval = count > 0 ? 1 : 0;
  if (interval == vSync_) return;
  // Drivers without swap control (Xvfb) never wait for a blank anyway; only a refused "on" is news.
  if (SDL_GL_SetSwapInterval(interval) != 0 && interval != 0)
    log::warning("Window: vertical sync unavailable (" + sdlError() + ")");
  // Stored even when the driver refused, so the early return above keeps the warning from coming
  // at every sync.
  vSync_ = interval;
}

void Window::setSize(int width, int height) {
  // The window system has the last word on the size, so the real one is read back afterwards.
  SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
  refreshSize();
}

// Fullscreen is settled before the size, so a game that leaves fullscreen and sets a size together
// gets both: by then fullScreen_ is already false. While the window is fullscreen, a size request
// is dropped and overwritten below.
void Window::syncWithEngine() {
  if (!Engine::tryCurrent()) return;
  setVSync(Application::vSyncCount());
  // Changes the game made since the last look win over the window's own state.
  if (Screen::fullScreen() != screenFullSeen_ && Screen::fullScreen() != fullScreen_)
    setFullScreen(Screen::fullScreen());
  // Screen sizes set after the window opened count as requests; so does, on the first look, a size that
  // differs from the window's when no engine ran at opening.
  if ((Screen::width() != screenWidthSeen_ || Screen::height() != screenHeightSeen_) && !fullScreen_ &&
      (Screen::width() != width_ || Screen::height() != height_))
    setSize(Screen::width(), Screen::height());
  // The window's real state is written back and remembered. If the player drags a 1280 x 720
  // window to 1600 x 900, Screen still equals the size last seen, so nothing is requested and
  // Screen becomes 1600 x 900. If the game then sets 1920 x 1080, that differs from both and
  // resizes the window.
  Screen::setResolution(width_, height_);
  Screen::setFullScreen(fullScreen_);
  screenWidthSeen_ = width_;
  screenHeightSeen_ = height_;
  screenFullSeen_ = fullScreen_;
}

}  // namespace eng
