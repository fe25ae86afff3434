#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "tests/engine/ui/UiFixture.h"

using eng::Rect;
using eng::Text;
using eng::TextAnchor;

namespace {

class TextTest : public balsa::test::UiFixture {
 protected:
  Text& label(const Rect& r, const std::string& s, float size = 20) {
    eng::Canvas& canvas = makeCanvas();
    Text& t = box(canvas.rectTransform(), "Label", r).gameObject().addComponent<Text>();
    t.setFontSize(size);
    t.setText(s);
    return t;
  }
};

TEST_F(TextTest, WrappingKeepsEveryLineInsideTheWidth) {
  Text& t = label(Rect(0, 0, 200, 500), "The quick brown fox jumps over the lazy dog again and again");
  const auto& l = t.layout();
  ASSERT_GT(l.lines.size(), 2u);
  for (const auto& line : l.lines) EXPECT_LE(line.width, 200 + 1e-3f);
  // Greedy: the first word of each next line would not have fitted on the line before.
  const auto font = t.font();
  for (std::size_t i = 0; i + 1 < l.lines.size(); ++i) {
    const auto& next = l.lines[i + 1];
    float word = 0;
    for (int g = next.firstGlyph; g < next.firstGlyph + next.glyphCount && l.glyphs[g].code != U' '; ++g)
      word += l.glyphs[g].advance;
    EXPECT_GT(l.lines[i].width + font->advance(U' ', 20) + word, 200) << "line " << i;
  }
  EXPECT_NEAR(t.preferredHeight(), static_cast<float>(l.lines.size()) * font->lineHeight(20), 1e-3f);
  // Without wrapping it is one line as wide as the preferred width.
  t.setHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
  EXPECT_EQ(t.layout().lines.size(), 1u);
  EXPECT_NEAR(t.layout().width, t.preferredWidth(), 1e-3f);
  EXPECT_GT(t.preferredWidth(), 200);
}

TEST_F(TextTest, ExplicitBreaksAndLongWords) {
  Text& t = label(Rect(0, 0, 100, 500), "a\nSupercalifragilisticexpialidocious\n\nb");
  const auto& l = t.layout();
  // "a", the long word broken over several lines, an empty line, "b".
  ASSERT_GE(l.lines.size(), 5u);
  EXPECT_EQ(l.lines.front().glyphCount, 1);
  for (const auto& line : l.lines) EXPECT_LE(line.width, 100 + 1e-3f);
  EXPECT_EQ(l.lines[l.lines.size() - 2].glyphCount, 0);
  EXPECT_EQ(t.visibleText(), "a\nSupercalifragilisticexpialidocious\n\nb");
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRectangle) {
  Text& t = label(Rect(0, 0, 400, 300), "Hi");
  const float w = t.preferredWidth();
  const float lineHeight = t.font()->lineHeight(20);
  struct Case {
    TextAnchor anchor;
    float x;
    float top;
  };
  // In the label's own space (pivot at its bottom-left corner): x from 0 to 400, y from 0 to 300.
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 300},
                        {TextAnchor::MiddleCenter, 200 - w / 2, 150 + lineHeight / 2},
                        {TextAnchor::LowerRight, 400 - w, lineHeight}};
  for (const Case& c : cases) {
    t.setAlignment(c.anchor);
    ASSERT_EQ(t.layout().lines.size(), 1u);
    EXPECT_NEAR(t.layout().lines[0].x, c.x, 1e-3f);
    EXPECT_NEAR(t.layout().lines[0].top, c.top, 1e-3f);
  }
}

TEST_F(TextTest, TruncationDropsLinesThatDoNotFit) {
  Text& t = label(Rect(0, 0, 400, 50), "one\ntwo\nthree");  // about two lines of 23.3 fit
  EXPECT_EQ(t.layout().lines.size(), 2u);
  t.setVerticalOverflow(Text::VerticalWrapMode::Overflow);
  EXPECT_EQ(t.layout().lines.size(), 3u);
}

