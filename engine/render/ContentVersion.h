#pragma once
// The version numbers of drawable content (meshes, materials, textures) come from one counter, so no
// two contents ever share one: a pointer and a version then name one content for good, even when a
// freed object's address is taken by a new one.

#include <cstdint>

namespace eng {

std::uint64_t freshContentVersion();

}  // namespace eng
