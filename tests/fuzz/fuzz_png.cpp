// PNG decoding with the limits the game gives pictures from outside: a stored paint (exactly the
// paint texture's 512 x 512) and a downloaded house-ad picture (at most 2048 a side, 4 MiB of file).
// A decoded image always has the size its limits allow and a buffer of exactly its pixels.

#include "engine/core/Png.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

void decodeWithin(std::string_view bytes, const eng::png::DecodeLimits& limits) {
  const auto image = eng::png::decode(bytes, limits);
  if (!image) return;
  balsa::fuzz::check(image->width > 0 && image->height > 0 && image->width <= limits.maxDimension &&
                         image->height <= limits.maxDimension,
                     "the image is within the side limit");
  balsa::fuzz::check(limits.requiredWidth <= 0 || (image->width == limits.requiredWidth && image->height == limits.requiredHeight),
                     "a required size is the size decoded");
  balsa::fuzz::check(image->rgba.size() == std::size_t{4} * static_cast<std::size_t>(image->width) *
                                               static_cast<std::size_t>(image->height),
                     "four bytes per pixel");
  const auto again = eng::png::encode(*image);
  balsa::fuzz::check(again.has_value(), "a decoded image encodes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = balsa::fuzz::bytesOf(data, size);
  eng::png::readSize(bytes);
  eng::png::looksWhole(bytes);
  decodeWithin(bytes, eng::png::DecodeLimits::exactly(512, 512));
  decodeWithin(bytes, {.maxDimension = 2048, .maxBytes = 4 * 1024 * 1024, .maxPixels = 2048 * 2048});
  return 0;
}
