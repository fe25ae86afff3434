/*
 * Casts rays from a sphere brush at the 8×8 board and reads single texels back to see where paint
 * landed. A table covers the reach of a hard brush, on a plain and on a scaled board; separate
 * tests cover the soft edge, the untouched source texture and rays that must not paint.
 */
#include "sdk/painting/PaintSphere.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/scene/Engine.h"
#include "tests/sdk/painting/PaintingTestSupport.h"

namespace {

using eng::Color32;
using sdk::painting::PaintSphere;

struct TexelCase {
  const char* name;
  float boardScale;
  float radius;     // world units
  eng::Vector2 at;  // world x, y of a ray along +Z
  int x, y;         // texel of the 8×8 texture
  bool painted;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the case as
// raw bytes.
void PrintTo(const TexelCase& c, std::ostream* os) { *os << c.name; }

// Texel centres lie at (i + 0.5) / 8. The brush covers texture-space radius 0.2 in every case: on the
// doubled board a world unit spans half a texture unit.
const TexelCase kTexelCases[] = {
    {"CentreTexel", 1, 0.2f, {0.25f, 0.25f}, 1, 1, true},
    {"DiagonalNeighbour", 1, 0.2f, {0.25f, 0.25f}, 2, 2, true},
    {"CornerOutsideTheRadius", 1, 0.2f, {0.25f, 0.25f}, 0, 0, false},
    {"FarTexelUntouched", 1, 0.2f, {0.25f, 0.25f}, 6, 6, false},
    {"UpperRightHalfOfTheQuad", 1, 0.2f, {0.75f, 0.75f}, 6, 5, true},
    {"UpperRightLeavesLowerLeft", 1, 0.2f, {0.75f, 0.75f}, 1, 1, false},
    {"ScaledBoardSameTexels", 2, 0.4f, {0.5f, 0.5f}, 2, 2, true},
    {"ScaledBoardSameMiss", 2, 0.4f, {0.5f, 0.5f}, 0, 0, false},
};

class SphereTexelTest : public ::testing::TestWithParam<TexelCase> {};

// For a hit at (0.25, 0.25), texel 1 has its centre at 0.1875, off by 0.0625 on each axis, a
// distance of about 0.09 and inside 0.2. Texel 0 has its centre at 0.0625, a distance of about
// 0.27 and outside.
TEST_P(SphereTexelTest, PaintsTheTexelsWithinTheRadiusOfTheHit) {
  eng::Engine engine;
  const TexelCase& c = GetParam();
  auto& target = balsa::test::paintBoard(c.boardScale);
  auto& brush = eng::GameObject::create("Brush").addComponent<PaintSphere>();
  brush.color = eng::Color::red();
  brush.radius = c.radius;
  // Hard enough that a covered texel takes the full colour, which allows the exact comparison
  // below.
  brush.hardness = 100;
  ASSERT_TRUE(brush.paintFromRay({c.at.x, c.at.y, 0}, {0, 0, 1}));
  const Color32 expected = c.painted ? Color32{255, 0, 0, 255} : Color32{0, 0, 0, 255};
  EXPECT_EQ(target.texture()->getPixel32(c.x, c.y), expected);
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Texels, SphereTexelTest, ::testing::ValuesIn(kTexelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PaintSphereTest, SoftEdgeFadesAwayFromTheCentreAndSourceTextureStaysClean) {
  eng::Engine engine;
  std::shared_ptr<eng::Material> shared;
  auto& target = balsa::test::paintBoard(1.0f, 8, &shared);
  // Fetched before the stroke, to compare with what the renderer shows afterwards.
  const auto source = std::dynamic_pointer_cast<eng::Texture2D>(shared->getTexture("_MainTex"));
  auto& brush = eng::GameObject::create("Brush").addComponent<PaintSphere>();
  brush.color = eng::Color::white();
  brush.radius = 0.5f;
  brush.hardness = 1;
  ASSERT_TRUE(brush.paintFromRay({0.5f, 0.5f, 0}, {0, 0, 1}));
  const int centre = target.texture()->getPixel32(4, 4).r;
  // Texel (6, 4) is about 0.32 from the hit, within the 0.5 radius, so it must receive some paint
  // but less than texel (4, 4) at about 0.09.
  const int edge = target.texture()->getPixel32(6, 4).r;
  EXPECT_GT(centre, edge);
  EXPECT_GT(edge, 0);
  // The renderer shows the paint copy on a material of its own; what it was given is unchanged.
  EXPECT_NE(source, target.texture());
  EXPECT_EQ(source->getPixel32(4, 4), (eng::Color32{0, 0, 0, 255}));
  EXPECT_EQ(target.getComponent<eng::Renderer>()->sharedMaterial()->mainTexture(), target.texture());
  EXPECT_EQ(shared->getTexture("_MainTex"), source);
}

TEST(PaintSphereTest, MissesAndUnpaintableSurfacesPaintNothing) {
  eng::Engine engine;
  auto& target = balsa::test::paintBoard();
  eng::GameObject& plain = eng::GameObject::create("Plain");
  // The plain quad spans x 3 to 4, so the ray at 3.5 does meet a collider, but one without a
  // paintable mesh.
  plain.transform().setPosition({3, 0, 5});
  plain.addComponent<eng::MeshCollider>().setSharedMesh(balsa::test::paintQuad());
  auto& brush = eng::GameObject::create("Brush").addComponent<PaintSphere>();
  EXPECT_FALSE(brush.paintFromRay({3.5f, 0.5f, 0}, {0, 0, 1}));  // no paintable mesh there
  EXPECT_FALSE(brush.paintFromRay({-5, 0.5f, 0}, {0, 0, 1}));   // nothing there
  // A miss must not leave an undo state behind either.
  EXPECT_FALSE(target.canUndo());
}

}  // namespace
