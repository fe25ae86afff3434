// The customization scene as the game loads it: built headless with the chosen aircraft made
// paintable, the paint screen wired to its controls, brushes painting the fuselage and a save
// writing the aircraft's paint file; and what a player meets when the save, the reset or the stored
// choice goes wrong, played through the scene with scripted clicks and presses.

#include "content/maps/CustomizationScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/backends/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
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

  // Scripted input, each line "<seconds from now> <command>", replayed as `balsa --input` does; the
  // frames run until the last line has had `after` seconds.
  void play(const std::vector<std::pair<float, std::string>>& steps, float after = 0.2f) {
    std::ostringstream text;
    const float now = eng::Time::unscaledTime();
    float last = 0;
    for (const auto& [at, command] : steps) {
      text << now + at << " " << command << "\n";
      last = std::max(last, at);
    }
    auto parsed = eng::ScriptedInput::parse(text.str(), "player.input");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    eng::Input::system().addBackend(std::make_unique<eng::ScriptedInput>(std::move(parsed.commands), "player.input"));
    frames(static_cast<int>((last + after) * 60) + 1);
    EXPECT_EQ(eng::Input::system().failureCount(), 0);
  }
  // A bucket of red over the middle of the fuselage as the screen shows it, as a player would pour it.
  void pourRedPaint(VXUICustomizationCanvasManager& s) {
    play({{0.1f, "click ToggleBucket"}});
    s.colorPickerBucket->setColor(eng::Color::red());
    auto* manager = eng::findObjectOfType<VXCustomizationManager>();
    ASSERT_TRUE(manager && !manager->lstPaintableTextures.empty() && manager->lstPaintableTextures.front());
    auto* fuselage = manager->lstPaintableTextures.front()->getComponent<eng::Renderer>();
    ASSERT_TRUE(fuselage && eng::Camera::main());
    const eng::Vector3 at = eng::Camera::main()->worldToScreenPoint(fuselage->bounds().center);
    const std::string where = std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y));
    play({{0.1f, "pointer 0 down " + where}, {0.2f, "pointer 0 up " + where}});
  }
  static bool paintShows(VXCustomizationManager& m) {
    for (const auto& part : m.lstPaintableTextures)
      if (part && part->texture()->getPixels32() != m.originalPaintableMeshTexture->texture()->getPixels32())
        return true;
    return false;
  }
  std::filesystem::path paintFile() const { return dir.path() / "custom_ailerontrainner.png"; }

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

TEST_F(CustomizationSceneTest, ASaveBlockedByAFolderKeepsThePlayerAndThePaintAndSaysWhy) {
  // A folder where the paint file should be: the write cannot replace it.
  std::filesystem::create_directories(paintFile());
  VXUICustomizationCanvasManager& s = open();
  auto* manager = eng::findObjectOfType<VXCustomizationManager>();
  pourRedPaint(s);
  ASSERT_TRUE(paintShows(*manager));

  eng::log::Capture log;
  play({{0.1f, "click ButtonMenu"}, {0.3f, "click ButtonSaveToMenu"}}, 3.0f);
  EXPECT_EQ(eng::scenes().activeScene().name(), "CUSTOMIZATION_SCENE");
  EXPECT_TRUE(VXLoadingScene::nextSceneName.empty());
  EXPECT_FALSE(s.painelSaving->activeSelf());
  ASSERT_TRUE(s.painelError->activeInHierarchy());
  EXPECT_NE(s.textError->text().find("A folder stands where the file should be"), std::string::npos);
  EXPECT_NE(s.textError->text().find(paintFile().string()), std::string::npos);
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "[VXCustomizationManager|onSavePressed]"));
  EXPECT_FALSE(log.contains("saved "));
  EXPECT_TRUE(std::filesystem::is_directory(paintFile()));
  // The paint is still on the aircraft, and the fuselage still shows it.
  EXPECT_TRUE(paintShows(*manager));
  for (const auto& part : manager->lstPaintableTextures)
    EXPECT_EQ(part->getComponent<eng::Renderer>()->sharedMaterial()->mainTexture(), part->texture());

  // Once the way is clear the same paint saves, and the player may go.
  play({{0.1f, "click ButtonCloseError"}});
  EXPECT_FALSE(s.painelError->activeInHierarchy());
  std::filesystem::remove(paintFile());
  play({{0.1f, "click ButtonSave"}}, 2.5f);
  EXPECT_TRUE(log.contains(eng::log::Level::Info, "saved " + paintFile().string()));
  EXPECT_FALSE(s.painelError->activeInHierarchy());
  const auto stored = VXMobileTextureIO::LoadPngFromPersistent("custom_ailerontrainner");
  ASSERT_TRUE(stored);
  EXPECT_NE(stored->getPixels32(), manager->originalPaintableMeshTexture->texture()->getPixels32());
}

TEST_F(CustomizationSceneTest, AStoredPaintThatCannotBeDeletedIsShownAndTheAircraftKeepsIt) {
  // A folder with something in it cannot be removed like a file.
  std::filesystem::create_directories(paintFile() / "inside");
  VXUICustomizationCanvasManager& s = open();
  auto* manager = eng::findObjectOfType<VXCustomizationManager>();
  eng::GameObject* shown = manager->instantiated.get();
  play({{0.1f, "click ButtonDefault"}}, 0.3f);
  ASSERT_TRUE(s.painelError->activeInHierarchy());
  EXPECT_NE(s.textError->text().find("could not be deleted"), std::string::npos);
  EXPECT_EQ(manager->instantiated.get(), shown);
  EXPECT_EQ(manager->resetStep, -1);

  // With the file gone the reset goes through.
  play({{0.1f, "click ButtonCloseError"}});
  std::filesystem::remove_all(paintFile());
  play({{0.1f, "click ButtonDefault"}}, 0.3f);
  EXPECT_FALSE(s.painelError->activeInHierarchy());
  ASSERT_TRUE(manager->instantiated);
  EXPECT_NE(manager->instantiated.get(), shown);
  EXPECT_EQ(manager->instantiated->name(), "ailerontrainner");
}

TEST_F(CustomizationSceneTest, AStoredAircraftThatIsNoCatalogueKeyNeverNamesAPathAndTheTrainerIsShown) {
  engine.settings().setString("SELECTED_LAST_FAMILY", "PACKTRAINER");
  engine.settings().setString("SELECTED_LAST_AIRCRAFT-PACKTRAINER", "../../etc/passwd");
  eng::log::Capture log;
  VXUICustomizationCanvasManager& s = open();
  auto* manager = eng::findObjectOfType<VXCustomizationManager>();
  ASSERT_TRUE(manager->instantiated);
  EXPECT_EQ(manager->instantiated->name(), "ailerontrainner");
  EXPECT_FALSE(manager->lstPaintableTextures.empty());
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "\"../../etc/passwd\" is no aircraft of the catalogue"));
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);
  // Its paint saves under the trainer's name, inside the data folder.
  pourRedPaint(s);
  play({{0.1f, "click ButtonSave"}}, 2.5f);
  EXPECT_TRUE(std::filesystem::is_regular_file(paintFile()));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / ".." / ".." / "etc" / "passwd.png"));
}

}  // namespace
