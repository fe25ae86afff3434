#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace eng {

namespace {

bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0'; }

struct Measured {
  RichText::Char ch;
  // Index into the parsed characters; it survives breaking, so a line can look up what stood
  // before it.
  int charIndex;
  float advance;  // kerning with the previous character included
};

using PendingLine = std::vector<Measured>;

struct LineMetrics {
  float ascent;
  float descent;
  float height;
  float width;
};

const Font* fontFor(const RichText::Style& s, const Font* regular, const Font* bold) {
  return s.bold && bold ? bold : regular;
}

// Advances with kerning between neighbours of one font and size; a tab is four blanks.
std::vector<Measured> measure(const RichText::Parsed& text, const Font* regular, const Font* bold) {
  std::vector<Measured> out;
  out.reserve(text.chars.size());
  for (std::size_t i = 0; i < text.chars.size(); ++i) {
    const RichText::Char& c = text.chars[i];
    const Font* f = fontFor(c.style, regular, bold);
    // A line break gets a zero-width entry so that out[i] stays in step with text.chars[i].
    float advance = c.code == U'\n' ? 0 : f->advance(c.code, c.style.size);
    if (c.code == U'\t') advance = f->advance(U' ', c.style.size) * 4;
    if (i > 0 && c.code != U'\n') {
      const RichText::Char& p = text.chars[i - 1];
      if (p.code != U'\n' && p.style.size == c.style.size && fontFor(p.style, regular, bold) == f)
        advance += f->kerning(p.code, c.code, c.style.size);
    }
    out.push_back(Measured{c, static_cast<int>(i), advance});
  }
  return out;
}

// Trailing blanks do not count.
float widthOf(const PendingLine& line) {
  float w = 0;
  float blanks = 0;
  for (const Measured& m : line) {
    if (isBlank(m.ch.code)) {
      // Held back until a visible character follows: letters of 5 and blanks of 3 make "a b " 13
      // wide, not 16.
      blanks += m.advance;
    } else {
      w += blanks + m.advance;
      blanks = 0;
    }
  }
  return w;
}

float trailingBlanks(const PendingLine& line) {
  float w = 0;
  for (auto it = line.rbegin(); it != line.rend() && isBlank(it->ch.code); ++it) w += it->advance;
  return w;
}

// Places the word [begin, end) at the end of the lines, starting a new line when it does not fit and
// breaking it between characters when it is longer than a whole line.
void placeWord(std::vector<PendingLine>& lines, std::vector<Measured>::const_iterator begin,
               std::vector<Measured>::const_iterator end, float maxWidth) {
  // Absorbs rounding, so text in a box of exactly its own width does not wrap.
  const float tolerance = 1e-3f;
  float wordWidth = 0;
  for (auto it = begin; it != end; ++it) wordWidth += it->advance;
  const float used = widthOf(lines.back());
  // With a limit of 100, 60 used, a blank of 5 and a word of 40 come to 105, so the word moves
  // down. A line with no visible text is kept, which avoids leaving an empty one above a long
  // word.
  if (used > 0 && used + trailingBlanks(lines.back()) + wordWidth > maxWidth + tolerance) {
    while (!lines.back().empty() && isBlank(lines.back().back().ch.code)) lines.back().pop_back();
    lines.emplace_back();
  }
  if (wordWidth <= maxWidth + tolerance) {
    lines.back().insert(lines.back().end(), begin, end);
    return;
  }
  for (auto it = begin; it != end; ++it) {
    const float w = widthOf(lines.back());
    // The w > 0 test lets a line take its first character even when the limit is zero, so the loop
    // never opens a line in vain. With a limit of 10 and letters of 4, two go on a line.
    if (w > 0 && w + it->advance > maxWidth + tolerance) lines.emplace_back();
    lines.back().push_back(*it);
  }
}

std::vector<PendingLine> breakLines(const std::vector<Measured>& measured, const RichText::Parsed& text,
                                    const TextLayoutSettings& settings) {
  // One line exists from the start, so empty text yields one empty line, and a final line break
  // adds an empty one at the end.
  std::vector<PendingLine> lines(1);
  std::size_t i = 0;
  while (i < measured.size()) {
    if (measured[i].ch.code == U'\n') {
      lines.emplace_back();
      ++i;
      continue;
    }
    // A run of blanks or a word.
    const bool blankRun = isBlank(measured[i].ch.code);
    std::size_t end = i;
    while (end < measured.size() && measured[end].ch.code != U'\n' && isBlank(measured[end].ch.code) == blankRun) ++end;
    const auto first = measured.begin() + static_cast<std::ptrdiff_t>(i);
    const auto last = measured.begin() + static_cast<std::ptrdiff_t>(end);
    if (blankRun || !settings.wrap)
      lines.back().insert(lines.back().end(), first, last);
    else
      placeWord(lines, first, last, settings.rect.width);
    i = end;
  }
  if (!settings.wrap) return lines;
  // A wrapped line does not start with the blanks that separated it from the line before.
  for (std::size_t l = 1; l < lines.size(); ++l) {
    PendingLine& chars = lines[l];
    if (chars.empty()) continue;
    const int before = chars.front().charIndex - 1;
    // A line opened by a line break keeps its indentation.
    if (before >= 0 && text.chars[static_cast<std::size_t>(before)].code == U'\n') continue;
    chars.erase(chars.begin(),
                std::find_if(chars.begin(), chars.end(), [](const Measured& m) { return !isBlank(m.ch.code); }));
  }
  return lines;
}

// Each line is as tall as its largest character; an empty line takes the text's first size.
std::vector<LineMetrics> measureLines(const std::vector<PendingLine>& lines, const Font& font, float baseSize,
                                      float lineSpacing) {
  std::vector<LineMetrics> out;
  out.reserve(lines.size());
  for (const PendingLine& line : lines) {
    float size = line.empty() ? baseSize : 0;
    for (const Measured& m : line) size = std::max(size, m.ch.style.size);
    // The regular font sets the measures even for bold text. Line spacing scales the height but
    // not the ascent, so extra room falls below the text.
    out.push_back(LineMetrics{font.ascent(size), font.descent(size), font.lineHeight(size) * lineSpacing, widthOf(line)});
  }
  return out;
}

// How many lines, from the top, fit entirely into the height. The first line is always kept: a box
// a little shorter than its text's line height (a 30-point glyph in a 30-pixel box) shows that line
// overflowing its box, as it would with no truncation, instead of showing nothing at all.
std::size_t linesThatFit(const std::vector<LineMetrics>& metrics, float height) {
  float total = 0;
  std::size_t keep = 0;
  for (const LineMetrics& m : metrics) {
    if (keep > 0 && total + m.height > height + 0.5f) break;
    total += m.height;
    ++keep;
  }
  return keep;
}

}  // namespace

