#pragma once
// An RGBA8 texture with its pixels kept in memory. Pixel (0, 0) is the bottom-left corner and rows run
// bottom to top, so index = y * width + x. Writes become visible to the GPU after apply().

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Png.h"
#include "engine/render/Texture.h"

namespace eng {

class Texture2D : public Texture {
 public:
  Texture2D() = default;
  // A texture of that size filled with opaque white (sizes below 1 become 1).
  Texture2D(int width, int height);

  // Resizes, keeping nothing of the old pixels (all transparent black). False for a size below 1 or
  // above 16384 per side.
  bool reinitialize(int width, int height);

  Color32 getPixel32(int x, int y) const;  // clamped to the edges
  Color getPixel(int x, int y) const;
  // Bilinear sample at normalised coordinates (u, v in 0..1, v = 0 at the bottom), clamped.
  Color getPixelBilinear(float u, float v) const;
  void setPixel(int x, int y, const Color& c);  // outside the texture: ignored
  void setPixel32(int x, int y, Color32 c);

  const std::vector<Color32>& getPixels32() const { return pixels_; }
  std::vector<Color> getPixels() const;
  // Sizes that do not match width × height are refused (false).
  bool setPixels32(const std::vector<Color32>& pixels);
  bool setPixels(const std::vector<Color>& pixels);
  void fill(Color32 c);

  // Marks the pixels for upload.
  void apply() { bumpVersion(); }

  // Replaces size and pixels with a decoded PNG. False (texture unchanged) for bad data or an image
  // outside `limits`.
  bool loadImage(std::string_view pngBytes, const png::DecodeLimits& limits = {});
  // The pixels as a PNG file; nullopt when the texture is empty.
  std::optional<std::string> encodeToPNG() const;

  // Raw RGBA bytes, bottom row first.
  const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }

 private:
  std::vector<Color32> pixels_;
};

}  // namespace eng
