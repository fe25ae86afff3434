/*
 * Rethrows the caught exception to learn its type, so that a std::exception adds its text to the
 * line.
 */
#include "engine/core/Guarded.h"

#include "engine/core/Log.h"

namespace eng {

void logCaught(std::string_view what, const std::exception_ptr& error) {
  std::string line = "Exception in " + std::string(what);
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    line += ": ";
    line += e.what();
  } catch (...) {
  }
  log::error(line);
}

}  // namespace eng
