#include "sdk/painting/PaintDecal.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "tests/sdk/painting/PaintingTestSupport.h"

namespace {

using eng::Color32;
using sdk::painting::PaintDecal;

// A 4×1 picture, left half opaque white, right half transparent, stamped 0.5 × 0.5 world units at
// the board's centre: only the left half of the stamp paints.
TEST(PaintDecalTest, StampsTheTintedPictureTurnedByItsAngle) {
  struct Case {
    float angle;
    int x, y;
    bool painted;
  };
  const Case cases[] = {
      {0, 3, 4, true}, {0, 4, 4, false}, {0, 1, 4, false},  // left of the stamp lies outside it
      {90, 4, 3, true}, {90, 4, 4, false},                  // the left half turned to the bottom
      {180, 4, 4, true}, {180, 3, 4, false},
  };
  for (const Case& c : cases) {
    eng::Engine engine;
    auto& target = balsa::test::paintBoard();
    auto& decal = eng::GameObject::create("Decal").addComponent<PaintDecal>();
    decal.shape = std::make_shared<eng::Texture2D>(4, 1);
    decal.shape->setPixel32(2, 0, {255, 255, 255, 0});
    decal.shape->setPixel32(3, 0, {255, 255, 255, 0});
    decal.color = eng::Color::green();
    decal.scale = {0.5f, 0.5f, 2};
    decal.angle = c.angle;
    ASSERT_TRUE(decal.paintFromRay({0.5f, 0.5f, 0}, {0, 0, 1}));
    const Color32 expected = c.painted ? Color32{0, 255, 0, 255} : Color32{0, 0, 0, 255};
    EXPECT_EQ(target.texture()->getPixel32(c.x, c.y), expected) << "angle " << c.angle << " texel " << c.x;
  }
}

}  // namespace
