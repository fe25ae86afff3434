// Linked into every fuzz target: libFuzzer calls this once before the first input. The log is
// silenced, since a line written for every refused input would be most of the work.

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::log::setStderrEnabled(false);
  eng::log::setMinLevel(eng::log::Level::Error);
  return 0;
}
