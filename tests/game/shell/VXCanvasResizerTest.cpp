/*
 * Checks how a canvas makes room for an ad banner and keeps its safe area component in step with a
 * switch. resizer() builds a canvas with the wanted settings and makes it live, after which the
 * tests change the banner height through the fixture's services. They then read the content's top
 * offset, the components present or the number of listeners.
 */
#include "game/shell/VXCanvasResizer.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "game/shell/VXSafeArea.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using balsa::test::ShellFixture;

class CanvasResizerTest : public ShellFixture {
 protected:
  CanvasResizerTest() { eng::Screen::setResolution(1920, 1080); }

  // A canvas at scale factor `scale` with one content child, built detached and then made live, so
  // the resizer's fields are set before its creation callback runs.
  VXCanvasResizer& resizer(float scale, bool withContent = true, bool useSafeArea = true,
                           eng::Canvas::RenderMode mode = eng::Canvas::RenderMode::ScreenSpaceOverlay) {
    auto root = std::make_unique<eng::GameObject>("Canvas");
    eng::RectTransform& rt = root->useTransform<eng::RectTransform>();
    eng::Canvas& canvas = root->addComponent<eng::Canvas>();
    canvas.setRenderMode(mode);
    canvas.setScaleFactor(scale);
    if (withContent) content = &rt.addChild("Content");
    // Stretching the anchors over the whole parent makes offsetMax the distance from the parent's
    // top right corner, so zero means that no room is taken.
    if (content) content->setAnchors({0, 0}, {1, 1});
    VXCanvasResizer& r = root->addComponent<VXCanvasResizer>();
    r.useSafeArea = useSafeArea;
    // Joining the active scene is what makes the object live, so it has to come after the fields
    // are set.
    eng::scenes().activeScene().addRoot(std::move(root));
    return r;
  }
  eng::RectTransform* content = nullptr;
};

TEST_F(CanvasResizerTest, ContentMovesDownByTheBannerInCanvasUnits) {
  services->banner = 150;
  VXCanvasResizer& r = resizer(1.5f);
  // The banner is 150 pixels high and the scale factor is 1.5, so the content moves by 150 / 1.5 =
  // 100 canvas units, downwards and hence negative.
  EXPECT_EQ(content->offsetMax(), eng::Vector2(0, -100));
  services->onBannerHeightChanged.invoke(0);
  EXPECT_EQ(content->offsetMax(), eng::Vector2(0, 0));
  EXPECT_FALSE(r.myCanvas->pixelPerfect);
}

TEST_F(CanvasResizerTest, NoContentOrWorldSpaceMeansNoOffset) {
  services->banner = 150;
  VXCanvasResizer& bare = resizer(1, false);
  // Without a child there is nothing to move, and the banner event must still pass without
  // touching the null childrect.
  services->onBannerHeightChanged.invoke(90);
  EXPECT_EQ(bare.childrect.get(), nullptr);
  resizer(1, true, true, eng::Canvas::RenderMode::WorldSpace);
  const eng::Vector2 before = content->offsetMax();
  services->onBannerHeightChanged.invoke(90);
  EXPECT_EQ(content->offsetMax(), before);
}

TEST_F(CanvasResizerTest, KeepsTheSafeAreaFitterInLineWithItsSwitch) {
  VXCanvasResizer& with = resizer(1);
  EXPECT_NE(with.getComponent<VXSafeArea>(), nullptr);
  VXCanvasResizer& without = resizer(1, true, false);
  without.gameObject().addComponent<VXSafeArea>();
  without.setEnabled(false);
  // The safe area component was added by hand after the resizer went live, so the resizer is
  // switched off and on to make it compare again. The frame that follows gives the removal time to
  // take effect.
  without.setEnabled(true);
  engine.frame(1.0 / 60);
  EXPECT_EQ(without.getComponent<VXSafeArea>(), nullptr);
}

TEST_F(CanvasResizerTest, DestroyedResizerStopsListening) {
  VXCanvasResizer& r = resizer(1);
  // Other objects may listen as well, so the test compares the count with its earlier value and
  // does not expect zero.
  const std::size_t listening = services->onBannerHeightChanged.listenerCount();
  EXPECT_GE(listening, 1u);
  eng::destroy(&r.gameObject());
  // Destruction is completed by the frame, so the count is read after it.
  engine.frame(1.0 / 60);
  EXPECT_EQ(services->onBannerHeightChanged.listenerCount(), listening - 1);
}

TEST_F(CanvasResizerTest, OpenUrlGoesThroughTheApplication) {
  VXCanvasResizer::OpenURL("https://balsa.example.org/privacy");
  EXPECT_EQ(eng::Application::state().openedUrls, (std::vector<std::string>{"https://balsa.example.org/privacy"}));
}

}  // namespace
