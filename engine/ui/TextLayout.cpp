#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace eng {

namespace {

bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0'; }

struct Measured {
  RichText::Char ch;
  int charIndex;
  float advance;  // kerning with the previous character included
};

struct PendingLine {
  std::vector<Measured> chars;
};

const Font* fontFor(const RichText::Style& s, const Font* regular, const Font* bold) {
  return s.bold && bold ? bold : regular;
}

}  // namespace

TextLayout TextLayout::build(const RichText::Parsed& text, const Font* regular, const Font* bold,
                             const TextLayoutSettings& settings) {
  TextLayout out;
  if (!regular) return out;
  const float maxWidth = settings.rect.width;
  const float baseSize = text.chars.empty() ? 0 : text.chars.front().style.size;

  // 1. Measure, with kerning between neighbours of one font and size.
  std::vector<Measured> measured;
  measured.reserve(text.chars.size());
  for (std::size_t i = 0; i < text.chars.size(); ++i) {
    const RichText::Char& c = text.chars[i];
    const Font* f = fontFor(c.style, regular, bold);
    float advance = (c.code == U'\n') ? 0 : f->advance(c.code, c.style.size);
    if (c.code == U'\t') advance = f->advance(U' ', c.style.size) * 4;
    if (i > 0 && c.code != U'\n') {
      const RichText::Char& p = text.chars[i - 1];
      if (p.code != U'\n' && p.style.size == c.style.size && fontFor(p.style, regular, bold) == f)
        advance += f->kerning(p.code, c.code, c.style.size);
    }
    measured.push_back(Measured{c, static_cast<int>(i), advance});
  }

  // 2. Break into lines.
  std::vector<PendingLine> pending(1);
  auto lineWidth = [](const PendingLine& l) {
    float w = 0;
    float blanks = 0;
    for (const Measured& m : l.chars) {
      if (isBlank(m.ch.code)) {
        blanks += m.advance;
      } else {
        w += blanks + m.advance;
        blanks = 0;
      }
    }
    return w;
  };
  std::size_t i = 0;
  while (i < measured.size()) {
    if (measured[i].ch.code == U'\n') {
      pending.emplace_back();
      ++i;
      continue;
    }
    // A run of blanks or a word.
    std::size_t end = i;
    const bool blankRun = isBlank(measured[i].ch.code);
    while (end < measured.size() && measured[end].ch.code != U'\n' && isBlank(measured[end].ch.code) == blankRun) ++end;
    PendingLine* line = &pending.back();
    if (blankRun || !settings.wrap) {
      line->chars.insert(line->chars.end(), measured.begin() + static_cast<std::ptrdiff_t>(i),
                         measured.begin() + static_cast<std::ptrdiff_t>(end));
      i = end;
      continue;
    }
    float wordWidth = 0;
    for (std::size_t k = i; k < end; ++k) wordWidth += measured[k].advance;
    const float used = lineWidth(*line);
    float blanksAtEnd = 0;
    for (auto it = line->chars.rbegin(); it != line->chars.rend() && isBlank(it->ch.code); ++it) blanksAtEnd += it->advance;
    const bool hasContent = used > 0;
    if (hasContent && used + blanksAtEnd + wordWidth > maxWidth + 1e-3f) {
      while (!line->chars.empty() && isBlank(line->chars.back().ch.code)) line->chars.pop_back();
      pending.emplace_back();
      line = &pending.back();
    }
    if (wordWidth > maxWidth + 1e-3f) {
      // Longer than a line: break between characters.
      for (std::size_t k = i; k < end; ++k) {
        const float w = lineWidth(*line);
        if (w > 0 && w + measured[k].advance > maxWidth + 1e-3f) {
          pending.emplace_back();
          line = &pending.back();
        }
        line->chars.push_back(measured[k]);
      }
    } else {
      line->chars.insert(line->chars.end(), measured.begin() + static_cast<std::ptrdiff_t>(i),
                         measured.begin() + static_cast<std::ptrdiff_t>(end));
    }
    i = end;
  }
  // A wrapped line does not start with the blanks that separated it from the previous one.
  if (settings.wrap)
    for (std::size_t l = 1; l < pending.size(); ++l) {
      auto& chars = pending[l].chars;
      auto first = std::find_if(chars.begin(), chars.end(), [](const Measured& m) { return !isBlank(m.ch.code); });
      const bool startsParagraph = !chars.empty() && chars.front().charIndex > 0 &&
                                   text.chars[static_cast<std::size_t>(chars.front().charIndex - 1)].code == U'\n';
      if (!startsParagraph) chars.erase(chars.begin(), first);
    }

  // 3. Line metrics; keep what fits.
  struct Metrics {
    float ascent, descent, height, width;
  };
  std::vector<Metrics> metrics;
  for (const PendingLine& l : pending) {
    float size = baseSize;
    bool any = false;
    for (const Measured& m : l.chars) {
      size = any ? std::max(size, m.ch.style.size) : m.ch.style.size;
      any = true;
    }
    metrics.push_back(Metrics{regular->ascent(size), regular->descent(size),
                              regular->lineHeight(size) * settings.lineSpacing, lineWidth(l)});
  }
  std::size_t keep = pending.size();
  if (settings.truncate) {
    float total = 0;
    keep = 0;
    for (const Metrics& m : metrics) {
      if (total + m.height > settings.rect.height + 0.5f) break;
      total += m.height;
      ++keep;
    }
  }
  float total = 0;
  for (std::size_t l = 0; l < keep; ++l) total += metrics[l].height;
  out.height = total;

  const float fromTop = fractionFromTop(settings.alignment);
  const float across = horizontalFraction(settings.alignment);
  float top = settings.rect.yMax() - (settings.rect.height - total) * fromTop;

  // 4. Place glyphs and collect link boxes.
  for (std::size_t l = 0; l < keep; ++l) {
    const Metrics& m = metrics[l];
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
    for (const Measured& c : pending[l].chars) {
      Glyph g;
      g.code = c.ch.code;
      g.charIndex = c.charIndex;
      g.origin = Vector2(pen, line.baseline);
      g.advance = c.advance;
      g.style = c.ch.style;
      g.line = static_cast<int>(l);
      out.glyphs.push_back(g);
      pen += c.advance;
    }
    line.glyphCount = static_cast<int>(out.glyphs.size()) - line.firstGlyph;
    out.width = std::max(out.width, m.width);
    out.lines.push_back(line);
    top -= m.height;
  }

  out.links.resize(text.linkIds.size());
  for (std::size_t k = 0; k < text.linkIds.size(); ++k) out.links[k].id = text.linkIds[k];
  for (const Line& line : out.lines) {
    int open = -1;
    Rect box;
    auto flush = [&] {
      if (open >= 0 && box.width > 0) out.links[static_cast<std::size_t>(open)].boxes.push_back(box);
      open = -1;
    };
    for (int g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
      const Glyph& glyph = out.glyphs[static_cast<std::size_t>(g)];
      const int link = glyph.style.link;
      if (link != open) {
        flush();
        if (link >= 0) {
          open = link;
          box = Rect(glyph.origin.x, line.baseline - line.descent, 0, line.ascent + line.descent);
        }
      }
      if (open >= 0) box.width = glyph.origin.x + glyph.advance - box.x;
    }
    flush();
  }
  return out;
}

int TextLayout::linkAt(Vector2 point) const {
  for (std::size_t k = 0; k < links.size(); ++k)
    for (const Rect& r : links[k].boxes)
      if (r.contains(point)) return static_cast<int>(k);
  return -1;
}

}  // namespace eng