// A glyph as tall as its box (the minimap's 30-point marker in a 30-pixel box, a 44-point caption in
// a 50-pixel one) is drawn, centred, overflowing a little; the lines after it still need room.
TEST_F(TextTest, TruncationKeepsTheFirstLineOfABoxShorterThanItsLineHeight) {
  struct Case {
    float boxHeight;
    float size;
    const char* text;
    std::size_t lines;
  };
  const Case cases[] = {{30, 30, "\u25B2", 1}, {50, 44, "PLAY", 1}, {10, 30, "A\nB", 1}, {30, 30, "A\nB\nC", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Text& t = label(Rect(0, 0, 200, c.boxHeight), c.text, c.size);
    t.setAlignment(TextAnchor::MiddleCenter);
    ASSERT_EQ(t.layout().lines.size(), c.lines);
    EXPECT_GT(t.layout().lines[0].glyphCount, 0);
    const auto& line = t.layout().lines[0];
    EXPECT_NEAR(line.top - line.height / 2, c.boxHeight / 2, 1e-3f) << "centred on the box";
    EXPECT_FALSE(t.buildDrawItem().mesh.vertices.empty());
  }
}

TEST_F(TextTest, RichTextColourSpansAndSizesReachTheGlyphs) {
  Text& t = label(Rect(0, 0, 800, 200), "Go <color=#00ff00>green</color> <size=40>big</size>");
  const auto& l = t.layout();
  ASSERT_EQ(t.visibleText(), "Go green big");
  ASSERT_EQ(l.glyphs.size(), 12u);
  EXPECT_FALSE(l.glyphs[0].style.hasColor);
  for (int i = 3; i < 8; ++i) {
    EXPECT_TRUE(l.glyphs[i].style.hasColor);
    EXPECT_EQ(l.glyphs[i].style.color, eng::Color::green());
  }
  EXPECT_FLOAT_EQ(l.glyphs[10].style.size, 40);
  // The big characters set the line's height.
  EXPECT_NEAR(l.lines[0].height, t.font()->lineHeight(40), 1e-3f);

  // Drawn, the green span is green (times the label colour's tint, which is white).
  t.setColor(eng::Color::white());
  eng::UIDrawItem item = t.buildDrawItem();
  ASSERT_FALSE(item.mesh.vertices.empty());
  EXPECT_EQ(item.texture, t.font()->atlas()->texture());
  int green = 0;
  for (const auto& v : item.mesh.vertices) green += v.color == eng::Color::green() ? 1 : 0;
  EXPECT_EQ(green, 5 * 4);
}

TEST_F(TextTest, LinksAreFoundUnderTheirCharacters) {
  Text& t = label(Rect(100, 100, 600, 100), "Read the <link=\"privacy\">privacy policy</link> first");
  const auto& l = t.layout();
  ASSERT_EQ(l.links.size(), 1u);
  ASSERT_EQ(l.links[0].boxes.size(), 1u);
  const Rect box = l.links[0].boxes[0];
  // Screen point of the middle of the link: label local space plus the label's corner (100, 100).
  const eng::Vector2 inside(box.center().x + 100, box.center().y + 100);
  EXPECT_EQ(t.linkIdAt(inside), std::optional<std::string>("privacy"));
  const float readX = l.glyphs[1].origin.x + 100;  // 'e' of "Read"
  EXPECT_EQ(t.findIntersectingLink({readX, inside.y}), -1);
  EXPECT_FALSE(t.linkIdAt({inside.x, inside.y + 200}).has_value());
  // The box spans exactly the linked characters.
  EXPECT_NEAR(box.x, l.glyphs[9].origin.x, 1e-3f);
  EXPECT_NEAR(box.xMax(), l.glyphs[22].origin.x + l.glyphs[22].advance, 1e-3f);
}

TEST_F(TextTest, BoldIsWiderAndItalicLeansRight) {
  Text& t = label(Rect(0, 0, 800, 100), "Wide");
  const float regular = t.preferredWidth();
  t.setText("<b>Wide</b>");
  EXPECT_GT(t.preferredWidth(), regular);
  t.setText("<i>l</i>");
  eng::UIDrawItem item = t.buildDrawItem();
  ASSERT_EQ(item.mesh.vertices.size(), 4u);
  // Top vertices sit further right than the bottom ones.
  EXPECT_GT(item.mesh.vertices[1].position.x, item.mesh.vertices[0].position.x + 0.5f);
}

TEST_F(TextTest, EmptyTextMeasuresNothingAndDrawsNothing) {
  Text& t = label(Rect(0, 0, 100, 100), "");
  EXPECT_FLOAT_EQ(t.preferredWidth(), 0);
  EXPECT_TRUE(t.buildDrawItem().mesh.vertices.empty());
}

}  // namespace