TextLayout TextLayout::build(const RichText::Parsed& text, const Font* regular, const Font* bold,
                             const TextLayoutSettings& settings) {
  TextLayout out;
  if (!regular) return out;
  const float baseSize = text.chars.empty() ? 0 : text.chars.front().style.size;
  const std::vector<PendingLine> pending = breakLines(measure(text, regular, bold), text, settings);
  const std::vector<LineMetrics> metrics = measureLines(pending, *regular, baseSize, settings.lineSpacing);
  const std::size_t keep = settings.truncate ? linesThatFit(metrics, settings.rect.height) : pending.size();
  for (std::size_t l = 0; l < keep; ++l) out.height += metrics[l].height;

  const float across = horizontalFraction(settings.alignment);
  float top = settings.rect.yMax() - (settings.rect.height - out.height) * fractionFromTop(settings.alignment);
  for (std::size_t l = 0; l < keep; ++l) {
    const LineMetrics& m = metrics[l];
    Line line;
    line.firstGlyph = static_cast<int>(out.glyphs.size());
    line.width = m.width;
    line.x = settings.rect.xMin() + (settings.rect.width - m.width) * across;
    line.top = top;
    line.height = m.height;
    line.ascent = m.ascent;
    line.descent = m.descent;
    line.baseline = top - m.ascent;
    float pen = line.x;
    for (const Measured& c : pending[l]) {
      out.glyphs.push_back(Glyph{c.ch.code, c.charIndex, Vector2(pen, line.baseline), c.advance, c.ch.style,
                                 static_cast<int>(l)});
      pen += c.advance;
    }
    line.glyphCount = static_cast<int>(out.glyphs.size()) - line.firstGlyph;
    out.width = std::max(out.width, m.width);
    out.lines.push_back(line);
    top -= m.height;
  }
  out.collectLinks(text.linkIds);
  return out;
}

void TextLayout::collectLinks(const std::vector<std::string>& ids) {
  // Indices match style.link; a link cut off by truncation keeps its id but has no boxes.
  links.resize(ids.size());
  for (std::size_t k = 0; k < ids.size(); ++k) links[k].id = ids[k];
  // One box per run of a link's glyphs on a line, the line's full height.
  for (const Line& line : lines) {
    int open = -1;
    Rect box;
    auto flush = [&] {
      if (open >= 0 && box.width > 0) links[static_cast<std::size_t>(open)].boxes.push_back(box);
      open = -1;
    };
    for (int g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
      const Glyph& glyph = glyphs[static_cast<std::size_t>(g)];
      // Also true where one link directly meets another, so their boxes stay apart.
      if (glyph.style.link != open) {
        flush();
        if (glyph.style.link >= 0) {
          open = glyph.style.link;
          box = Rect(glyph.origin.x, line.baseline - line.descent, 0, line.ascent + line.descent);
        }
      }
      if (open >= 0) box.width = glyph.origin.x + glyph.advance - box.x;
    }
    // A link still open at the line's end is closed here, so one that wraps gets a box on each
    // line.
    flush();
  }
}

int TextLayout::linkAt(Vector2 point) const {
  for (std::size_t k = 0; k < links.size(); ++k)
    for (const Rect& r : links[k].boxes)
      if (r.contains(point)) return static_cast<int>(k);
  return -1;
}

}  // namespace eng
