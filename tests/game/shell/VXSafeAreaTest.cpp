/*
 * Checks a component that fits a canvas's content child to the screen's safe area and raises
 * events when the screen changes. Screen values are static state, set by the tests before the
 * canvas is built, since the component captures the safe area when it is added. The fit is
 * expressed as anchors, that is, as fractions of the screen from 0 to 1. Which change is reported
 * depends on the device: desktop watches the size, the phone test the orientation.
 */
#include "game/shell/VXSafeArea.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Screen.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using balsa::test::ShellFixture;

class SafeAreaTest : public ShellFixture {
 protected:
  // A root canvas with one content child, and the fitter; live at once.
  VXSafeArea& fittedCanvas(bool withContent = true) {
    // The fitter is added last, after the canvas and its content child, so the screen settings
    // made before this call are the ones it reads.
    eng::GameObject& go = eng::GameObject::create("Canvas");
    go.addComponent<eng::Canvas>();
    if (withContent) content = &go.useTransform<eng::RectTransform>().addChild("Content");
    return go.addComponent<VXSafeArea>();
  }
  // Set by fittedCanvas and owned by the scene; it stays null when the canvas is built without
  // content.
  eng::RectTransform* content = nullptr;
};

// The safe rectangle is x, y, width, height in pixels, and min and max are the anchors expected
// for it.
struct AreaCase {
  int width, height;
  eng::Rect safe;
  eng::Vector2 min, max;
};

void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.width << "x" << c.height << " safe " << c.safe; }

class SafeAreaFitTest : public SafeAreaTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(SafeAreaFitTest, ContentAnchorsCoverTheSafeArea) {
  const AreaCase& c = GetParam();
  // Both screen values must be set before fittedCanvas, or the fitter would capture the old ones.
  eng::Screen::setResolution(c.width, c.height);
  eng::Screen::setSafeArea(c.safe);
  fittedCanvas();
  engine.frame(1.0 / 60);
  EXPECT_NEAR(content->anchorMin().x, c.min.x, 1e-5f);
  EXPECT_NEAR(content->anchorMin().y, c.min.y, 1e-5f);
  EXPECT_NEAR(content->anchorMax().x, c.max.x, 1e-5f);
  EXPECT_NEAR(content->anchorMax().y, c.max.y, 1e-5f);
}

// The anchors are the rectangle's edges divided by the resolution. For 2000 by 1000 the left edge
// is 88 / 2000 = 0.044 and the right (88 + 1832) / 2000 = 0.96; for 1000 by 500 the vertical edges
// are 50 / 500 = 0.1 and 450 / 500 = 0.9.
INSTANTIATE_TEST_SUITE_P(Table, SafeAreaFitTest,
                         ::testing::Values(AreaCase{1920, 1080, {0, 0, 1920, 1080}, {0, 0}, {1, 1}},
                                           AreaCase{2000, 1000, {88, 0, 1832, 1000}, {0.044f, 0}, {0.96f, 1}},
                                           AreaCase{1000, 500, {0, 50, 1000, 400}, {0, 0.1f}, {1, 0.9f}}));

TEST_F(SafeAreaTest, CanvasWithoutChildrenIsLeftAlone) {
  VXSafeArea& fitter = fittedCanvas(false);
  engine.frame(1.0 / 60);
  EXPECT_EQ(fitter.safeAreaTransform.get(), nullptr);
  // With nothing to fit, the safe area size falls back to that of the canvas.
  EXPECT_EQ(fitter.SafeAreaSize(), fitter.CanvasSize());
}

TEST_F(SafeAreaTest, SafeAreaIsReadOnceAtCreation) {
  eng::Screen::setResolution(1000, 500);
  eng::Screen::setSafeArea({100, 0, 800, 500});
  fittedCanvas();
  eng::Screen::setSafeArea({0, 0, 1000, 500});
  engine.frame(1.0 / 60);
  // The left edge is still 100 / 1000 = 0.1, although the screen now reports a full safe area.
  EXPECT_NEAR(content->anchorMin().x, 0.1f, 1e-5f);
}

