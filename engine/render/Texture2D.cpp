/*
 * Keeps an image as one row-major array on the CPU and converts it to and from float colours and
 * PNG data. Pixel setters change only that array, so their edits wait for apply() to raise the
 * version; reinitialize() and loadImage() change the size as well and raise it themselves. Code
 * that replaces the array keeps its length equal to width times height, which the index arithmetic
 * relies on.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Png.h"

namespace eng {

// data() hands the pixel array out as raw RGBA bytes, so padding inside Color32 would shift the
// channels.
static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes");

Texture2D::Texture2D(int width, int height) {
  width = std::clamp(width, 1, 16384);
  height = std::clamp(height, 1, 16384);
  setSize(width, height);
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{255, 255, 255, 255});
}

bool Texture2D::reinitialize(int width, int height) {
  if (width < 1 || height < 1 || width > 16384 || height > 16384) return false;
  setSize(width, height);
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{0, 0, 0, 0});
  bumpVersion();
  return true;
}

Color32 Texture2D::getPixel32(int x, int y) const {
  // This test comes first because an empty texture has size 0, and std::clamp with an upper bound
  // of -1 below its lower bound of 0 is undefined.
  if (pixels_.empty()) return Color32{0, 0, 0, 0};
  x = std::clamp(x, 0, width() - 1);
  y = std::clamp(y, 0, height() - 1);
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)];
}

Color Texture2D::getPixel(int x, int y) const { return Color(getPixel32(x, y)); }

Color Texture2D::getPixelBilinear(float u, float v) const {
  if (pixels_.empty()) return Color(0, 0, 0, 0);
  // Texel centres lie at half steps, hence the 0.5. With width 4, u = 0.5 gives fx = 1.5, an even
  // mix of columns 1 and 2.
  float fx = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width()) - 0.5f;
  float fy = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height()) - 0.5f;
  // Floor rather than a plain cast, since fx can be negative: u = 0 gives -0.5, so x0 = -1 and tx
  // = 0.5. getPixel() clamps columns -1 and 0 to column 0, which yields the pure edge colour.
  int x0 = static_cast<int>(std::floor(fx));
  int y0 = static_cast<int>(std::floor(fy));
  float tx = fx - static_cast<float>(x0);
  float ty = fy - static_cast<float>(y0);
  Color bottom = Color::lerp(getPixel(x0, y0), getPixel(x0 + 1, y0), tx);
  Color top = Color::lerp(getPixel(x0, y0 + 1), getPixel(x0 + 1, y0 + 1), tx);
  return Color::lerp(bottom, top, ty);
}

void Texture2D::setPixel32(int x, int y, Color32 c) {
  // Unlike reads, writes are not clamped, so drawing past the border cannot smear onto edge
  // pixels.
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)] = c;
}

void Texture2D::setPixel(int x, int y, const Color& c) { setPixel32(x, y, c.toColor32()); }

std::vector<Color> Texture2D::getPixels() const {
  std::vector<Color> out;
  out.reserve(pixels_.size());
  for (Color32 p : pixels_) out.emplace_back(p);
  return out;
}

bool Texture2D::setPixels32(const std::vector<Color32>& pixels) {
  if (pixels.size() != pixels_.size()) return false;
  pixels_ = pixels;
  return true;
}

bool Texture2D::setPixels(const std::vector<Color>& pixels) {
  if (pixels.size() != pixels_.size()) return false;
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels_[i] = pixels[i].toColor32();
  return true;
}

void Texture2D::fill(Color32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

bool Texture2D::loadImage(std::string_view pngBytes, const png::DecodeLimits& limits) {
  std::optional<png::Image> image = png::decode(pngBytes, limits);
  if (!image) return false;
  const std::size_t w = static_cast<std::size_t>(image->width);
  const std::size_t h = static_cast<std::size_t>(image->height);
  std::vector<Color32> pixels(w * h);
  // PNG rows run top to bottom; ours bottom to top.
  for (std::size_t row = 0; row < h; ++row) {
    const std::uint8_t* src = image->rgba.data() + row * w * 4;
    // With h = 3, source row 0 lands in row 2 and source row 2 in row 0.
    Color32* dst = pixels.data() + (h - 1 - row) * w;
    for (std::size_t x = 0; x < w; ++x) dst[x] = Color32{src[x * 4], src[x * 4 + 1], src[x * 4 + 2], src[x * 4 + 3]};
  }
  setSize(image->width, image->height);
  pixels_ = std::move(pixels);
  bumpVersion();
  return true;
}

std::optional<std::string> Texture2D::encodeToPNG() const {
  if (pixels_.empty()) return std::nullopt;
  png::Image image;
  image.width = width();
  image.height = height();
  const std::size_t w = static_cast<std::size_t>(width());
  const std::size_t h = static_cast<std::size_t>(height());
  image.rgba.resize(w * h * 4);
  for (std::size_t row = 0; row < h; ++row) {
    // The same flip as in loadImage(), so encoding and decoding again keeps the image upright.
    const Color32* src = pixels_.data() + (h - 1 - row) * w;
    std::uint8_t* dst = image.rgba.data() + row * w * 4;
    for (std::size_t x = 0; x < w; ++x) {
      dst[x * 4] = src[x].r;
      dst[x * 4 + 1] = src[x].g;
      dst[x * 4 + 2] = src[x].b;
      dst[x * 4 + 3] = src[x].a;
    }
  }
  return png::encode(image);
}

}  // namespace eng
