/*
 * Checks the scale a CanvasScaler gives its canvas for various screen sizes and modes, and where
 * elements end up in pixels as a result. A table of ScaleCase rows drives the parameterized test,
 * which sets the resolution first, then adds the scaler and compares both the factor and the
 * canvas rectangle. The remaining tests cover an anchored element across a resolution change, the
 * modes that ignore the reference resolution, and a canvas nested in a scaled one.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using balsa::test::expectRect;
using balsa::test::screenRect;
using eng::CanvasScaler;
using eng::Rect;

namespace {

struct ScaleCase {
  int width;
  int height;
  CanvasScaler::ScreenMatchMode mode;
  float match;
  float expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of ScaleCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height << " mode " << static_cast<int>(c.mode) << " match " << c.match;
}

class CanvasScalerTableTest : public balsa::test::UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScalerTableTest, ScaleFactorFromTheReferenceResolution) {
  const ScaleCase& c = GetParam();
  eng::Screen::setResolution(c.width, c.height);
  eng::Canvas& canvas = makeCanvas();
  CanvasScaler& scaler = canvas.gameObject().addComponent<CanvasScaler>();
  scaler.setScreenMatchMode(c.mode);
  scaler.setMatchWidthOrHeight(c.match);
  // Read with no frame in between, so the setters above must already have updated the factor.
  EXPECT_NEAR(canvas.scaleFactor(), c.expected, 1e-4f);
  // The canvas covers the screen in canvas units of that scale.
  const eng::Rect r = canvas.rectTransform().rect();
  // Units times scale must give pixels back: at 2400 wide and a factor of 1.25 the canvas is 1920
  // units wide.
  EXPECT_NEAR(r.width * c.expected, static_cast<float>(c.width), 1e-2f);
  EXPECT_NEAR(r.height * c.expected, static_cast<float>(c.height), 1e-2f);
  expectRect(screenRect(canvas.rectTransform()), Rect(0, 0, static_cast<float>(c.width), static_cast<float>(c.height)),
             1e-2f);
}

using Mode = CanvasScaler::ScreenMatchMode;
// With a reference of 1920 × 1080, a 2400 × 1080 screen has a width ratio of 1.25 and a height
// ratio of 1. Match 0 takes the width ratio and match 1 the height ratio; 0.5 averages their
// logarithms, which gives sqrt(1.25 * 1) = 1.1180340. Expand takes the smaller ratio and Shrink
// the larger, so the match value of those rows has no effect.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerTableTest,
    ::testing::Values(ScaleCase{1920, 1080, Mode::MatchWidthOrHeight, 1, 1},
                      ScaleCase{2400, 1080, Mode::MatchWidthOrHeight, 1, 1},
                      ScaleCase{1280, 720, Mode::MatchWidthOrHeight, 1, 1280.0f / 1920.0f},
                      ScaleCase{1920, 1080, Mode::MatchWidthOrHeight, 0, 1},
                      ScaleCase{2400, 1080, Mode::MatchWidthOrHeight, 0, 1.25f},
                      ScaleCase{1280, 720, Mode::MatchWidthOrHeight, 0, 2.0f / 3.0f},
                      // Twice as wide, half as high: the log blend at 0.5 is 1.
                      ScaleCase{3840, 540, Mode::MatchWidthOrHeight, 0.5f, 1},
                      ScaleCase{2400, 1080, Mode::MatchWidthOrHeight, 0.5f, 1.1180340f},
                      ScaleCase{2400, 1080, Mode::Expand, 0, 1},
                      ScaleCase{2400, 1080, Mode::Shrink, 0, 1.25f}));

class CanvasScalerTest : public balsa::test::UiFixture {};

TEST_F(CanvasScalerTest, ElementsKeepTheirCanvasLayoutOnAWiderScreen) {
  eng::Screen::setResolution(2400, 1080);
  eng::Canvas& canvas = makeCanvas();
  canvas.gameObject().addComponent<CanvasScaler>();  // reference 1920 × 1080, match height
  eng::RectTransform& stick = canvas.rectTransform().addChild("Stick");
  stick.setAnchors({1, 0}, {1, 0});
  stick.setPivot({1, 0});
  stick.setSizeDelta({480, 480});
  stick.setAnchoredPosition({-50, 0});
  // Anchor and pivot both sit at the bottom right corner, so the left edge is the screen width
  // minus the 50 offset and the 480 width. The height equals the reference, so the scale is 1.
  expectRect(screenRect(stick), Rect(2400 - 530, 0, 480, 480));

  eng::Screen::setResolution(1280, 720);
  frame();
  const float s = 720.0f / 1080.0f;
  // Offset and size both shrink by 2/3: the left edge is 1280 - 353.3 = 926.7 and the side is 320
  // pixels.
  expectRect(screenRect(stick), Rect(1280 - 530 * s, 0, 480 * s, 480 * s), 1e-2f);
}

TEST_F(CanvasScalerTest, ConstantModesAndPixelRect) {
  eng::Canvas& canvas = makeCanvas();
  CanvasScaler& scaler = canvas.gameObject().addComponent<CanvasScaler>();
  scaler.setUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  scaler.setScaleFactor(1.5f);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.5f);
  // At 1.5 pixels per unit the 1920 pixel wide screen holds 1920 / 1.5 = 1280 units.
  EXPECT_NEAR(canvas.rectTransform().rect().width, 1280, 1e-3f);
  scaler.setUiScaleMode(CanvasScaler::ScaleMode::ConstantPhysicalSize);
  scaler.physicalUnit = CanvasScaler::Unit::Points;
  // A point is 1/72 inch, so a density of 144 gives 144 / 72 = 2. Passing size and density
  // directly keeps the result independent of the real display.
  EXPECT_NEAR(scaler.computeScaleFactor({1920, 1080}, 144), 2.0f, 1e-5f);
  expectRect(canvas.pixelRect(), Rect(0, 0, 1920, 1080));
}

TEST_F(CanvasScalerTest, NestedCanvasesShareTheRootScale) {
  eng::Screen::setResolution(1280, 720);
  eng::Canvas& canvas = makeCanvas();
  canvas.gameObject().addComponent<CanvasScaler>();
  eng::RectTransform& inner = canvas.rectTransform().addChild("Inner");
  eng::Canvas& nested = inner.gameObject().addComponent<eng::Canvas>();
  EXPECT_FALSE(nested.isRootCanvas());
  EXPECT_EQ(&nested.rootCanvas(), &canvas);
  // The nested canvas has no scaler of its own, so it has to report the root's 1280 / 1920.
  EXPECT_NEAR(nested.scaleFactor(), 2.0f / 3.0f, 1e-5f);
}

}  // namespace
