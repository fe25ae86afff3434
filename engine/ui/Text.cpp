/*
 * Turns a string and its style settings into positioned glyphs and then into textured quads.
 * Setters store a value and call changed, which drops two lazy caches: the parsed characters and
 * the layout for the present rectangle. Link lookup and drawing read the cached layout through
 * layout(), while the preferred sizes lay the text out afresh in a rectangle of their own. Glyphs
 * are rasterised in populateMesh, at pixel sizes that follow the canvas scale.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

Text::Text() { setColor(Color(0.1960784f, 0.1960784f, 0.1960784f, 1)); }

// Both caches go in either case; affectsSize only decides whether surrounding layouts are redone.
// Alignment and vertical overflow pass false because preferredWidth and preferredHeight do not
// depend on them.
void Text::changed(bool affectsSize) {
  parsedValid_ = false;
  cacheValid_ = false;
  if (affectsSize) LayoutRebuilder::markDirty(rectTransform());
}

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  changed(true);
}

void Text::setFontSize(float size) {
  size = std::max(size, 0.0f);
  if (size == fontSize_) return;
  fontSize_ = size;
  changed(true);
}

void Text::setFontStyle(FontStyle style) {
  if (style == fontStyle_) return;
  fontStyle_ = style;
  changed(true);
}

void Text::setAlignment(TextAnchor a) {
  alignment_ = a;
  changed(false);
}

void Text::setHorizontalOverflow(HorizontalWrapMode m) {
  horizontalOverflow_ = m;
  changed(true);
}

void Text::setVerticalOverflow(VerticalWrapMode m) {
  verticalOverflow_ = m;
  changed(false);
}

void Text::setLineSpacing(float s) {
  lineSpacing_ = s;
  changed(true);
}

void Text::setSupportRichText(bool v) {
  if (v == richText_) return;
  richText_ = v;
  changed(true);
}

std::shared_ptr<Font> Text::font() const { return font_ ? font_ : FontLibrary::defaultFont(false); }

void Text::setFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  changed(true);
}

std::shared_ptr<Font> Text::boldFont() const {
  if (boldFont_) return boldFont_;
  // With a custom regular font and no bold one, bold text uses that regular font, so the default
  // bold face does not mix in.
  return font_ ? font_ : FontLibrary::defaultFont(true);
}

void Text::setBoldFont(std::shared_ptr<Font> font) {
  boldFont_ = std::move(font);
  changed(true);
}

const RichText::Parsed& Text::parsed() const {
  if (!parsedValid_) {
    const bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    const bool italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    parsed_ = RichText::parse(text_, fontSize_, richText_, bold, italic);
    parsedValid_ = true;
  }
  return parsed_;
}

std::string Text::visibleText() const {
  std::u32string visible;
  for (const RichText::Char& c : parsed().chars) visible.push_back(c.code);
  return RichText::encodeUtf8(visible);
}

TextLayout Text::layoutIn(const Rect& rect, bool wrap, bool truncate) const {
  TextLayoutSettings s;
  s.rect = rect;
  s.alignment = alignment_;
  s.wrap = wrap;
  s.truncate = truncate;
  s.lineSpacing = lineSpacing_;
  const std::shared_ptr<Font> regular = font();
  const std::shared_ptr<Font> bold = boldFont();
  return TextLayout::build(parsed(), regular.get(), bold.get(), s);
}

const TextLayout& Text::layout() const {
  const Rect r = rectTransform().rect();
  // Comparing the rectangle catches a resize even when no notification cleared the flag. The
  // returned reference points into the cache, which the next rebuild overwrites.
  if (!cacheValid_ || r != cachedRect_) {
    cached_ = layoutIn(r, horizontalOverflow_ == HorizontalWrapMode::Wrap, verticalOverflow_ == VerticalWrapMode::Truncate);
    cachedRect_ = r;
    cacheValid_ = true;
  }
  return cached_;
}

// Without wrapping the rectangle's width limits nothing, so an empty one will do.
float Text::preferredWidth() const { return layoutIn(Rect(0, 0, 0, 0), false, false).width; }

float Text::preferredHeight() const {
  const Rect r = rectTransform().rect();
  // Truncation is off, so the zero height drops no lines. With wrapping the result depends on the
  // present width, which must be settled first.
  return layoutIn(Rect(0, 0, r.width, 0), horizontalOverflow_ == HorizontalWrapMode::Wrap, false).height;
}

int Text::findIntersectingLink(Vector2 screenPoint) const {
  Vector2 local;
  if (!RectTransformUtility::screenPointToLocalPointInRectangle(rectTransform(), screenPoint, local)) return -1;
  return layout().linkAt(local);
}

std::optional<std::string> Text::linkIdAt(Vector2 screenPoint) const {
  const int link = findIntersectingLink(screenPoint);
  if (link < 0) return std::nullopt;
  return layout().links[static_cast<std::size_t>(link)].id;
}

std::shared_ptr<Texture> Text::mainTexture() const {
  const std::shared_ptr<Font> f = font();
  if (!f) return nullptr;
  return f->atlas()->texture();
}

void Text::populateMesh(UIMesh& mesh) const {
  const std::shared_ptr<Font> regular = font();
  if (!regular) return;
  std::shared_ptr<Font> bold = boldFont();
  if (!bold || bold->atlas() != regular->atlas()) bold = regular;  // one texture per label
  const Canvas* c = canvas();
  // The floor keeps the divisions below finite when the canvas scale is 0.
  const float scale = std::max(c ? c->scaleFactor() : 1.0f, 0.0001f);
  const TextLayout& l = layout();

  // Rasterise everything first: the atlas may grow meanwhile, which changes earlier uv rectangles.
  struct Placed {
    // Points into the cached layout, which must not be rebuilt before the second loop ends.
    const TextLayout::Glyph* glyph;
    Font* font;
    int pixels;
  };
  std::vector<Placed> placed;
  placed.reserve(l.glyphs.size());
  for (const TextLayout::Glyph& g : l.glyphs) {
    if (g.code == U' ' || g.code == U'\t' || g.code < 0x20) continue;
    Font* f = g.style.bold ? bold.get() : regular.get();
    // Size 14 at scale 1.5 is rasterised at 21 pixels.
    const int pixels = std::max(1, static_cast<int>(std::lround(g.style.size * scale)));
    if (f->rasterize(g.code, pixels)) placed.push_back(Placed{&g, f, pixels});
  }
  const GlyphAtlas& atlas = *regular->atlas();
  for (const Placed& p : placed) {
    const GlyphAtlas::Entry* e = atlas.find(GlyphAtlas::Key{p.font, p.font->glyph(p.glyph->code).index, p.pixels});
    if (!e || e->width == 0 || e->height == 0) continue;
    const TextLayout::Glyph& g = *p.glyph;
    // Atlas measures are pixels, and dividing by scale returns them to canvas units: left 3 at
    // scale 1.5 is 2 units. The entry's top counts up from the baseline to the bitmap's upper
    // edge.
    const float x0 = g.origin.x + static_cast<float>(e->left) / scale;
    const float x1 = x0 + static_cast<float>(e->width) / scale;
    const float y1 = g.origin.y + static_cast<float>(e->top) / scale;
    const float y0 = y1 - static_cast<float>(e->height) / scale;
    const float shear = g.style.italic ? kItalicShear : 0.0f;
    // For italics the baseline stays put: a corner 10 units above it moves right by 2, and one
    // below it moves left.
    auto sx = [&](float x, float y) { return x + (y - g.origin.y) * shear; };
    const Rect uv = atlas.uvRect(*e);
    const Color colour = g.style.hasColor ? g.style.color : color();
    const auto a = mesh.addVertex({sx(x0, y0), y0, 0}, {uv.xMin(), uv.yMin()}, colour);
    const auto b = mesh.addVertex({sx(x0, y1), y1, 0}, {uv.xMin(), uv.yMax()}, colour);
    const auto cc = mesh.addVertex({sx(x1, y1), y1, 0}, {uv.xMax(), uv.yMax()}, colour);
    const auto d = mesh.addVertex({sx(x1, y0), y0, 0}, {uv.xMax(), uv.yMin()}, colour);
    // Both triangles run counter-clockwise with y up and share the diagonal from bottom left to
    // top right.
    mesh.addTriangle(a, cc, b);
    mesh.addTriangle(a, d, cc);
  }
}

}  // namespace eng
