#pragma once
// The one guard around code the engine runs on behalf of others: component callbacks, event
// listeners, invokes, routines and their wait conditions, UI handlers, scene and prefab builders,
// input backends, debug windows. An exception thrown there goes no further: it is logged as an error
// in one form and the engine goes on with what comes next.
//
//   Exception in <what>: <the exception's text>      e.g. "Exception in Player.update on 'Plane': boom"
//   Exception in <what>                              for an exception that is no std::exception
//
// `what` is text, or a function that makes the text; the function runs only when something was
// thrown, so a guard around every callback of every frame builds no string.

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

// Logs the error line for `error`, caught from `what`.
void logCaught(std::string_view what, const std::exception_ptr& error);

// Runs `fn`; true when it returned, false when it threw (and the exception was logged).
template <class What, class F>
bool guarded(const What& what, F&& fn) {
  try {
    std::forward<F>(fn)();
    return true;
  } catch (...) {
    if constexpr (std::invocable<const What&>)
      logCaught(what(), std::current_exception());
    else
      logCaught(what, std::current_exception());
    return false;
  }
}

}  // namespace eng
