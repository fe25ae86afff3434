/*
 * Checks what a painted surface keeps besides its pixels: the undo and redo history, the PNG
 * export, and the link to the renderer's material. Strokes come from a small hard red brush aimed
 * at opposite corners, so one texel near each corner shows which strokes are in effect.
 */
#include "sdk/painting/PaintableTexture.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "sdk/painting/PaintSphere.h"
#include "tests/sdk/painting/PaintingTestSupport.h"

namespace {

using eng::Color32;
using sdk::painting::PaintSphere;

// Adds a new brush object on each call, so an engine must already exist.
PaintSphere& redBrush() {
  auto& brush = eng::GameObject::create("Brush").addComponent<PaintSphere>();
  brush.color = eng::Color::red();
  brush.radius = 0.2f;
  brush.hardness = 100;
  return brush;
}

TEST(PaintableTextureTest, UndoRestoresEachStrokeAndRedoReappliesIt) {
  eng::Engine engine;
  auto& target = balsa::test::paintBoard();
  auto& brush = redBrush();
  ASSERT_TRUE(brush.paintFromRay({0.25f, 0.25f, 0}, {0, 0, 1}));
  ASSERT_TRUE(brush.paintFromRay({0.75f, 0.75f, 0}, {0, 0, 1}));
  const Color32 red{255, 0, 0, 255}, black{0, 0, 0, 255};
  ASSERT_EQ(target.texture()->getPixel32(6, 6), red);
  // Undo goes backwards: the upper right stroke vanishes first while the lower left one stays.
  ASSERT_TRUE(target.undo());
  EXPECT_EQ(target.texture()->getPixel32(6, 6), black);
  EXPECT_EQ(target.texture()->getPixel32(1, 1), red);
  ASSERT_TRUE(target.undo());
  EXPECT_EQ(target.texture()->getPixel32(1, 1), black);
  EXPECT_FALSE(target.undo());
  // Redo brings back the stroke undone last, which is the first one painted.
  ASSERT_TRUE(target.redo());
  EXPECT_EQ(target.texture()->getPixel32(1, 1), red);
  EXPECT_EQ(target.texture()->getPixel32(6, 6), black);
}

TEST(PaintableTextureTest, KeepsAtMostTheLimitOfStatesDroppingTheOldest) {
  eng::Engine engine;
  auto& target = balsa::test::paintBoard();
  auto& brush = redBrush();
  ASSERT_EQ(target.undoStateLimit, 10);
  brush.paintFromRay({0.25f, 0.25f, 0}, {0, 0, 1});  // this stroke's state is dropped
  for (int i = 0; i < 10; ++i) brush.paintFromRay({0.75f, 0.75f, 0}, {0, 0, 1});
  EXPECT_EQ(target.undoStateCount(), 10);
  // Runs until undo() finds no state left. Eleven strokes against a limit of ten lose the blank
  // board from before the first, so the oldest reachable picture still has the lower left stroke.
  while (target.undo()) {
  }
  EXPECT_EQ(target.texture()->getPixel32(1, 1), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(target.texture()->getPixel32(6, 6), (Color32{0, 0, 0, 255}));
}

TEST(PaintableTextureTest, PngExportRoundTripsAtTheSourceSize) {
  eng::Engine engine;
  auto& target = balsa::test::paintBoard(1.0f, 16);
  // The hit is off the middle in y, so an export with its rows flipped would put the paint near
  // row 4 instead of 12.
  redBrush().paintFromRay({0.25f, 0.75f, 0}, {0, 0, 1});
  const auto png = target.getPngData();
  ASSERT_TRUE(png.has_value());
  eng::Texture2D decoded;
  ASSERT_TRUE(decoded.loadImage(*png));
  EXPECT_EQ(decoded.width(), 16);
  EXPECT_EQ(decoded.height(), 16);
  EXPECT_EQ(decoded.getPixels32(), target.texture()->getPixels32());
  // The centre of texel (4, 12) is (4.5 / 16, 12.5 / 16), about (0.28, 0.78), close to the hit.
  EXPECT_EQ(decoded.getPixel32(4, 12), (Color32{255, 0, 0, 255}));
}

TEST(PaintableTextureTest, ANewMaterialOnTheRendererShowsThePaintAgainOnTheNextStroke) {
  eng::Engine engine;
  auto& target = balsa::test::paintBoard();
  redBrush().paintFromRay({0.25f, 0.25f, 0}, {0, 0, 1});
  auto& renderer = *target.getComponent<eng::Renderer>();
  auto replaced = std::make_shared<eng::Material>();
  replaced->setMainTexture(balsa::test::solidTexture(8, {0, 0, 255, 255}));
  // Takes the paint off the renderer; the next stroke has to put it back.
  renderer.setSharedMaterial(replaced);
  redBrush().paintFromRay({0.75f, 0.75f, 0}, {0, 0, 1});
  EXPECT_EQ(renderer.sharedMaterial()->mainTexture(), target.texture());
  EXPECT_NE(renderer.sharedMaterial(), replaced);  // the renderer's own copy; the given one is unchanged
  EXPECT_NE(replaced->mainTexture(), target.texture());
  EXPECT_EQ(target.texture()->getPixel32(1, 1), (Color32{255, 0, 0, 255}));  // the paint is kept
}

TEST(PaintableTextureTest, NoRendererMaterialMeansNothingToPaint) {
  eng::Engine engine;
  auto& bare = eng::GameObject::create("Bare").addComponent<sdk::painting::PaintableTexture>();
  EXPECT_EQ(bare.texture(), nullptr);
  EXPECT_FALSE(bare.getPngData().has_value());
  // With no texture to copy, storing a state does nothing.
  bare.storeState();
  EXPECT_FALSE(bare.canUndo());
}

}  // namespace
