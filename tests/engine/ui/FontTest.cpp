/*
 * Loads a font file and checks its metrics, its kerning, the glyphs it rasterises and what happens
 * when the file is missing. Font data is compared through signs, bounds and ratios, with no exact
 * pixel values expected. A failed load gives a null pointer, so the tests that use the font assert
 * it before going on.
 */
#include "engine/ui/Font.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"

using eng::Font;

namespace {

std::shared_ptr<Font> dejaVu() { return Font::load(eng::FontLibrary::kRegularPath); }

TEST(FontTest, MetricsScaleWithTheSize) {
  auto font = dejaVu();
  ASSERT_TRUE(font);
  EXPECT_EQ(font->name(), "DejaVu Sans");
  EXPECT_GT(font->ascent(20), 0);
  EXPECT_GT(font->descent(20), 0);
  // The small allowance absorbs float rounding in the sum of ascent and descent.
  EXPECT_GE(font->lineHeight(20), font->ascent(20) + font->descent(20) - 1e-3f);
  EXPECT_NEAR(font->advance(U'W', 40), 2 * font->advance(U'W', 20), 1e-4f);
  EXPECT_GT(font->advance(U'W', 20), font->advance(U'i', 20));
  EXPECT_TRUE(font->glyph(U'\u00E3').present);  // ã
  EXPECT_FALSE(font->glyph(U'\U0001F6E9').present);
}

TEST(FontTest, KerningPullsPairsTogether) {
  auto font = dejaVu();
  ASSERT_TRUE(font);
  if (!font->hasKerning()) GTEST_SKIP() << "this DejaVu build has no kerning table";
  EXPECT_LT(font->kerning(U'A', U'V', 20), 0);
  EXPECT_NEAR(font->kerning(U'A', U'V', 40), 2 * font->kerning(U'A', U'V', 20), 1e-4f);
}

TEST(FontTest, RasterisingPutsCoverageIntoTheAtlas) {
  auto font = dejaVu();
  ASSERT_TRUE(font);
  const auto* e = font->rasterize(U'H', 32);
  ASSERT_NE(e, nullptr);
  EXPECT_GT(e->width, 10);
  EXPECT_GT(e->top, 15);  // a capital stands well above the baseline
  const auto& tex = *font->atlas()->texture();
  int covered = 0;
  // Counts the pixels above half coverage inside the rectangle that the entry reports, so a wrong
  // position in the atlas would fail too.
  for (int y = e->y; y < e->y + e->height; ++y)
    for (int x = e->x; x < e->x + e->width; ++x) covered += tex.getPixel32(x, y).a > 128 ? 1 : 0;
  EXPECT_GT(covered, e->width * e->height / 4);
  // Getting the same pointer back shows that the second call found the stored glyph and did not
  // add another.
  EXPECT_EQ(font->rasterize(U'H', 32), e);  // once per size
  // A blank still yields an entry, with zero width, so it differs from a null result.
  const auto* space = font->rasterize(U' ', 32);
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->width, 0);
}

TEST(FontTest, AMissingFileIsLogged) {
  eng::log::Capture capture;
  EXPECT_FALSE(Font::load("/nonexistent/font.ttf"));
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "/nonexistent/font.ttf"));
}

}  // namespace
