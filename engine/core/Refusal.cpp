/*
 * Writes the error line for a refused value in every build, then, where NDEBUG is not defined,
 * aborts unless an ExpectRefusals object has raised the shared counter above zero.
 */
#include "engine/core/Refusal.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace eng {

namespace {

// A count, not a flag, so nested or overlapping guards hold off the abort until the last is gone.
std::atomic<int> expected{0};

}  // namespace

void refuse(std::string_view what, std::string_view why, std::source_location where) {
  log::error(std::string(what) + " refused: " + std::string(why));
#ifndef NDEBUG
  if (expected.load() == 0) {
    std::fprintf(stderr, "%s:%u: %.*s refused: %.*s (a caller's fault; stopping the debug build)\n", where.file_name(),
                 static_cast<unsigned>(where.line()), static_cast<int>(what.size()), what.data(),
                 static_cast<int>(why.size()), why.data());
    std::abort();
  }
#else
  (void)where;
#endif
}

ExpectRefusals::ExpectRefusals() { ++expected; }
ExpectRefusals::~ExpectRefusals() { --expected; }

}  // namespace eng
