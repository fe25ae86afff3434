/*
 * Numbers objects from a shared atomic counter, starting at 1.
 */
#include "engine/scene/Object.h"

#include <atomic>

namespace eng {
namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId++) {}
Object::~Object() = default;

}  // namespace eng
