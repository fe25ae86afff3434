// The UI toolkit drawn by the OpenGL renderer through the overlay, under a private Xvfb. Skips when
// Xvfb is missing or no OpenGL 3.3 core context can be made.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"
#include "tests/engine/app/GlWindowFixture.h"

using eng::Color;
using eng::Color32;
using eng::GameObject;

namespace {

constexpr int kWidth = balsa::test::GlWindowFixture::kWidth;
constexpr int kHeight = balsa::test::GlWindowFixture::kHeight;

class UiDrawTest : public balsa::test::GlWindowFixture {
 protected:
  // A skip raised in the base SetUp() ends that function alone, so IsSkipped() has to be asked
  // here. Without the early return useGl() would run with no window or context behind it.
  void SetUp() override {
    GlWindowFixture::SetUp();
    if (IsSkipped()) return;
    useGl();
    eng::UiOverlay::install();
    GameObject& cam = GameObject::create("Main");
    auto& c = cam.addComponent<eng::Camera>();
    c.clearFlags = eng::CameraClearFlags::SolidColor;
    c.backgroundColor = Color::black();
    canvas = &GameObject::create("Canvas").addComponent<eng::Canvas>();
  }

  // A box at `r` (pixels from the canvas's bottom-left corner).
  eng::RectTransform& box(const std::string& name, const eng::Rect& r) {
    // With both anchors and the pivot at (0, 0), the size delta is the plain size and the anchored
    // position is the bottom-left corner. Rect(20, 100, 280, 60) therefore covers x 20 to 300 and
    // y 100 to 160, the same coordinates the pixel checks use.
    eng::RectTransform& rt = canvas->rectTransform().addChild(name);
    rt.setAnchors({0, 0}, {0, 0});
    rt.setPivot({0, 0});
    rt.setSizeDelta(r.size());
    rt.setAnchoredPosition(r.position());
    return rt;
  }

  // Runs one engine frame and reads the screen back. The width check matters because the tests
  // index rows with kWidth; another width would shear every lookup.
  std::vector<Color32> frame() {
    engine->frame(1.0 / 60.0);
    std::vector<Color32> pixels;
    int w = 0, h = 0;
    EXPECT_TRUE(eng::RenderSystem::current().backend().readScreen(pixels, w, h));
    EXPECT_EQ(w, kWidth);
    return pixels;
  }

  // Counts pixels whose three channels all exceed 160, so coloured or faint edge pixels are left
  // out. The upper bounds are exclusive, and `r` must lie inside the picture because the index is
  // not checked.
  static int brightIn(const std::vector<Color32>& p, const eng::Rect& r) {
    int n = 0;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
      for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
        const Color32 c = p[static_cast<std::size_t>(y * kWidth + x)];
        if (c.r > 160 && c.g > 160 && c.b > 160) ++n;
      }
    return n;
  }

  eng::Canvas* canvas = nullptr;
};

TEST_F(UiDrawTest, TextLabelDrawsItsGlyphsInsideItsRectangle) {
  eng::Text& label = box("Label", eng::Rect(20, 100, 280, 60)).gameObject().addComponent<eng::Text>();
  label.setFontSize(40);
  label.setText("Balsa 100%");
  label.setColor(Color::white());
  const std::vector<Color32> p = frame();
  // The count must fall between 300 and 280 * 60 / 2 = 8400: enough for real glyphs, too few for a
  // solid rectangle.
  const int inside = brightIn(p, eng::Rect(20, 100, 280, 60));
  EXPECT_GT(inside, 300) << "glyph pixels inside the label";
  EXPECT_LT(inside, 280 * 60 / 2) << "glyphs, not a filled box";
  EXPECT_EQ(brightIn(p, eng::Rect(0, 0, kWidth, 90)), 0) << "nothing below the label";
}

TEST_F(UiDrawTest, RawImageShowsWhatACameraRenderedIntoItsTexture) {
  auto rt = std::make_shared<eng::RenderTexture>(64, 64, 24, 1);
  GameObject& stickCam = GameObject::create("StickCamera");
  stickCam.transform().setPosition({100, 0, -3});
  auto& sc = stickCam.addComponent<eng::Camera>();
  sc.clearFlags = eng::CameraClearFlags::SolidColor;
  sc.backgroundColor = Color::green();
  sc.targetTexture = rt;
  // Bit 8 matches the cube's layer 8, and camera and cube share x = 100, so the texture holds a
  // blue cube on green.
  sc.cullingMask = 1u << 8;
  GameObject& cube = GameObject::create("Stick");
  cube.setLayer(8);
  cube.transform().setPosition({100, 0, 0});
  cube.addComponent<eng::MeshFilter>().setSharedMesh(eng::Primitives::cube(1.0f));
  auto m = std::make_shared<eng::Material>("Unlit/Color");
  m->setColor(Color::blue());
  cube.addComponent<eng::MeshRenderer>().setSharedMaterial(m);

  box("Sticks", eng::Rect(0, 0, 80, 80)).gameObject().addComponent<eng::RawImage>().setTexture(rt);
  const std::vector<Color32> p = frame();
  // The image is 80 pixels square, so (40, 40) is its middle, where the cube is, and (2, 2) lies
  // in the green margin around it.
  const Color32 centre = p[static_cast<std::size_t>(40 * kWidth + 40)];
  const Color32 corner = p[static_cast<std::size_t>(2 * kWidth + 2)];
  EXPECT_GT(centre.b, 200);
  EXPECT_LT(centre.g, 60);
  EXPECT_GT(corner.g, 200);
  // (200, 120) is well outside the image and must still be the main camera's black.
  const Color32 outside = p[static_cast<std::size_t>(120 * kWidth + 200)];
  EXPECT_LT(outside.g + outside.b, 30);
}

}  // namespace
