/*
 * Wraps one FreeType face and serves two paths from it. Measuring goes through glyph(), which
 * loads unscaled metrics once per character, divides them by the em size and caches them, so
 * callers just multiply by a font size. Drawing goes through rasterize(), which takes the glyph
 * index from that cache, renders at a pixel size and hands the bitmap to the atlas. Both load into
 * the face's single glyph slot, so its contents must be used before the next load.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <unordered_map>

#include "engine/core/Log.h"

namespace eng {

struct Font::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::string name;
  float unitsPerEm = 1000;
  std::shared_ptr<GlyphAtlas> atlas;
  mutable std::unordered_map<char32_t, Glyph> glyphs;
  int rasterSize = 0;

  // FT_Done_FreeType also discards the library's faces, so the face must go first. The null checks
  // cover a load() that stopped part way.
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::load(const std::filesystem::path& path, std::shared_ptr<GlyphAtlas> atlas) {
  auto impl = std::make_unique<Impl>();
  if (FT_Init_FreeType(&impl->library) != 0) {
    log::error("Font: FreeType could not start");
    return nullptr;
  }
  if (FT_New_Face(impl->library, path.c_str(), 0, &impl->face) != 0) {
    log::error("Font: cannot read the font " + path.string());
    return nullptr;
  }
  FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE);
  // Metrics are divided by this value, so a face that reports zero units falls back to 1000.
  impl->unitsPerEm = impl->face->units_per_EM > 0 ? static_cast<float>(impl->face->units_per_EM) : 1000.0f;
  impl->name = impl->face->family_name ? impl->face->family_name : path.stem().string();
  if (impl->face->style_name && std::string(impl->face->style_name) != "Book" &&
      std::string(impl->face->style_name) != "Regular")
    impl->name += std::string(" ") + impl->face->style_name;
  impl->atlas = atlas ? std::move(atlas) : std::make_shared<GlyphAtlas>();
  return std::shared_ptr<Font>(new Font(std::move(impl)));
}

const std::string& Font::name() const { return impl_->name; }
const std::shared_ptr<GlyphAtlas>& Font::atlas() const { return impl_->atlas; }

float Font::ascent(float size) const { return static_cast<float>(impl_->face->ascender) / impl_->unitsPerEm * size; }
// FreeType's descender is normally negative, hence the sign flip: -400 of 2000 units at size 20
// gives 4.
float Font::descent(float size) const { return -static_cast<float>(impl_->face->descender) / impl_->unitsPerEm * size; }
float Font::lineHeight(float size) const { return static_cast<float>(impl_->face->height) / impl_->unitsPerEm * size; }

// A failed load leaves the metrics at zero and is cached too, so it is not tried again. The
// returned reference survives later insertions because unordered_map keeps its elements in place
// when it rehashes.
const Font::Glyph& Font::glyph(char32_t c) const {
  auto it = impl_->glyphs.find(c);
  if (it != impl_->glyphs.end()) return it->second;
  Glyph g;
  g.index = FT_Get_Char_Index(impl_->face, c);
  g.present = g.index != 0;
  if (FT_Load_Glyph(impl_->face, g.index, FT_LOAD_NO_SCALE) == 0) {
    const FT_Glyph_Metrics& m = impl_->face->glyph->metrics;
    const float em = impl_->unitsPerEm;
    g.advance = static_cast<float>(m.horiAdvance) / em;
    g.bearingX = static_cast<float>(m.horiBearingX) / em;
    g.bearingY = static_cast<float>(m.horiBearingY) / em;
    g.width = static_cast<float>(m.width) / em;
    g.height = static_cast<float>(m.height) / em;
  }
  return impl_->glyphs.emplace(c, g).first->second;
}

bool Font::hasKerning() const { return FT_HAS_KERNING(impl_->face); }

float Font::kerning(char32_t left, char32_t right, float size) const {
  if (!hasKerning()) return 0;
  FT_Vector k{0, 0};
  if (FT_Get_Kerning(impl_->face, glyph(left).index, glyph(right).index, FT_KERNING_UNSCALED, &k) != 0) return 0;
  return static_cast<float>(k.x) / impl_->unitsPerEm * size;
}

const GlyphAtlas::Entry* Font::rasterize(char32_t c, int pixelSize) {
  const unsigned index = glyph(c).index;
  // Keyed by glyph index, not character: characters the face lacks share index 0 and so one image
  // per pixel size.
  const GlyphAtlas::Key key{this, index, pixelSize};
  if (const auto* e = impl_->atlas->find(key)) return e;
  if (impl_->rasterSize != pixelSize) {
    if (FT_Set_Pixel_Sizes(impl_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return nullptr;
    impl_->rasterSize = pixelSize;
  }
  if (FT_Load_Glyph(impl_->face, index, FT_LOAD_RENDER) != 0) return nullptr;
  const FT_GlyphSlot slot = impl_->face->glyph;
  const FT_Bitmap& b = slot->bitmap;
  if (b.pixel_mode != FT_PIXEL_MODE_GRAY && b.rows > 0) return nullptr;
  return impl_->atlas->add(key, static_cast<int>(b.width), static_cast<int>(b.rows), slot->bitmap_left, slot->bitmap_top,
                           b.buffer, b.pitch);
}

}  // namespace eng
