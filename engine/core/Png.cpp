#include "engine/core/Png.h"

#include <png.h>

#include <algorithm>

#include "engine/core/Log.h"

// libpng's simplified API keeps its setjmp/longjmp error handling inside libpng and reports failures
// through return values and png_image::message, so no longjmp ever crosses a C++ frame here.

namespace eng::png {
namespace {

// Frees libpng's read state on every way out (a no-op once libpng has freed it itself).
class ImageGuard {
 public:
  explicit ImageGuard(png_image& image) : image_(image) {}
  ~ImageGuard() { png_image_free(&image_); }
  ImageGuard(const ImageGuard&) = delete;
  ImageGuard& operator=(const ImageGuard&) = delete;

 private:
  png_image& image_;
};

std::nullopt_t fail(std::string_view what, std::string_view detail) {
  log::warning("png: " + std::string(what) + ": " + std::string(detail));
  return std::nullopt;
}

// Every PNG ends with this chunk (empty IEND and its CRC). libpng stops once the image data is
// complete, so without this check a file cut inside its final chunk would still decode.
constexpr std::string_view kEndChunk("\0\0\0\0IEND\xAE\x42\x60\x82", 12);

png_image freshImage() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  return image;
}

std::uint32_t bigEndian32(std::string_view b, std::size_t at) {
  return (std::uint32_t{static_cast<std::uint8_t>(b[at])} << 24) |
         (std::uint32_t{static_cast<std::uint8_t>(b[at + 1])} << 16) |
         (std::uint32_t{static_cast<std::uint8_t>(b[at + 2])} << 8) | std::uint32_t{static_cast<std::uint8_t>(b[at + 3])};
}

}  // namespace

DecodeLimits DecodeLimits::exactly(int width, int height) {
  const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
  const std::size_t h = height > 0 ? static_cast<std::size_t>(height) : 0;
  DecodeLimits limits;
  limits.maxDimension = std::max(width, height);
  limits.maxPixels = w * h;
  limits.maxBytes = 2 * 4 * w * h + std::size_t{64} * 1024;
  limits.requiredWidth = width;
  limits.requiredHeight = height;
  return limits;
}

std::optional<Size> readSize(std::string_view bytes) {
  // Signature (8 bytes), then the first chunk: length 13, type "IHDR", width, height.
  constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const std::uint32_t width = bigEndian32(bytes, 16);
  const std::uint32_t height = bigEndian32(bytes, 20);
  // The format caps each side at 2^31 - 1.
  if (width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return std::nullopt;
  return Size{static_cast<int>(width), static_cast<int>(height)};
}

bool looksWhole(std::string_view bytes) {
  return readSize(bytes).has_value() && bytes.find(kEndChunk) != std::string_view::npos;
}

std::optional<Image> decode(std::string_view bytes, const DecodeLimits& limits) {
  if (bytes.empty()) return fail("cannot decode", "no data");
  if (bytes.size() > limits.maxBytes)
    return fail("cannot decode", std::to_string(bytes.size()) + " bytes is over the limit of " +
                                     std::to_string(limits.maxBytes));
  if (bytes.find(kEndChunk) == std::string_view::npos)
    return fail("cannot decode", "truncated (no end chunk)");
  png_image image = freshImage();
  ImageGuard guard(image);
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    return fail("cannot decode", image.message);
  const std::uint64_t width = image.width;
  const std::uint64_t height = image.height;
  const auto maxSide = static_cast<std::uint64_t>(limits.maxDimension > 0 ? limits.maxDimension : 0);
  if (limits.requiredWidth > 0 && limits.requiredHeight > 0 &&
      (width != static_cast<std::uint64_t>(limits.requiredWidth) ||
       height != static_cast<std::uint64_t>(limits.requiredHeight)))
    return fail("cannot decode", std::to_string(width) + "x" + std::to_string(height) + " is not the required " +
                                     std::to_string(limits.requiredWidth) + "x" +
                                     std::to_string(limits.requiredHeight));
  if (width == 0 || height == 0 || width > maxSide || height > maxSide || width * height > limits.maxPixels)
    return fail("cannot decode",
                std::to_string(width) + "x" + std::to_string(height) + " is over the size limit");
  image.format = PNG_FORMAT_RGBA;
  // 16-bit files without colour-space chunks are taken as sRGB-encoded like 8-bit ones, so a channel
  // keeps its high byte instead of being gamma-converted from linear.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Image out;
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr))
    return fail("cannot decode", image.message);
  return out;
}

std::optional<std::string> encode(const Image& source) {
  // Bounded well below 2^31 so the byte count and libpng's row stride cannot overflow.
  constexpr int kMaxSide = 1 << 20;
  if (source.width <= 0 || source.height <= 0 || source.width > kMaxSide || source.height > kMaxSide)
    return fail("cannot encode",
                std::to_string(source.width) + "x" + std::to_string(source.height) + " is not a valid size");
  const std::uint64_t expected =
      std::uint64_t{4} * static_cast<std::uint64_t>(source.width) * static_cast<std::uint64_t>(source.height);
  if (source.rgba.size() != expected)
    return fail("cannot encode", std::to_string(source.rgba.size()) + " bytes of pixels for " +
                                     std::to_string(source.width) + "x" + std::to_string(source.height) +
                                     " RGBA (expected " + std::to_string(expected) + ")");
  png_image image = freshImage();
  ImageGuard guard(image);
  image.width = static_cast<png_uint_32>(source.width);
  image.height = static_cast<png_uint_32>(source.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // The first call only measures; the buffer is then filled by the second.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, source.rgba.data(), 0, nullptr))
    return fail("cannot encode", image.message);
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, source.rgba.data(), 0, nullptr))
    return fail("cannot encode", image.message);
  out.resize(size);
  return out;
}

}  // namespace eng::png
