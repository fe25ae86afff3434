/*
 * Checks the pixel layout of a texture and its conversion to and from PNG. Pixels are stored from
 * the bottom row up while a decoded PNG starts at the top, so the tests mark opposite corners with
 * different colours to catch a missing or doubled flip.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Png.h"
#include "engine/render/Texture2D.h"

using eng::Color32;
using eng::Texture2D;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 128};

TEST(Texture2DTest, PixelsRunBottomUpRowByRow) {
  Texture2D t(3, 2);
  t.setPixel32(0, 0, kRed);   // bottom left
  t.setPixel32(2, 1, kBlue);  // top right
  const auto& px = t.getPixels32();
  ASSERT_EQ(px.size(), 6u);
  EXPECT_EQ(px[0], kRed);
  // Index is y * width + x, here 1 * 3 + 2 = 5, the last pixel.
  EXPECT_EQ(px[1 * 3 + 2], kBlue);
  EXPECT_EQ(t.getPixel32(5, 7), kBlue) << "reads clamp to the edges";
  // Without a bounds check x = 3 would land on index 3, which is (0, 1). The neighbour read next
  // still has the opaque white of a new texture.
  t.setPixel32(3, 0, kBlue);  // outside: ignored
  EXPECT_EQ(t.getPixel32(2, 0), (Color32{255, 255, 255, 255}));
  // A 3 x 2 texture needs exactly 6 pixels, so 5 are refused.
  EXPECT_FALSE(t.setPixels32(std::vector<Color32>(5)));
}

TEST(Texture2DTest, PngHasTheTopRowFirstAndRoundTrips) {
  Texture2D t(4, 3);
  t.fill(Color32{10, 20, 30, 255});
  t.setPixel32(0, 0, kRed);
  t.setPixel32(3, 2, kBlue);
  const std::optional<std::string> png = t.encodeToPNG();
  ASSERT_TRUE(png);
  const std::optional<eng::png::Image> image = eng::png::decode(*png);
  ASSERT_TRUE(image);
  // In the file, row 0 is the top row: our (3, 2) is its first row's last pixel.
  const std::uint8_t* topRight = image->rgba.data() + 3 * 4;
  EXPECT_EQ((Color32{topRight[0], topRight[1], topRight[2], topRight[3]}), kBlue);
  // Skips two rows of 4 pixels at 4 bytes each, 32 bytes, to reach the start of the bottom row.
  const std::uint8_t* bottomLeft = image->rgba.data() + (2 * 4) * 4;
  EXPECT_EQ((Color32{bottomLeft[0], bottomLeft[1], bottomLeft[2], bottomLeft[3]}), kRed);

  // Starts at another size, so a successful load must also resize the texture.
  Texture2D back(2, 2);
  const auto version = back.version();
  ASSERT_TRUE(back.loadImage(*png));
  EXPECT_EQ(back.width(), 4);
  EXPECT_EQ(back.height(), 3);
  EXPECT_EQ(back.getPixels32(), t.getPixels32());
  EXPECT_GT(back.version(), version);
}

TEST(Texture2DTest, BadImageDataLeavesTheTextureAlone) {
  eng::log::Capture capture;
  Texture2D t(2, 2);
  t.setName("texturaCustom");
  EXPECT_FALSE(t.loadImage("not a png"));
  EXPECT_EQ(t.width(), 2);
  EXPECT_EQ(t.name(), "texturaCustom");
  // A default-constructed texture yields no PNG, reported as an empty optional.
  EXPECT_FALSE(Texture2D().encodeToPNG());
}

}  // namespace
