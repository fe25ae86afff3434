/*
 * Turns marked-up UTF-8 into code points that each carry their complete style. parse() decodes the
 * whole text, walks it once and hands each bracketed body to a local helper that updates counters
 * and stacks; a character that stays in the text then takes a snapshot of that state. Bodies are
 * encoded back to UTF-8 for matching.
 */
#include "engine/ui/RichText.h"

#include <optional>

#include "engine/core/TextFormat.h"

namespace eng {

namespace {

// Strips one pair of quotes when both ends match; a lone or mixed quote stays part of the value.
std::string_view unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

std::optional<float> parseSize(std::string_view v, float base) {
  v = unquote(v);
  if (v.empty()) return std::nullopt;
  if (v.back() == '%') {
    auto p = text::parseFloat(v.substr(0, v.size() - 1));
    if (!p || *p < 0) return std::nullopt;
    return base * *p / 100.0f;
  }
  // The length check leaves a bare unit alone, so front() below is not called on an empty view.
  if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
  // A sign makes the number a step from the base: with base 20, -5 gives 15, while 150% gives 30
  // above.
  const bool relative = v.front() == '+' || v.front() == '-';
  auto n = text::parseFloat(v);
  if (!n) return std::nullopt;
  const float size = relative ? base + *n : *n;
  // Written this way round so that NaN fails too, as does a step that ends below zero.
  if (!(size >= 0)) return std::nullopt;
  return size;
}

// An ASCII view of the tag body, for the tag name; values keep their case.
bool startsWithIgnoreCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && text::equalsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

}  // namespace

std::u32string RichText::decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text costs one byte and one U+FFFD, and its remaining
    // bytes are then judged on their own: E2 82 at the end gives two marks.
    if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 41 = 233.
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Skips just the lead byte, so the byte that broke the sequence is decoded afresh: C3 41 gives
    // U+FFFD and then A.
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string RichText::encodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

RichText::Parsed RichText::parse(std::string_view text, float baseSize, bool richText, bool bold, bool italic) {
  Parsed out;
  const std::u32string chars = decodeUtf8(text);
  Style base;
  base.bold = bold;
  base.italic = italic;
  base.size = baseSize;
  // Each kind of tag has its own counter or stack, so closing tags need not follow nesting order:
  // closing bold leaves an inner italic on. A tag still open at the end simply styles the rest.
  int boldDepth = 0;
  int italicDepth = 0;
  std::vector<Color> colors;
  std::vector<float> sizes;
  std::vector<int> links;

  auto current = [&] {
    Style s = base;
    s.bold = bold || boldDepth > 0;
    s.italic = italic || italicDepth > 0;
    if (!colors.empty()) {
      s.hasColor = true;
      s.color = colors.back();
    }
    if (!sizes.empty()) s.size = sizes.back();
    if (!links.empty()) s.link = links.back();
    return s;
  };

  // Applies a tag body (between '<' and '>'); false when it is not a tag we know.
  auto applyTag = [&](std::string_view tag) -> bool {
    if (text::equalsIgnoreCase(tag, "b")) return ++boldDepth, true;
    if (text::equalsIgnoreCase(tag, "/b")) return boldDepth > 0 ? (--boldDepth, true) : false;
    if (text::equalsIgnoreCase(tag, "i")) return ++italicDepth, true;
    if (text::equalsIgnoreCase(tag, "/i")) return italicDepth > 0 ? (--italicDepth, true) : false;
    if (text::equalsIgnoreCase(tag, "/color")) return !colors.empty() ? (colors.pop_back(), true) : false;
    if (text::equalsIgnoreCase(tag, "/size")) return !sizes.empty() ? (sizes.pop_back(), true) : false;
    if (text::equalsIgnoreCase(tag, "/link")) return !links.empty() ? (links.pop_back(), true) : false;
    if (startsWithIgnoreCase(tag, "color=")) {
      Color c;
      if (!Color::tryParseHtmlString(unquote(tag.substr(6)), c)) return false;
      colors.push_back(c);
      return true;
    }
    if (startsWithIgnoreCase(tag, "size=")) {
      // Percentages and steps go from the base size, not the enclosing one, so 50% inside 50% is
      // still half.
      auto s = parseSize(tag.substr(5), baseSize);
      if (!s) return false;
      sizes.push_back(*s);
      return true;
    }
    if (startsWithIgnoreCase(tag, "link=")) {
      out.linkIds.emplace_back(unquote(tag.substr(5)));
      // Ids are appended and not removed, so an index stays valid after its link closes; the same
      // id used twice gets two entries.
      links.push_back(static_cast<int>(out.linkIds.size()) - 1);
      return true;
    }
    return false;
  };

  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (richText && chars[i] == U'<') {
      const std::size_t close = chars.find(U'>', i + 1);
      if (close != std::u32string::npos) {
        const std::string body = encodeUtf8(std::u32string_view(chars).substr(i + 1, close - i - 1));
        // A rejected body leaves just this bracket as text and scanning goes on at the next
        // character, so a real tag inside the rejected stretch is still found.
        if (applyTag(body)) {
          // Stops on the closing bracket, which the loop's own increment steps over.
          i = close;
          continue;
        }
      }
    }
    out.chars.push_back(Char{chars[i], current()});
  }
  return out;
}

std::string RichText::visibleText(std::string_view text, bool richText) {
  std::u32string visible;
  for (const Char& c : parse(text, 1, richText).chars) visible.push_back(c.code);
  return encodeUtf8(visible);
}

}  // namespace eng