TEST_F(SafeAreaTest, ZeroSizedCanvasNeverDividesByZero) {
  VXSafeArea& fitter = fittedCanvas();
  eng::Screen::state().width = 0;  // what a minimised window may report
  eng::Screen::state().height = 0;
  fitter.safeArea = {0, 0, 0, 0};
  // Dividing by a zero width would give NaN or infinity in the anchors; instead they must keep the
  // values they had.
  const eng::Vector2 before = content->anchorMin();
  fitter.applySafeArea();
  EXPECT_EQ(content->anchorMin(), before);
  EXPECT_TRUE(std::isfinite(content->anchorMax().x));
}

TEST_F(SafeAreaTest, DesktopReportsScreenSizeChanges) {
  VX_STATICS::setDevice(VX_STATICS::DEVICE::DESKTOP);
  eng::Screen::setResolution(1280, 720);
  VXSafeArea& fitter = fittedCanvas();
  int raised = 0;
  fitter.onResolutionChange.add([&] { ++raised; });
  engine.frame(1.0 / 60);
  // The first frame has the same size as at creation and must not count as a change.
  EXPECT_EQ(raised, 0);
  eng::Screen::setResolution(720, 1280);
  engine.frame(1.0 / 60);
  // A second frame at the new size shows that the change is reported once, not on each frame that
  // follows.
  engine.frame(1.0 / 60);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(fitter.isLandscape());
  EXPECT_EQ(fitter.lastResolution, eng::Vector2(720, 1280));
}

TEST_F(SafeAreaTest, PhoneReportsOrientationChanges) {
  eng::Screen::setOrientation(eng::ScreenOrientation::Portrait);
  VXSafeArea& fitter = fittedCanvas();
  int orientation = 0, resolution = 0;
  fitter.onOrientationChange.add([&] { ++orientation; });
  fitter.onResolutionChange.add([&] { ++resolution; });
  eng::Screen::setOrientation(eng::ScreenOrientation::LandscapeRight);
  // Size and orientation change together, yet only the orientation event may fire here.
  eng::Screen::setResolution(2400, 1080);
  engine.frame(1.0 / 60);
  EXPECT_EQ(orientation, 1);
  EXPECT_EQ(resolution, 0);
  EXPECT_TRUE(fitter.isLandscape());
}

TEST_F(SafeAreaTest, ReferenceResolutionAndCanvasCamera) {
  eng::GameObject& go = eng::GameObject::create("Canvas");
  go.addComponent<eng::Canvas>();
  go.addComponent<eng::CanvasScaler>().setReferenceResolution({1280, 720});
  VXSafeArea& fitter = go.addComponent<VXSafeArea>();
  // The capture has to be alive before the calls, since their log lines are part of what is
  // checked.
  eng::log::Capture log;
  EXPECT_EQ(fitter.GetReferenceResolution(), eng::Vector2(1280, 720));
  EXPECT_TRUE(log.contains("Canvas -> GetReferenceResolution() wantedReferenceResolution: "));
  fitter.SetAllReferenceResolutions({800, 600});
  EXPECT_TRUE(log.contains("SetAllReferenceResolutions()"));
  // The scaler itself is never changed; recording it again brings its value back.
  EXPECT_EQ(go.getComponent<eng::CanvasScaler>()->referenceResolution(), eng::Vector2(1280, 720));
  // The 800 by 600 passed above does not stay in the field: by now it holds the scaler's own
  // resolution again.
  EXPECT_EQ(fitter.wantedReferenceResolution, eng::Vector2(1280, 720));
  eng::Camera& camera = eng::GameObject::create("Camera").addComponent<eng::Camera>();
  fitter.SetAllCanvasCamera(&camera);
  EXPECT_EQ(go.getComponent<eng::Canvas>()->worldCamera.get(), &camera);
}

}  // namespace
