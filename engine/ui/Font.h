#pragma once
// A TrueType/OpenType face read with FreeType. Metrics come from the design units, so they scale
// exactly with the font size and need no rasterising: a size is in canvas units (pixels at scale 1).
// Glyphs are rasterised only when text is drawn, into the font's glyph atlas.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/ui/GlyphAtlas.h"

namespace eng {

class Font {
 public:
  struct Glyph {
    bool present = false;  // the face has it (else the face's "missing glyph" box is used)
    unsigned index = 0;
    // Fractions of the font size.
    float advance = 0;
    float bearingX = 0;
    float bearingY = 0;
    float width = 0;
    float height = 0;
  };

  // Null (logged) when the file cannot be read as a font. Without an atlas the font makes its own.
  static std::shared_ptr<Font> load(const std::filesystem::path& path, std::shared_ptr<GlyphAtlas> atlas = nullptr);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // "DejaVu Sans Bold".
  const std::string& name() const;
  // Above the baseline and below it (both positive), and baseline to baseline, at a font size.
  float ascent(float size) const;
  float descent(float size) const;
  float lineHeight(float size) const;

  const Glyph& glyph(char32_t c) const;
  float advance(char32_t c, float size) const { return glyph(c).advance * size; }
  // The adjustment (usually negative) between two characters at a font size.
  float kerning(char32_t left, char32_t right, float size) const;
  bool hasKerning() const;

  // The glyph at an integer pixel size in the atlas (rasterised on first use); null when it does not
  // fit.
  const GlyphAtlas::Entry* rasterize(char32_t c, int pixelSize);
  const std::shared_ptr<GlyphAtlas>& atlas() const;

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
