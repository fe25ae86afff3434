#pragma once
// Lines and glyph positions of styled text in a rectangle.
//
// Paragraphs break at '\n'. With wrapping, words move to the next line when they would pass the
// right edge, and a word longer than a whole line breaks between characters; blanks at the end of a
// line do not count toward its width. Each line is as tall as the font's line height at its largest
// character size times the line spacing; its baseline lies one ascent below its top. Lines are aligned
// inside the rectangle by the anchor; with vertical truncation only the lines that fit entirely are
// kept. Positions are in the rectangle's own space (the same space as RectTransform::rect()).

#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class Font;

struct TextLayoutSettings {
  Rect rect;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool truncate = true;  // drop the lines below the first that do not fit the height
  float lineSpacing = 1;
};

class TextLayout {
 public:
  struct Glyph {
    char32_t code = 0;
    int charIndex = 0;  // in the visible text
    Vector2 origin;     // the pen at the baseline
    float advance = 0;
    RichText::Style style;
    int line = 0;
  };
  struct Line {
    int firstGlyph = 0;
    int glyphCount = 0;
    float x = 0;         // left end
    float width = 0;     // trailing blanks excluded
    float top = 0;
    float height = 0;
    float baseline = 0;
    float ascent = 0;
    float descent = 0;
  };
  struct Link {
    std::string id;
    std::vector<Rect> boxes;  // one per line the link runs over
  };

  std::vector<Glyph> glyphs;
  std::vector<Line> lines;
  std::vector<Link> links;
  float width = 0;   // widest line
  float height = 0;  // the lines kept, top to bottom

  // `bold` may be null (bold text then uses `regular`); with no regular font nothing is laid out.
  static TextLayout build(const RichText::Parsed& text, const Font* regular, const Font* bold,
                          const TextLayoutSettings& settings);

  // The link with a box containing the point (rectangle space); -1 when none.
  int linkAt(Vector2 point) const;

 private:
  void collectLinks(const std::vector<std::string>& ids);
};

}  // namespace eng
