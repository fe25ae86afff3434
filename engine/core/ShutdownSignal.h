#pragma once
// SIGINT/SIGTERM turned into a polled request, so the frame loop can quit between frames and save the
// settings. A second signal while a request is still pending terminates the process the default way,
// so a stuck process still dies on a second Ctrl+C.

namespace eng {

// Installs the handler for SIGINT and SIGTERM (replacing any earlier one). Call once, early in main.
void installShutdownSignalHandlers();

// True once SIGINT or SIGTERM arrived after installation and before clearShutdownRequest().
bool shutdownRequested();

// Forgets a pending request (for tests and for a loop that chose to keep running).
void clearShutdownRequest();

}  // namespace eng
