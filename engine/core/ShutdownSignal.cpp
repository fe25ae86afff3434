#include "engine/core/ShutdownSignal.h"

#include <cerrno>
#include <csignal>

namespace eng {
namespace {

// The one piece of process-wide state a signal handler may touch.
volatile std::sig_atomic_t shutdownFlag = 0;

// Only async-signal-safe calls here: sigaction and raise. The re-raised signal stays blocked until
// the handler returns, and is then delivered with the default action.
extern "C" void onShutdownSignal(int sig) {
  const int savedErrno = errno;
  if (shutdownFlag != 0) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(sig, &fallback, nullptr);
    raise(sig);
  } else {
    shutdownFlag = 1;
  }
  errno = savedErrno;
}

}  // namespace

void installShutdownSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = onShutdownSignal;
  sigemptyset(&action.sa_mask);
  // Either signal is held back while the handler runs for the other, so the flag is never raced.
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool shutdownRequested() { return shutdownFlag != 0; }

void clearShutdownRequest() { shutdownFlag = 0; }

}  // namespace eng
