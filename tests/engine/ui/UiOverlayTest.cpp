/*
 * Builds small UI scenes and checks what the overlay would draw from them, without looking at
 * pixels. Each test places its objects, runs a frame through the fixture, then collects the draw
 * batches into a fresh vector and inspects their vertices. World-space labels are checked for
 * projection through the main camera, and transparent images for being skipped in drawing while
 * still answering raycasts.
 */
#include "engine/ui/UiOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class UiOverlayTest : public balsa::test::UiFixture {
 protected:
  // A camera at the origin looking along +z, and a 2 × 2 world-space label `distance` ahead of it.
  void worldLabel(float distance) {
    eng::GameObject& camera = eng::GameObject::create("Camera");
    camera.addComponent<eng::Camera>();
    camera.setTag("MainCamera");
    eng::GameObject& go = eng::GameObject::create("Label");
    eng::RectTransform& rt = go.useTransform<eng::RectTransform>();
    go.addComponent<eng::Canvas>().setRenderMode(eng::Canvas::RenderMode::WorldSpace);
    rt.setSizeDelta({2, 2});
    rt.setPosition({0, 0, distance});
    eng::RectTransform& face = rt.addChild("Face");
    // Anchors at opposite corners with a zero size delta stretch the face over the whole 2 × 2
    // label.
    face.setAnchors({0, 0}, {1, 1});
    face.setSizeDelta({0, 0});
    face.gameObject().addComponent<eng::Image>();
  }
  std::vector<eng::UiDrawBatch> batches() {
    std::vector<eng::UiDrawBatch> out;
    eng::UiOverlay::collectBatches(out);
    return out;
  }
};

TEST_F(UiOverlayTest, AWorldLabelAheadIsDrawnAtItsPlaceOnTheScreen) {
  worldLabel(10);
  frame();
  const std::vector<eng::UiDrawBatch> drawn = batches();
  ASSERT_EQ(drawn.size(), 1u);
  // One image is one quad, drawn as two triangles of three vertices.
  ASSERT_EQ(drawn[0].vertices.size(), 6u);
  float minX = 1e9f, maxX = -1e9f;
  for (const eng::UiVertex& v : drawn[0].vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    EXPECT_NEAR(v.position.y, eng::Screen::height() / 2.0f, eng::Screen::height() / 4.0f);
  }
  // Centred on the screen and a few pixels across, not world units.
  EXPECT_NEAR((minX + maxX) / 2, eng::Screen::width() / 2.0f, 1);
  EXPECT_GT(maxX - minX, 50);
}

TEST_F(UiOverlayTest, AWorldLabelBehindTheCameraIsNotDrawn) {
  worldLabel(-10);
  frame();
  EXPECT_TRUE(batches().empty());
}

// A touch area shows nothing: it is left out of the overlay, yet it still takes the touches.
TEST_F(UiOverlayTest, AFullyTransparentImageIsNotDrawnButStillTouched) {
  eng::Canvas& canvas = makeCanvas();
  eng::Image& area = imageBox(canvas.rectTransform(), "DragArea", {0, 0, 1920, 1080});
  area.setColor({1, 1, 1, 0});
  eng::Image& faint = imageBox(canvas.rectTransform(), "Faint", {10, 10, 100, 100});
  // Nearly invisible is not transparent: this box gives the single batch its 6 vertices. Had the
  // area been drawn as well, there would be 12 in all.
  faint.setColor({1, 1, 1, 0.05f});
  frame();
  const std::vector<eng::UiDrawBatch> drawn = batches();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].vertices.size(), 6u);
  // The point lies inside the 1920 × 1080 area and outside the faint box, so the area alone can
  // answer.
  EXPECT_EQ(eng::EventSystem::current().raycast({1000, 500}), &area.gameObject());
}

}  // namespace
