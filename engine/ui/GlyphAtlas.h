#pragma once
// Rasterised glyphs packed into one RGBA texture for the renderer: white with the glyph's coverage in
// alpha. Glyphs are placed on shelves from the bottom row up; a full atlas doubles its height (up to
// kMaxSize), which keeps every placed glyph where it was (their uv rectangles shrink with the height).
// Fonts sharing an atlas let text mixing regular and bold draw from one texture.

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/Rect.h"
#include "engine/render/Texture2D.h"

namespace eng {

class GlyphAtlas {
 public:
  static constexpr int kMaxSize = 4096;

  struct Entry {
    int x = 0;       // atlas pixels, bottom-left of the glyph's bitmap
    int y = 0;
    int width = 0;   // bitmap pixels (0 for glyphs that draw nothing, like a space)
    int height = 0;
    int left = 0;    // from the pen position to the bitmap's left edge, pixels
    int top = 0;     // from the baseline up to the bitmap's top edge, pixels
  };
  // A glyph of one font at one pixel size.
  using Key = std::tuple<const void*, unsigned, int>;

  explicit GlyphAtlas(int width = 512, int height = 256);

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  const Entry* find(const Key& key) const;
  // Copies an 8-bit coverage bitmap in (rows top to bottom, `pitch` bytes apart). Null when it cannot
  // fit even at the largest size.
  const Entry* add(const Key& key, int width, int height, int left, int top, const unsigned char* rows, int pitch);
  // The entry's rectangle in texture coordinates (0..1, v up).
  Rect uvRect(const Entry& entry) const;
  std::size_t glyphCount() const { return entries_.size(); }

 private:
  bool reserve(int width, int height, int& x, int& y);
  bool grow();

  std::shared_ptr<Texture2D> texture_;
  std::map<Key, Entry> entries_;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
};

}  // namespace eng
