// The customization scene as the game loads it: built headless with the chosen aircraft made
// paintable, the paint screen wired to its controls, brushes painting the fuselage and a save
// writing the aircraft's paint file.

#include "content/maps/CustomizationScene.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Slider.h"
#include "game/menu/VXCustomizationOnAirplane.h"
#include "game/menu/flow/VXCustomizationManager.h"
#include "game/menu/flow/VXUICustomizationCanvasManager.h"
#include "game/menu/flow/VXUICustomizationCategory.h"
#include "game/shell/VXLoadingScene.h"
#include "game/shell/VXMobileTextureIO.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"
#include "sdk/painting/PaintPointer.h"
#include "tests/support/TempDir.h"

namespace {

// Runs the customization scene headless and drives its paint screen through the same toggles,
// slider and colour picker a player uses. Each test opens the scene, lets a few frames pass and
// works on the canvas manager it finds. The paint test then sends a ray at the aircraft, saves and
// reads the PNG back. Saved files go to a temporary folder owned by the fixture, and the game's
// statics are reset around each test.
class CustomizationSceneTest : public ::testing::Test {
 protected:
  CustomizationSceneTest() : engine(config()) {
    reset();
    // Registered ahead of the rest, since filling the build list leaves a builder that is already
    // present in place.
    content::registerCustomizationScene(engine);
    content::registerAll(engine);
  }
  ~CustomizationSceneTest() override { reset(); }
  static void reset() {
    VX_STATICS::resetToDefaults();
    VXTools::resetToDefaults();
    VXLoadingScene::nextSceneName.clear();
  }
  eng::EngineConfig config() {
    eng::EngineConfig c;
    c.dataDir = dir.path();
    c.streamingAssetsDir = BALSA_SOURCE_DATA_DIR;
    return c;
  }
  void frames(int n) { engine.runFrames(n, 1.0 / 60); }

  VXUICustomizationCanvasManager& open() {
    eng::scenes().loadScene(content::kCustomizationScene);
    frames(3);
    auto* screen = eng::findObjectOfType<VXUICustomizationCanvasManager>();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }

  // Must stay declared before the engine: members are constructed in this order, and config()
  // reads the folder's path while the engine is being initialised. Destruction runs in reverse, so
  // the engine is gone before its folder.
  balsa::test::TempDir dir;
  eng::Engine engine;
};

TEST_F(CustomizationSceneTest, LoadsHeadlessWithThePaintableAircraftAndAWiredScreen) {
  eng::log::Capture log;
  VXUICustomizationCanvasManager& s = open();
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);
  EXPECT_EQ(eng::scenes().activeScene().name(), "CUSTOMIZATION_SCENE");
  auto* manager = eng::findObjectOfType<VXCustomizationManager>();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->instantiated);
  EXPECT_EQ(manager->instantiated->name(), "ailerontrainner");
  EXPECT_FALSE(manager->lstPaintableTextures.empty());
  EXPECT_TRUE(manager->originalPaintableMeshTexture);
  EXPECT_TRUE(s.configBucket && s.configSpray && s.configDecal && s.painelDecal && s.painelSaveChanges &&
              s.colorPickerBucket && s.colorPickerSpray && s.colorPickerDecal && s.previewDecalImage &&
              s.previewSprayImage && s.paintBucket && s.paintSpray && s.toolsBucket && s.toolsSpray &&
              s.toolsDecals && s.painelSaving && s.toggleBucket && s.toggleSpray && s.toggleDecal && s.painelTools &&
              s.painelButtons && s.painelSliders);
  // The decal tool is open with the first decal of the first category chosen.
  EXPECT_TRUE(s.configDecal->activeInHierarchy());
  EXPECT_TRUE(s.painelDecal->activeInHierarchy());
  EXPECT_FALSE(s.configBucket->activeInHierarchy());
  ASSERT_TRUE(s.paintDecalSelected);
  EXPECT_TRUE(s.paintDecalSelected->gameObject().activeInHierarchy());
  EXPECT_EQ(eng::findObjectOfType<VXUICustomizationCategory>()->index, 0);
  EXPECT_NE(eng::findObjectOfType<sdk::painting::PaintPointer>(), nullptr);
  EXPECT_TRUE(s.paintSpray->continuous);
  EXPECT_FALSE(s.paintBucket->continuous);
}

TEST_F(CustomizationSceneTest, ControlsReachTheScreenAndTheBucketPaintsTheSavedFile) {
  VXUICustomizationCanvasManager& s = open();
  s.toggleBucket->setIsOn(true);
  EXPECT_TRUE(s.configBucket->activeInHierarchy());
  EXPECT_TRUE(s.toolsBucket->activeInHierarchy());
  EXPECT_FALSE(s.configDecal->activeInHierarchy());
  s.toggleSpray->setIsOn(true);
  // Looked up by name, so the slider's object name and its place under the spray panel are part of
  // what the test fixes.
  auto* radius = s.configSpray->transform().find("SliderRadius");
  ASSERT_NE(radius, nullptr);
  radius->gameObject().getComponent<eng::Slider>()->setValue(1.0f);
  EXPECT_FLOAT_EQ(s.sprayRadius, 1.0f);
  // The preview is scaled to twice the radius: 1.0 gives 2 on each axis.
  EXPECT_EQ(s.previewSprayImage->transform().localScale(), eng::Vector3(2, 2, 2));

  // Paint the whole fuselage red with the bucket, from in front of the aircraft towards it.
  s.toggleBucket->setIsOn(true);
  // The spray was selected last, so the bucket is switched back on before its colour is set.
  s.colorPickerBucket->setColor(eng::Color::red());
  auto* manager = eng::findObjectOfType<VXCustomizationManager>();
  bool painted = false;
  // Each ray points from its start through the origin: (0, 10, 0) gives the direction (0, -1, 0).
  // The || stops further painting after the first hit, so one reachable side is enough.
  for (const eng::Vector3 from : {eng::Vector3(0, 0.3f, -10), eng::Vector3(0, 10, 0), eng::Vector3(10, 0.3f, 0)})
    painted = painted || s.paintBucket->paintFromRay(from, -from.normalized(), 50);
  ASSERT_TRUE(painted);
  s.onSavePaiting();
  // 140 frames are about 2.3 s of game time, in which the file must be written and the saving
  // panel must close again.
  frames(140);
  const auto stored = VXMobileTextureIO::LoadPngFromPersistent("custom_ailerontrainner");
  ASSERT_TRUE(stored);
  // The untouched texture is the yardstick: equal width shows that the resolution was kept,
  // differing pixels that the paint reached the file.
  const auto reference = manager->originalPaintableMeshTexture->texture();
  EXPECT_EQ(stored->width(), reference->width());
  EXPECT_NE(stored->getPixels32(), reference->getPixels32());
  EXPECT_FALSE(s.painelSaving->activeSelf());
}

}  // namespace
