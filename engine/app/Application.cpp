/*
 * Gives static access to one ApplicationState, which belongs to the current engine, so these calls
 * need a running engine. Most settings are plain values that other code polls, as the window does
 * with the vertical sync count; a focus change is announced through an event instead. The folders
 * and the quit request go straight to the engine. An address passes through a check, then the
 * record, then the installed opener.
 */
#include "engine/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"

// POSIX leaves this declaration to the program. It is handed to the spawned opener, which so
// inherits the environment, display settings included.
extern char** environ;

namespace eng {

ApplicationState& Application::state() {
  Engine& e = Engine::current();
  if (auto* s = e.system<ApplicationState>()) return *s;
  return e.addSystem(std::make_unique<ApplicationState>());
}

int Application::targetFrameRate() { return state().targetFrameRate; }
void Application::setTargetFrameRate(int fps) { state().targetFrameRate = fps; }
int Application::vSyncCount() { return state().vSyncCount; }
void Application::setVSyncCount(int count) { state().vSyncCount = std::clamp(count, 0, 4); }
int Application::qualityLevel() { return state().qualityLevel; }
void Application::setQualityLevel(int level, bool) {
  // With three levels, 7 becomes 2 and -1 becomes 0. The count must stay at least 1, since
  // std::clamp needs an upper bound no lower than 0. The second argument has no effect.
  state().qualityLevel = std::clamp(level, 0, state().qualityLevelCount - 1);
}
int Application::qualityLevelCount() { return state().qualityLevelCount; }
std::string Application::version() { return state().version; }
std::string Application::productName() { return state().productName; }
std::filesystem::path Application::persistentDataPath() { return Engine::current().config().dataDir; }
std::filesystem::path Application::streamingAssetsPath() { return Engine::current().config().streamingAssetsDir; }
void Application::quit() { Engine::current().requestQuit(); }

bool Application::isFocused() { return state().focused; }

void Application::setFocused(bool focused) {
  ApplicationState& s = state();
  if (s.focused == focused) return;
  // Stored before the event is raised, so a listener that asks isFocused() gets the new value.
  s.focused = focused;
  s.focusChanged.invoke(focused);
}

ThreadPriority Application::backgroundLoadingPriority() { return state().backgroundLoadingPriority; }
void Application::setBackgroundLoadingPriority(ThreadPriority priority) {
  state().backgroundLoadingPriority = priority;
}

bool Application::isOpenableUrl(std::string_view url) {
  // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would be negative
  // and be refused as control characters.
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  const std::size_t colon = url.find(':');
  // Refuses text without a colon and a bare "http:". An empty scheme, as in ":x", falls through
  // and matches none of the four.
  if (colon == std::string_view::npos || colon + 1 >= url.size()) return false;
  const std::string scheme = text::toLowerInvariant(url.substr(0, colon));
  return scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "market";
}

bool Application::openURL(std::string_view url) {
  if (!isOpenableUrl(url)) {
    log::warning("Application: refusing to open \"" + text::trim(url) + "\" (only http, https, mailto and market)");
    return false;
  }
  ApplicationState& s = state();
  // Recorded before the opener runs, so an address whose launch fails is still in the list.
  s.openedUrls.emplace_back(url);
  if (!s.urlOpener) {
    log::info("Application: open URL " + std::string(url));
    return true;
  }
  return s.urlOpener(std::string(url));
}

bool Application::systemUrlOpener(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  // argv needs writable char pointers, hence the local string copies. They must live until the
  // spawn call returns.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Searches PATH for the program. The error comes back as the return value, not in errno, so the
  // message is made from rc.
  const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    log::error("Application: cannot start xdg-open: " + std::string(std::strerror(rc)));
    return false;
  }
  // The opener may outlive the call by seconds (it waits for the browser on some desktops); reaping
  // it off the main thread keeps the frame loop from blocking and leaves no zombie behind.
  std::thread([pid] {
    int status = 0;
    // A signal can interrupt the wait, which is then repeated; any other failure ends the loop.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace eng
