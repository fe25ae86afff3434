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
  // When both are above 0, an image of any other size is refused from its header, before any pixel
  // is read.
  int requiredWidth = 0;
  int requiredHeight = 0;

  // For an image that must be exactly width x height: that size only, and at most twice its raw
  // RGBA bytes plus 64 KiB of file (an incompressible image and its chunks fit well inside).
  static DecodeLimits exactly(int width, int height);
};

struct Size {
  int width = 0;
  int height = 0;
};

// The size a PNG's header claims, read without decoding anything; nullopt when the bytes do not
// start with a PNG signature and header chunk.
std::optional<Size> readSize(std::string_view bytes);

// True when the bytes hold a PNG's signature, header chunk and end chunk: what a whole PNG file has,
// checked without decoding anything (garbage and a file cut short are not).
bool looksWhole(std::string_view bytes);

// Any colour type and bit depth, converted to RGBA8 (grey replicated, palette expanded, missing alpha
// opaque, 16-bit channels reduced to 8). nullopt, with a warning, for corrupt, truncated or oversized
// input.
std::optional<Image> decode(std::string_view bytes, const DecodeLimits& limits = {});

// An RGBA8 PNG. nullopt, with a warning, when the image is empty or its buffer size does not match
// its dimensions.
std::optional<std::string> encode(const Image& image);

}  // namespace eng::png
