/*
 * Checks the parser that turns tagged text into styled characters, and the UTF-8 conversion beside
 * it. RichText::parse takes the text and a base size and gives one entry per visible character, so
 * accepted tags use up no index. Styles nest: a closing tag brings back what was in force before
 * its opening tag.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>

using eng::Color;
using eng::RichText;

namespace {

TEST(RichTextTest, TagsStyleTheCharactersBetweenThem) {
  const auto p = RichText::parse("a<b>b<i>c</i></b><color=#ff000080>d</color><size=30>e</size>f", 10);
  ASSERT_EQ(p.chars.size(), 6u);
  EXPECT_FALSE(p.chars[0].style.bold);
  EXPECT_TRUE(p.chars[1].style.bold);
  EXPECT_TRUE(p.chars[2].style.bold);
  EXPECT_TRUE(p.chars[2].style.italic);
  EXPECT_TRUE(p.chars[3].style.hasColor);
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_EQ(p.chars[3].style.color, Color(1, 0, 0, 128.0f / 255.0f));
  EXPECT_FALSE(p.chars[3].style.bold);
  EXPECT_FLOAT_EQ(p.chars[4].style.size, 30);
  EXPECT_FLOAT_EQ(p.chars[5].style.size, 10);
  EXPECT_FALSE(p.chars[5].style.hasColor);
}

struct SizeCase {
  const char* tag;
  float expected;
};

TEST(RichTextTest, SizesAreAbsoluteRelativeOrPercent) {
  // The base size is 20, so 150% gives 30, +4 gives 24 and -5 gives 15. Quotes and a px suffix are
  // accepted as well.
  const SizeCase cases[] = {{"<size=24>", 24}, {"<size=150%>", 30}, {"<size=+4>", 24}, {"<size=-5>", 15},
                            {"<size=\"12\">", 12}, {"<size=18px>", 18}};
  for (const SizeCase& c : cases) {
    const auto p = RichText::parse(std::string(c.tag) + "x</size>", 20);
    ASSERT_EQ(p.chars.size(), 1u) << c.tag;
    EXPECT_FLOAT_EQ(p.chars[0].style.size, c.expected) << c.tag;
  }
}

TEST(RichTextTest, ColoursByNameAndNestingRestoresTheOuterOne) {
  const auto p = RichText::parse("<color=red>a<color=\"#00ff00\">b</color>c</color>d", 10);
  ASSERT_EQ(p.chars.size(), 4u);
  EXPECT_EQ(p.chars[0].style.color, Color::red());
  EXPECT_EQ(p.chars[1].style.color, Color::green());
  // The inner closing tag returns to the enclosing red, not to the state without a colour.
  EXPECT_EQ(p.chars[2].style.color, Color::red());
  EXPECT_FALSE(p.chars[3].style.hasColor);
}

TEST(RichTextTest, LinksGetIdsInOrder) {
  const auto p = RichText::parse("see <link=\"https://example.org/a\">here</link> or <link=b>there</link>", 10);
  ASSERT_EQ(p.linkIds.size(), 2u);
  EXPECT_EQ(p.linkIds[0], "https://example.org/a");
  EXPECT_EQ(p.linkIds[1], "b");
  // The link value is an index into linkIds, or -1 outside a link. The four characters of "see "
  // come first, so index 4 is the first linked one.
  EXPECT_EQ(p.chars[4].style.link, 0);  // 'h'
  EXPECT_EQ(p.chars[3].style.link, -1);  // the blank before it
  EXPECT_EQ(p.chars.back().style.link, 1);
}

TEST(RichTextTest, UnknownOrBrokenTagsStayInTheText) {
  // A refused opening tag also leaves its closing tag in the text, as the colour shows.
  EXPECT_EQ(RichText::visibleText("<u>x</u> </b> <color=nope>y</color> a < b"), "<u>x</u> </b> <color=nope>y</color> a < b");
  // Passing false turns tag handling off.
  EXPECT_EQ(RichText::visibleText("<b>x</b>", false), "<b>x</b>");
  EXPECT_EQ(RichText::visibleText("<B>Bold</B> and <i>it</i>"), "Bold and it");
}

TEST(RichTextTest, Utf8RoundTripsAndBadBytesBecomeReplacementCharacters) {
  const std::string text = "Avi\xC3\xA3o \xE2\x9C\x88 \xF0\x9F\x9B\xA9";
  EXPECT_EQ(RichText::encodeUtf8(RichText::decodeUtf8(text)), text);
  // Sequences of two, three and four bytes count as one character each.
  EXPECT_EQ(RichText::decodeUtf8(text).size(), 9u);
  // The literal is split because b is a hex digit and would otherwise become part of the escape.
  EXPECT_EQ(RichText::decodeUtf8("a\xFF" "b"), std::u32string(U"a\uFFFDb"));
  // A sequence cut short gives one replacement per byte, not one for the whole.
  EXPECT_EQ(RichText::decodeUtf8("\xE2\x9C"), std::u32string(U"\uFFFD\uFFFD"));
}

}  // namespace
