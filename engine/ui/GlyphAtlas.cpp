/*
 * Packs glyph bitmaps into one texture, left to right on shelves that stack upwards. add() asks
 * reserve() for a spot, and reserve() opens a new shelf or calls grow() when room runs out. Space
 * is not reclaimed, so entry positions stay fixed, but growth changes the texture height and
 * uvRect() must then be asked again.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {
constexpr int kPadding = 1;
constexpr Color32 kEmpty{255, 255, 255, 0};
}  // namespace

GlyphAtlas::GlyphAtlas(int width, int height) : texture_(std::make_shared<Texture2D>()) {
  texture_->reinitialize(std::clamp(width, 16, kMaxSize), std::clamp(height, 16, kMaxSize));
  texture_->fill(kEmpty);
  texture_->setName("GlyphAtlas");
  texture_->filterMode = FilterMode::Bilinear;
  texture_->wrapMode = TextureWrapMode::Clamp;
  texture_->apply();
}

const GlyphAtlas::Entry* GlyphAtlas::find(const Key& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

// The width stays the same because pixels are stored row after row: with it unchanged, an old
// pixel keeps its index in the taller image.
bool GlyphAtlas::grow() {
  const int w = texture_->width();
  const int h = texture_->height();
  if (h >= kMaxSize) return false;
  const std::vector<Color32> old = texture_->getPixels32();
  texture_->reinitialize(w, std::min(h * 2, kMaxSize));
  texture_->fill(kEmpty);
  // Rows run bottom to top, so the old image stays in the bottom rows.
  std::vector<Color32> pixels = texture_->getPixels32();
  std::copy(old.begin(), old.end(), pixels.begin());
  texture_->setPixels32(pixels);
  return true;
}

// Adds one pixel of padding to the right and top so bilinear filtering does not blend neighbours.
// In a 1024 wide atlas with the shelf filled to 1020, a 10 by 12 glyph needs 11 by 13, so it
// starts a new shelf.
bool GlyphAtlas::reserve(int width, int height, int& x, int& y) {
  const int w = width + kPadding;
  const int h = height + kPadding;
  if (w > texture_->width()) return false;
  for (;;) {
    if (shelfX_ + w > texture_->width()) {
      shelfY_ += shelfHeight_;
      shelfX_ = 0;
      shelfHeight_ = 0;
    }
    if (shelfY_ + h <= texture_->height()) break;
    if (!grow()) return false;
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

const GlyphAtlas::Entry* GlyphAtlas::add(const Key& key, int width, int height, int left, int top,
                                         const unsigned char* rows, int pitch) {
  if (const Entry* existing = find(key)) return existing;
  Entry e;
  e.width = std::max(width, 0);
  e.height = std::max(height, 0);
  e.left = left;
  e.top = top;
  if (e.width > 0 && e.height > 0) {
    if (!reserve(e.width, e.height, e.x, e.y)) return nullptr;
    for (int r = 0; r < e.height; ++r) {
      const unsigned char* row = rows + static_cast<std::ptrdiff_t>(r) * pitch;
      // Bitmap rows come top first but texture rows run upwards: for height 12 at y 0, row 0 lands
      // on 11.
      const int ty = e.y + (e.height - 1 - r);
      for (int c = 0; c < e.width; ++c) texture_->setPixel32(e.x + c, ty, Color32{255, 255, 255, row[c]});
    }
    texture_->apply();
  }
  // Empty glyphs are stored too, without taking space. Map nodes do not move, so returned pointers
  // survive later additions.
  return &entries_.emplace(key, e).first->second;
}

Rect GlyphAtlas::uvRect(const Entry& e) const {
  const float w = static_cast<float>(texture_->width());
  const float h = static_cast<float>(texture_->height());
  return Rect(static_cast<float>(e.x) / w, static_cast<float>(e.y) / h, static_cast<float>(e.width) / w,
              static_cast<float>(e.height) / h);
}

}  // namespace eng
