/*
 * Checks the meshes that Image and RawImage build for filled, sliced, aspect-preserving and plain
 * textured drawing. The tests place an element on a fixture canvas, set its properties, and
 * compare the area, vertex positions and texture coordinates of the mesh built from them. Area is
 * used where the shape varies from case to case. Where single vertices are read, the tests rely on
 * their order: index 0 lies at the left of a quad and index 2 at its right.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiFixture.h"

using eng::Image;
using eng::Rect;

namespace {

class ImageTest : public balsa::test::UiFixture {
 protected:
  // Calls makeCanvas each time, so a test calls this once and keeps the reference.
  Image& image(const Rect& r) { return imageBox(makeCanvas().rectTransform(), "Image", r); }
  // Starts from an empty mesh on each call, so the result reflects the properties as they are now.
  static eng::UIMesh mesh(const Image& i) {
    eng::UIMesh m;
    i.populateMesh(m);
    return m;
  }
};

// One row of the fill table. The origin is a plain int because its meaning depends on the method,
// as Origin360 and OriginHorizontal show.
struct FillCase {
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FillCase; failures then show readable values.
void PrintTo(const FillCase& c, std::ostream* os) {
  *os << "method " << static_cast<int>(c.method) << " origin " << c.origin << (c.clockwise ? " cw " : " ccw ")
      << c.amount;
}

class ImageFillTest : public ImageTest, public ::testing::WithParamInterface<FillCase> {};

// On a square, every fill method covers exactly the filled share of the area.
TEST_P(ImageFillTest, TheFilledAreaIsTheFillAmount) {
  const FillCase& c = GetParam();
  Image& i = image(Rect(0, 0, 200, 200));
  i.setType(Image::Type::Filled);
  i.setFillMethod(c.method);
  i.setFillOrigin(c.origin);
  i.setFillClockwise(c.clockwise);
  i.setFillAmount(c.amount);
  EXPECT_NEAR(mesh(i).area(), 200 * 200 * c.amount, 200 * 200 * 1e-4f);
}

using M = Image::FillMethod;
// The partial radial amounts are ones where swept angle and swept area agree on a square. An
// eighth of a turn cuts a triangle of 100 × 100 / 2 = 5000, which is 0.125 of 40000. An amount
// such as 0.1 would break that match. Amounts 0 and 1 cover the empty and the full image.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageFillTest,
    ::testing::Values(FillCase{M::Horizontal, 0, true, 0.3f}, FillCase{M::Horizontal, 1, true, 0.3f},
                      FillCase{M::Vertical, 0, true, 0.75f}, FillCase{M::Radial360, 2, true, 0.25f},
                      FillCase{M::Radial360, 0, false, 0.5f}, FillCase{M::Radial360, 3, true, 0.125f},
                      FillCase{M::Radial360, 1, true, 1}, FillCase{M::Radial180, 0, true, 0.5f},
                      FillCase{M::Radial180, 1, false, 1}, FillCase{M::Radial90, 0, true, 0.5f},
                      FillCase{M::Radial90, 2, false, 1}, FillCase{M::Radial360, 0, true, 0}));

TEST_F(ImageTest, RadialFillFromTheTopClockwiseCoversTheTopRightFirst) {
  Image& i = image(Rect(0, 0, 200, 200));  // local space: pivot at the bottom-left corner
  i.setType(Image::Type::Filled);
  i.setFillMethod(M::Radial360);
  i.setFillOrigin(Image::Origin360::Top);
  // The direction is not set here, so the test also depends on clockwise being the default. A
  // quarter turn from the top centre covers x and y from 100 to 200.
  i.setFillAmount(0.25f);
  for (const auto& v : mesh(i).vertices) {
    EXPECT_GE(v.position.x, 100 - 1e-3f);
    EXPECT_GE(v.position.y, 100 - 1e-3f);
  }
}

TEST_F(ImageTest, HorizontalFillFromTheRightKeepsTheRightEndAndItsUvs) {
  Image& i = image(Rect(0, 0, 100, 20));
  i.setType(Image::Type::Filled);
  i.setFillMethod(M::Horizontal);
  i.setFillOrigin(Image::OriginHorizontal::Right);
  i.setFillAmount(0.4f);
  const auto m = mesh(i);
  ASSERT_EQ(m.vertices.size(), 4u);
  // Filling 0.4 of 100 units from the right starts at 60, and the texture is cut at the same
  // share, not squeezed into the visible part.
  EXPECT_FLOAT_EQ(m.vertices[0].position.x, 60);
  EXPECT_FLOAT_EQ(m.vertices[0].uv.x, 0.6f);
  EXPECT_FLOAT_EQ(m.vertices[2].position.x, 100);
  // Amounts outside 0 to 1 are clamped on the way in, so 3 reads back as 1.
  i.setFillAmount(3);
  EXPECT_FLOAT_EQ(i.fillAmount(), 1);
}

TEST_F(ImageTest, SlicedKeepsTheBorderAtItsSize) {
  auto texture = std::make_shared<eng::Texture2D>(64, 64);
  auto sprite = eng::Sprite::create(texture, "panel");
  sprite->border = eng::Vector4(16, 16, 16, 16);
  Image& i = image(Rect(0, 0, 300, 100));
  i.setSprite(sprite);
  i.setType(Image::Type::Sliced);
  const auto m = mesh(i);
  // Nine slices with four vertices each: neighbouring slices do not share vertices.
  EXPECT_EQ(m.vertices.size(), 9u * 4u);
  EXPECT_NEAR(m.area(), 300 * 100, 1e-2f);
  // The bottom-left slice is 16 × 16 with the corner of the texture.
  EXPECT_FLOAT_EQ(m.vertices[2].position.x, 16);
  // 16 of the 64 texture pixels give 0.25.
  EXPECT_FLOAT_EQ(m.vertices[2].uv.x, 0.25f);
  i.setFillCenter(false);
  // Without its centre the frame covers 30000 - 268 × 68 = 11776.
  EXPECT_NEAR(mesh(i).area(), 300 * 100 - (300 - 32) * (100 - 32), 1e-2f);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInside) {
  auto sprite = eng::Sprite::create(std::make_shared<eng::Texture2D>(200, 100));
  Image& i = image(Rect(0, 0, 100, 100));
  i.setSprite(sprite);
  i.setPreserveAspect(true);
  const auto m = mesh(i);
  // The 2:1 sprite is limited by the width of the square box, so it is drawn 100 × 50.
  EXPECT_NEAR(m.area(), 100 * 50, 1e-3f);
  EXPECT_FLOAT_EQ(m.vertices[0].position.y, 0);  // aligned by the pivot: bottom
  EXPECT_EQ(i.nativeSize(), eng::Vector2(200, 100));
  i.setNativeSize();
  EXPECT_EQ(i.rectTransform().rect().size(), eng::Vector2(200, 100));
}

TEST_F(ImageTest, ARawImageShowsARenderTexture) {
  eng::Canvas& canvas = makeCanvas();
  auto target = std::make_shared<eng::RenderTexture>(512, 512, 24, 2);
  auto& raw = box(canvas.rectTransform(), "Stick", Rect(0, 0, 480, 480)).gameObject().addComponent<eng::RawImage>();
  raw.setTexture(target);
  // Half of the texture is stretched over the whole 480 units: the UV rectangle changes the
  // coordinates, not the size of the quad.
  raw.setUvRect(Rect(0, 0, 0.5f, 1));
  eng::UIDrawItem item = raw.buildDrawItem();
  EXPECT_EQ(item.texture, target);
  EXPECT_FLOAT_EQ(item.mesh.vertices[2].uv.x, 0.5f);
  EXPECT_FLOAT_EQ(item.mesh.vertices[2].position.x, 480);
}

}  // namespace
