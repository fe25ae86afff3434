/*
 * Checks how anchors, pivots, offsets and size deltas turn into rectangles, and how these follow a
 * change of screen, parent, size or pivot. Elements are built under a root canvas and compared
 * through screenRect, in pixels from the bottom-left corner. The size delta is added to the span
 * between the anchors: it is the plain size where the anchors coincide and a difference where they
 * stretch. The anchored position then places the pivot relative to the anchors.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/ui/UiFixture.h"

using balsa::test::expectRect;
using balsa::test::screenRect;
using eng::Rect;
using eng::RectTransform;
using eng::Vector2;

namespace {

class RectTransformTest : public balsa::test::UiFixture {};

// A layout under a root canvas at scale 1 on screens of many shapes: each element's screen rectangle
// follows from the screen size alone.
struct ScreenCase {
  int width;
  int height;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class AnchorTableTest : public balsa::test::UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(AnchorTableTest, AnchorsAndPivotsPlaceElementsForEveryScreen) {
  const float w = static_cast<float>(GetParam().width);
  const float h = static_cast<float>(GetParam().height);
  // Set before the canvas is made, so that its first layout already uses this screen.
  eng::Screen::setResolution(GetParam().width, GetParam().height);
  eng::Canvas& canvas = makeCanvas();
  RectTransform& root = canvas.rectTransform();
  expectRect(screenRect(root), Rect(0, 0, w, h));

  // Stretched over the whole canvas with a 10-unit margin.
  RectTransform& inset = root.addChild("Inset");
  inset.setAnchors({0, 0}, {1, 1});
  inset.setOffsetMin({10, 10});
  // Offsets are measured from the matching anchor corner, so the upper one must be negative to lie
  // inside the parent.
  inset.setOffsetMax({-10, -10});
  // A 200 × 100 box in the top-right corner, pivot at its own top-right corner.
  RectTransform& corner = root.addChild("Corner");
  corner.setAnchors({1, 1}, {1, 1});
  corner.setPivot({1, 1});
  corner.setSizeDelta({200, 100});
  // Measured from the parent's corner to the pivot, so the left edge lies at w - 5 - 200 = w -
  // 205.
  corner.setAnchoredPosition({-5, -5});
  // Bottom band: full width, 80 high, pivot at the bottom centre.
  RectTransform& band = root.addChild("Band");
  band.setAnchors({0, 0}, {1, 0});
  band.setPivot({0.5f, 0});
  band.setSizeDelta({0, 80});
  // Centred 50 × 50, pivot off-centre.
  RectTransform& centre = root.addChild("Centre");
  // The anchors stay at their default, the parent's centre. A quarter of the 50 units lies left of
  // that point and three quarters below it, hence the 12.5 and 37.5 expected later.
  centre.setPivot({0.25f, 0.75f});
  centre.setSizeDelta({50, 50});
  // A child of the corner box, anchored to its left half.
  RectTransform& half = corner.addChild("Half");
  half.setAnchors({0, 0}, {0.5f, 1});
  // A zero delta makes the size equal to the anchor span, here half of the corner box's 200.
  half.setSizeDelta({0, 0});

  expectRect(screenRect(inset), Rect(10, 10, w - 20, h - 20));
  // The local rectangle is measured from the element's pivot, so a central pivot puts its origin
  // at minus half the size.
  expectRect(inset.rect(), Rect(-(w - 20) / 2, -(h - 20) / 2, w - 20, h - 20));
  expectRect(screenRect(corner), Rect(w - 205, h - 105, 200, 100));
  expectRect(screenRect(band), Rect(0, 0, w, 80));
  expectRect(screenRect(centre), Rect(w / 2 - 12.5f, h / 2 - 37.5f, 50, 50));
  expectRect(screenRect(half), Rect(w - 205, h - 105, 100, 100));

  // The screen turns: everything follows at the next canvas update.
  eng::Screen::setResolution(GetParam().height, GetParam().width);
  // Width and height are swapped now: a 1920 × 1080 case expects the corner box at 1080 - 205 =
  // 875 and 1920 - 105 = 1815.
  eng::Canvas::forceUpdateCanvases();
  expectRect(screenRect(inset), Rect(10, 10, h - 20, w - 20));
  expectRect(screenRect(corner), Rect(h - 205, w - 105, 200, 100));
  expectRect(screenRect(band), Rect(0, 0, h, 80));
}

INSTANTIATE_TEST_SUITE_P(Screens, AnchorTableTest,
                         ::testing::Values(ScreenCase{1920, 1080}, ScreenCase{1280, 720}, ScreenCase{2400, 1080},
                                           ScreenCase{2960, 1440}, ScreenCase{3200, 1440}, ScreenCase{1024, 768},
                                           ScreenCase{800, 600}));

TEST_F(RectTransformTest, OffsetsAndSizeDeltaDescribeTheSameRectangle) {
  eng::Canvas& canvas = makeCanvas();
  RectTransform& rt = canvas.rectTransform().addChild("E");
  // The expected values take the screen as 1920 × 1080: the anchors run from x 480 to 1440, a span
  // of 960, both at y 540.
  rt.setAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
  rt.setPivot({0, 0});
  rt.setSizeDelta({-100, 40});
  rt.setAnchoredPosition({30, 10});
  EXPECT_EQ(rt.offsetMin(), Vector2(30, 10));
  // The upper offset is the lower one plus the size delta: 30 - 100 = -70 and 10 + 40 = 50.
  EXPECT_EQ(rt.offsetMax(), Vector2(-70, 50));
  expectRect(screenRect(rt), Rect(480 + 30, 540 + 10, 960 - 100, 40));

  // Moving the upper corner leaves the lower one in place, so the delta becomes 0 - 30 = -30 and
  // the width 960 - 30 = 930.
  rt.setOffsetMax({0, 50});
  EXPECT_EQ(rt.sizeDelta(), Vector2(-30, 40));
  expectRect(screenRect(rt), Rect(510, 550, 930, 40));
}

TEST_F(RectTransformTest, ChildrenFollowAParentThatChangesSizeOrPivot) {
  eng::Canvas& canvas = makeCanvas();
  RectTransform& panel = box(canvas.rectTransform(), "Panel", Rect(100, 100, 400, 300));
  RectTransform& child = panel.addChild("Child");
  child.setAnchors({1, 0}, {1, 1});
  child.setPivot({1, 0.5f});
  child.setSizeDelta({50, -20});
  // The child hangs from the panel's right edge at x 500 and is 20 shorter than the panel, with 10
  // free at each end.
  expectRect(screenRect(child), Rect(450, 110, 50, 280));

  panel.setSizeDelta({600, 300});
  expectRect(screenRect(child), Rect(650, 110, 50, 280));
  panel.setPivot({0.5f, 0.5f});  // the panel moves (its anchored position is kept), the child with it
  // The anchored point (100, 100) now marks the panel's centre, so the corner lies at 100 - 300 =
  // -200 and 100 - 150 = -50.
  expectRect(screenRect(panel), Rect(-200, -50, 600, 300));
  expectRect(screenRect(child), Rect(350, -40, 50, 280));
}

TEST_F(RectTransformTest, SetInsetAndSizeFromParentEdgesAnchorsToThatEdge) {
  eng::Canvas& canvas = makeCanvas();
  RectTransform& panel = box(canvas.rectTransform(), "Panel", Rect(0, 0, 400, 300));
  RectTransform& rt = panel.addChild("E");
  rt.setInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 50);
  // Each call settles one axis and leaves the other alone. From the 400 × 300 panel they give x =
  // 400 - 10 - 100 = 290 and y = 300 - 20 - 50 = 230.
  rt.setInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 100);
  expectRect(screenRect(rt), Rect(290, 230, 100, 50));
  panel.setSizeDelta({500, 400});  // stays at the top-right corner
  expectRect(screenRect(rt), Rect(390, 330, 100, 50));
  rt.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 40);
  EXPECT_FLOAT_EQ(rt.rect().width, 40);
}

TEST_F(RectTransformTest, AMoveThroughTheTransformApiIsReadBackAsAnchoredPosition) {
  eng::Canvas& canvas = makeCanvas();
  RectTransform& rt = box(canvas.rectTransform(), "E", Rect(10, 20, 30, 40));
  rt.setLocalPosition(rt.localPosition() + eng::Vector3(5, -5, 2));
  // The z part of the move shows up in the 3D position and not in this one.
  EXPECT_EQ(rt.anchoredPosition(), Vector2(15, 15));
  EXPECT_FLOAT_EQ(rt.anchoredPosition3D().z, 2);
  rt.setPosition({100, 200, 0});  // world = screen pixels under this canvas
  EXPECT_EQ(rt.anchoredPosition(), Vector2(100, 200));
}

TEST_F(RectTransformTest, MovingUnderAnotherParentKeepsTheAnchoredLayout) {
  eng::Canvas& canvas = makeCanvas();
  RectTransform& a = box(canvas.rectTransform(), "A", Rect(0, 0, 200, 200));
  RectTransform& b = box(canvas.rectTransform(), "B", Rect(1000, 500, 400, 100));
  RectTransform& e = a.addChild("E");
  e.setAnchors({1, 1}, {1, 1});
  e.setPivot({1, 1});
  e.setSizeDelta({20, 10});
  e.setAnchoredPosition({-2, -3});
  e.setParent(&b, true);
  EXPECT_EQ(e.anchoredPosition(), Vector2(-2, -3));
  // B's upper right corner is (1400, 600), so E lands at 1400 - 2 - 20 = 1378 and 600 - 3 - 10 =
  // 587. Its place on the screen changes so that its anchored values can stay.
  expectRect(screenRect(e), Rect(1378, 587, 20, 10));
}

TEST_F(RectTransformTest, ANewRectTransformIsCentredOnItsParent) {
  eng::Canvas& canvas = makeCanvas();
  RectTransform& panel = box(canvas.rectTransform(), "Panel", Rect(100, 100, 400, 200));
  eng::GameObject& go = panel.gameObject().addChild("Plain");
  RectTransform& rt = go.useTransform<RectTransform>();
  EXPECT_EQ(rt.anchoredPosition(), Vector2(0, 0));
  // The default size is 100 × 100 around the panel's centre at (300, 200).
  expectRect(screenRect(rt), Rect(250, 150, 100, 100));
}

}  // namespace
