#pragma once
// Rich-text markup to styled characters. Tags: <b>…</b>, <i>…</i>, <color=#rrggbb[aa]|name>…</color>
// (quotes allowed), <size=N>…</size> (N canvas units, N% of the base size, or +N / -N from it) and
// <link="id">…</link>. Tags nest; a tag that is not one of these, has a bad value or closes nothing
// stays in the text as written. UTF-8 in; an invalid byte reads as U+FFFD.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace eng {

class RichText {
 public:
  struct Style {
    bool bold = false;
    bool italic = false;
    bool hasColor = false;  // else the label's colour
    Color color;
    float size = 0;  // canvas units
    int link = -1;   // index into linkIds
  };
  struct Char {
    char32_t code;
    Style style;
  };
  struct Parsed {
    std::vector<Char> chars;
    std::vector<std::string> linkIds;
  };

  // With `richText` off every character is literal.
  static Parsed parse(std::string_view text, float baseSize, bool richText = true, bool bold = false,
                      bool italic = false);
  static std::u32string decodeUtf8(std::string_view text);
  static std::string encodeUtf8(std::u32string_view text);
  // The text as it reads, tags removed.
  static std::string visibleText(std::string_view text, bool richText = true);
};

}  // namespace eng
