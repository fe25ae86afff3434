/*
 * Fills small atlases to check that they grow when full, that glyphs already placed keep their
 * position and pixels, and that a glyph too wide to fit gives null.
 */
#include "engine/ui/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <vector>

using eng::GlyphAtlas;

namespace {

TEST(GlyphAtlasTest, GrowingKeepsPlacedGlyphsAndTheirPixels) {
  GlyphAtlas atlas(64, 32);
  const std::vector<unsigned char> bitmap(20 * 20, 200);
  const auto* first = atlas.add({nullptr, 1, 20}, 20, 20, 1, 18, bitmap.data(), 20);
  ASSERT_NE(first, nullptr);
  // Copied out so that the later comparison does not rely on the entry surviving the adds.
  const int x = first->x;
  const int y = first->y;
  // Eleven glyphs of 400 pixels need 4400, while 64 × 32 holds 2048, so the atlas must grow.
  for (unsigned g = 2; g < 12; ++g) ASSERT_NE(atlas.add({nullptr, g, 20}, 20, 20, 0, 0, bitmap.data(), 20), nullptr);
  EXPECT_GT(atlas.texture()->height(), 32);
  const auto* again = atlas.find({nullptr, 1, 20});
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->x, x);
  EXPECT_EQ(again->y, y);
  EXPECT_EQ(atlas.texture()->getPixel32(x + 5, y + 5).a, 200);
  EXPECT_EQ(atlas.glyphCount(), 11u);
  const eng::Rect uv = atlas.uvRect(*again);
  EXPECT_FLOAT_EQ(uv.width, 20.0f / 64.0f);
}

TEST(GlyphAtlasTest, AGlyphWiderThanTheAtlasIsRefused) {
  GlyphAtlas atlas(16, 16);
  const std::vector<unsigned char> bitmap(40 * 4, 255);
  EXPECT_EQ(atlas.add({nullptr, 7, 99}, 40, 4, 0, 0, bitmap.data(), 40), nullptr);
}

}  // namespace
