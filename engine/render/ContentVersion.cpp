/*
 * Hands out content versions from 1 upwards; the atomic increment keeps concurrent callers apart.
 */
#include "engine/render/ContentVersion.h"

#include <atomic>

namespace eng {

std::uint64_t freshContentVersion() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace eng
