/*
 * Packs lists of named part sizes into a square texture and checks the rectangles that come back.
 * Regions are in texture fractions from 0 to 1, so the tests convert with the texture size
 * whenever a rule is about pixels. The rule that regions keep a gutter from each other and from
 * the border is shared by the packing tests through one helper.
 */
#include "content/aircraft/AircraftAtlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using content::AircraftAtlas;

void expectApart(const AircraftAtlas& atlas, int paddingPixels) {
  const float px = 1.0f / static_cast<float>(atlas.texturePixels());
  const auto& r = atlas.regions();
  for (std::size_t i = 0; i < r.size(); ++i) {
    const eng::Rect& a = r[i].rect;
    EXPECT_GE(a.xMin(), paddingPixels * px - 1e-6f);
    EXPECT_GE(a.yMin(), paddingPixels * px - 1e-6f);
    EXPECT_LE(a.xMax(), 1.0f - paddingPixels * px + 1e-6f);
    EXPECT_LE(a.yMax(), 1.0f - paddingPixels * px + 1e-6f);
    for (std::size_t j = i + 1; j < r.size(); ++j) {
      // Grown by the gutter, two regions still do not share a texel.
      eng::Rect grown = r[j].rect;
      // The rectangle grows by the gutter less 1e-6 on each side, so regions exactly one gutter
      // apart do not count as overlapping through rounding.
      grown.x -= paddingPixels * px - 1e-6f;
      grown.y -= paddingPixels * px - 1e-6f;
      grown.width += 2 * paddingPixels * px - 2e-6f;
      grown.height += 2 * paddingPixels * px - 2e-6f;
      EXPECT_FALSE(a.overlaps(grown)) << r[i].part << " and " << r[j].part;
    }
  }
}

TEST(AircraftAtlasTest, RegionsArePixelAlignedApartAndProportional) {
  const AircraftAtlas atlas = AircraftAtlas::pack({{"Fuselage", {4.0f, 1.0f}},
                                                   {"WingL", {2.5f, 0.8f}},
                                                   {"WingR", {2.5f, 0.8f}},
                                                   {"Fin", {0.5f, 0.7f}},
                                                   {"Rudder", {0.5f, 0.2f}},
                                                   {"Tiny", {0.001f, 0.001f}}},
                                                  512, 3);
  ASSERT_EQ(atlas.regions().size(), 6u);
  expectApart(atlas, 3);
  for (const auto& r : atlas.regions()) {
    const float x = r.rect.x * 512.0f, w = r.rect.width * 512.0f;
    EXPECT_FLOAT_EQ(x, std::round(x)) << r.part;
    EXPECT_FLOAT_EQ(w, std::round(w)) << r.part;
    // Drawn to the fuselage's scale, Tiny would be under one pixel wide (0.001 / 4 of at most
    // 512), so this holds only if packing enforces a minimum size.
    EXPECT_GE(w, 6.0f) << r.part;
  }
  // One texel covers about the same surface on every part.
  const eng::Rect fuselage = *atlas.region("Fuselage");
  const eng::Rect wing = *atlas.region("WingL");
  // The tolerance leaves room for rounding sides to whole pixels.
  EXPECT_NEAR(fuselage.width / wing.width, 4.0f / 2.5f, 0.05f);
  EXPECT_NEAR(fuselage.height / wing.height, 1.0f / 0.8f, 0.05f);
  // The scale is the largest that fits: the regions fill a good share of the texture.
  float used = 0.0f;
  for (const auto& r : atlas.regions()) used += r.rect.width * r.rect.height;
  EXPECT_GT(used, 0.4f);
  EXPECT_FALSE(atlas.region("Canopy").has_value());
}

TEST(AircraftAtlasTest, ManySmallPartsStillFit) {
  std::vector<AircraftAtlas::Request> requests;
  for (int i = 0; i < 80; ++i) requests.push_back({"Part" + std::to_string(i), {0.1f + 0.01f * i, 0.05f}});
  const AircraftAtlas atlas = AircraftAtlas::pack(requests, 512, 3);
  ASSERT_EQ(atlas.regions().size(), 80u);
  expectApart(atlas, 3);
}

TEST(AircraftAtlasTest, MapsAPartsOwnSquareIntoItsRegion) {
  const eng::Rect r(0.25f, 0.5f, 0.5f, 0.25f);
  EXPECT_EQ(AircraftAtlas::toRegion(r, {0, 0}), eng::Vector2(0.25f, 0.5f));
  EXPECT_EQ(AircraftAtlas::toRegion(r, {1, 1}), eng::Vector2(0.75f, 0.75f));
  EXPECT_TRUE(AircraftAtlas::pack({}, 512).regions().empty());
}

}  // namespace
