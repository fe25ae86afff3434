/*
 * Decodes the text to code points, gives each a letter category, then copies the original bytes
 * with blanks put in where neighbouring categories mark a boundary. Because the copying uses byte
 * offsets rather than re-encoding, malformed input comes out unchanged apart from those blanks.
 */
#include "game/shell/SplitOnCaps.h"

#include <vector>

namespace {

enum class Category { Upper, Lower, Digit, Other };

struct CodePoint {
  char32_t value;
  std::size_t begin;  // byte offset in the text
};

// Decodes UTF-8; a malformed byte stands for itself (category Other).
std::vector<CodePoint> decode(std::string_view s) {
  std::vector<CodePoint> out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or an
    // impossible lead.
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    char32_t cp = 0xFFFD;
    if (len == 0 || i + len > s.size()) {
      len = 1;
    } else if (len == 1) {
      cp = c;
    } else {
      // Drops the length marker from the lead byte: the mask is 0x1F for 2 bytes, 0x0F for 3 and
      // 0x07 for 4.
      cp = c & (0x7F >> len);
      bool ok = true;
      for (std::size_t k = 1; k < len; ++k) {
        const unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) ok = false;
        cp = (cp << 6) | (cc & 0x3F);
      }
      if (!ok) {
        // Advancing by one byte only lets decoding resume at the very next byte and pick up a
        // valid character there.
        len = 1;
        cp = 0xFFFD;
      }
    }
    out.push_back({cp, i});
    i += len;
  }
  return out;
}

Category categorize(char32_t c) {
  if (c >= '0' && c <= '9') return Category::Digit;
  if (c >= 'A' && c <= 'Z') return Category::Upper;
  if (c >= 'a' && c <= 'z') return Category::Lower;
  if (c < 0x80) return Category::Other;
  if (c == 0xB5 || c == 0xDF) return Category::Lower;
  // 0xD7 and 0xF7 are the multiplication and division signs, not letters.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return Category::Upper;
  if (c >= 0xDF && c <= 0xFF && c != 0xF7) return Category::Lower;
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A pairs upper/lower case, with a few runs shifted by one.
    if (c == 0x138 || c == 0x149 || c == 0x17F) return Category::Lower;
    // Outside the shifted runs the even code is the upper-case one (0x100 upper, 0x101 lower);
    // inside them it is the odd one (0x141 upper, 0x142 lower).
    const bool shifted = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool even = (c % 2) == 0;
    return (shifted ? !even : even) ? Category::Upper : Category::Lower;
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return Category::Upper;  // Greek
  if (c >= 0x3AC && c <= 0x3CE) return Category::Lower;
  if (c >= 0x400 && c <= 0x42F) return Category::Upper;  // Cyrillic
  if (c >= 0x430 && c <= 0x45F) return Category::Lower;
  if (c >= 0x660 && c <= 0x669) return Category::Digit;  // Arabic-Indic digits
  if (c >= 0xFF10 && c <= 0xFF19) return Category::Digit;  // full-width digits
  return Category::Other;
}

}  // namespace

std::string splitOnCaps(std::string_view text) {
  const std::vector<CodePoint> cps = decode(text);
  std::vector<Category> cat;
  cat.reserve(cps.size());
  for (const CodePoint& cp : cps) cat.push_back(categorize(cp.value));
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (std::size_t i = 0; i < cps.size(); ++i) {
    if (i > 0) {
      const Category prev = cat[i - 1], here = cat[i];
      const bool lowerOrDigitThenUpper = (prev == Category::Lower || prev == Category::Digit) && here == Category::Upper;
      // In "HTTPServer2Go" the S has P before it and e after it, so the blank goes before S and
      // the run HTTP stays whole: "HTTP Server2 Go".
      const bool upperThenUpperLower = prev == Category::Upper && here == Category::Upper && i + 1 < cps.size() &&
                                       cat[i + 1] == Category::Lower;
      if (lowerOrDigitThenUpper || upperThenUpperLower) out += ' ';
    }
    const std::size_t end = i + 1 < cps.size() ? cps[i + 1].begin : text.size();
    out.append(text.substr(cps[i].begin, end - cps[i].begin));
  }
  return out;
}
