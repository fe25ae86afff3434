/*
 * Starts an Xvfb child process, learns the display number it chose through a pipe and points
 * DISPLAY at it for the lifetime of the object. The environment is changed last, after the number
 * has arrived, so a failed start leaves it as it was and pid_ not positive. The destructor relies
 * on that: it stops the child and restores the variables only when pid_ is positive.
 */
#include "tests/engine/app/XvfbDisplay.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace balsa::test {

namespace {

// Returns the first executable match in PATH order, or an empty string. An empty entry, as in
// "/bin::/usr/bin", means the current directory.
std::string findOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

// Mesa's GL libraries are loaded and unloaded with each context; what they allocate for the process
// stays reachable only while they are mapped. Keeping them mapped lets leak checking see that.
void keepGlLibrariesLoaded() {
  // The static initialiser runs once per process. A library that cannot be opened is passed over,
  // since the results are not looked at.
  static const bool loaded = [] {
    for (const char* lib : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libEGL_mesa.so.0"})
      ::dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    return true;
  }();
  (void)loaded;
}

}  // namespace

XvfbDisplay::XvfbDisplay(int width, int height) {
  const std::string xvfb = findOnPath("Xvfb");
  if (xvfb.empty()) {
    error_ = "Xvfb is not installed";
    return;
  }
  int fds[2];
  if (::pipe(fds) != 0) {
    error_ = "cannot make a pipe for Xvfb";
    return;
  }
  // The child inherits the pipe's write end across exec under the same number, so it can be named
  // on the command line.
  const std::string fd = std::to_string(fds[1]);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::vector<std::string> args = {xvfb, "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
  // These pointers borrow the strings in `args`, which must not change before execv. The list is
  // built before the fork to leave the child little to do.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(fds[0]);
    const int devnull = ::open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      ::dup2(devnull, STDIN_FILENO);
      ::dup2(devnull, STDOUT_FILENO);
      ::dup2(devnull, STDERR_FILENO);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  if (pid_ < 0) {
    ::close(fds[0]);
    error_ = "cannot start Xvfb";
    return;
  }
  // Xvfb writes its display number once it accepts connections.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  // The number may arrive in pieces, so reading goes on until a newline. If exec fails, the child
  // exits, its end of the pipe closes and read() returns 0, which ends the wait at once. The 15
  // seconds apply to each poll.
  while (number.find('\n') == std::string::npos && ::poll(&p, 1, 15000) > 0) {
    char buf[32];
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
  if (number.empty()) {
    error_ = "Xvfb did not start";
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return;
  }
  display_ = ":" + number;
  // The value is copied because the pointer from getenv may not survive the setenv below. The flag
  // tells an unset variable from an empty one.
  if (const char* d = std::getenv("DISPLAY")) {
    hadDisplay_ = true;
    savedDisplay_ = d;
  }
  if (const char* w = std::getenv("WAYLAND_DISPLAY")) {
    hadWayland_ = true;
    savedWayland_ = w;
  }
  ::setenv("DISPLAY", display_.c_str(), 1);
  ::unsetenv("WAYLAND_DISPLAY");
  keepGlLibrariesLoaded();
}

XvfbDisplay::~XvfbDisplay() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
  if (hadDisplay_)
    ::setenv("DISPLAY", savedDisplay_.c_str(), 1);
  else
    ::unsetenv("DISPLAY");
  if (hadWayland_) ::setenv("WAYLAND_DISPLAY", savedWayland_.c_str(), 1);
}

}  // namespace balsa::test

// Leak reports from the system's GL and X libraries (which keep process-wide caches on purpose)
// are not ours; sanitizer builds ignore them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libGLX_mesa\nleak:libGLX\nleak:libEGL\nleak:libgallium\nleak:swrast_dri\nleak:libLLVM\n"
         "leak:libX11\nleak:libxcb\nleak:libSDL2\nleak:libdbus\nleak:libglapi\nleak:libdrm\nleak:dri\n";
}
