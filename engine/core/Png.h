#pragma once
// PNG decoding and encoding in memory, for textures the game saves and loads (custom paint, cached
// images). Untrusted input is safe to pass: failures come back as nullopt with a logged warning.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::png {

// RGBA, 8 bits per channel, not premultiplied; rows top to bottom as stored in the file.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};

struct DecodeLimits {
  int maxDimension = 16384;                               // pixels, per side
  std::size_t maxBytes = std::size_t{256} * 1024 * 1024;  // encoded input
  std::size_t maxPixels = std::size_t{64} * 1024 * 1024;  // width * height
};

// Any colour type and bit depth, converted to RGBA8 (grey replicated, palette expanded, missing alpha
// opaque, 16-bit channels reduced to 8). nullopt, with a warning, for corrupt, truncated or oversized
// input.
std::optional<Image> decode(std::string_view bytes, const DecodeLimits& limits = {});

// An RGBA8 PNG. nullopt, with a warning, when the image is empty or its buffer size does not match
// its dimensions.
std::optional<std::string> encode(const Image& image);

}  // namespace eng::png
