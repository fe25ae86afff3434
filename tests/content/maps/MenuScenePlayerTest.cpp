// The menu's small parts where a player meets them, driven by scripted clicks on the real scene: the
// flag picker, the click sounds, the blinking Play marker, the mode panel hidden until asked for, the
// capture tool from the command line's hook, and the buttons' pictures, which a headless run never
// takes but does load from the cache in the data folder when aircraft, paint and version match.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/maps/MenuScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/backends/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/BlinkObject.h"
#include "game/menu/ClickAudio.h"
#include "game/menu/CreateFlagButtons.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "game/menu/flow/AircraftPictureCache.h"
#include "game/menu/flow/AircraftPictures.h"
#include "game/menu/flow/AircraftPictureStudio.h"
#include "game/menu/flow/ButtonShowAircraftScroll.h"
#include "game/menu/flow/MenuScrollsController.h"
#include "game/menu/flow/SpawnModelOnMenu.h"
#include "game/menu/flow/VXMenuCycleAirplanes.h"
#include "game/session/VXUIControllerConfig.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VXLoadingScene.h"
#include "game/shell/VXMobileTextureIO.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"
#include "tests/content/maps/ContentFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Runs the real menu scene headless and drives it by scripted clicks, so a button's name, its
// wiring and its effect are tested together. The cases open the scene with openMenu or the capture
// hook, send clicks through click, which writes a timed input script and steps the engine until it
// has played, and then read components back. Settings and cached pictures live in the engine's
// data folder, so whatever a case wants the menu to find there must be stored before the scene is
// loaded.
class MenuScenePlayerTest : public balsa::test::ContentFixture<> {
 protected:
  MenuScenePlayerTest() {
    content::registerAll(engine);
  }
  // The extra frame takes the run past the requested time instead of just short of it: 0.6 s gives
  // 36 + 1 = 37 frames.
  void seconds(float s) { engine.runFrames(static_cast<int>(s * 60) + 1, 1.0 / 60); }
  MenuScrollsController& openMenu() {
    eng::scenes().loadScene(content::kMenuScene);
    seconds(0.6f);
    auto* controller = eng::findObjectOfType<MenuScrollsController>();
    EXPECT_NE(controller, nullptr);
    return *controller;
  }
  // Clicks by object name, `gap` seconds apart from now on, as `balsa --input` would; `each` runs
  // after every frame meanwhile.
  void click(const std::vector<std::string>& names, float gap = 0.1f, const std::function<void()>& each = {}) {
    // Script times count from the engine's current unscaled time, not from zero. At 10 s with the
    // default gap, two names become "10.1 click A" and "10.2 click B"; the += also spaces out the
    // names.
    std::ostringstream text;
    float at = eng::Time::unscaledTime();
    for (const std::string& name : names) text << (at += gap) << " click " << name << "\n";
    auto parsed = eng::ScriptedInput::parse(text.str(), "player.input");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // Each call adds one more backend holding just its own commands, and ownership of it passes to
    // the input system.
    eng::Input::system().addBackend(std::make_unique<eng::ScriptedInput>(std::move(parsed.commands), "player.input"));
    // Covers every gap plus 0.1 s for the last click to take effect: one name at the default gap
    // gives 0.2 s, so 12 + 1 = 13 frames.
    const int frames = static_cast<int>((gap * static_cast<float>(names.size()) + 0.1f) * 60) + 1;
    for (int i = 0; i < frames; ++i) {
      engine.frame(1.0 / 60);
      if (each) each();
    }
    // Stops a click that the input system counts as failed from passing unnoticed when a caller
    // checks little afterwards.
    EXPECT_EQ(eng::Input::system().failureCount(), 0);
  }
  // The search includes inactive objects, so hidden panels are found too. T must be a component
  // the object carries; the first match wins, and null means that none has the name.
  template <class T>
  static T* named(const std::string& name) {
    for (T* c : eng::findObjectsOfType<T>(true))
      if (c->gameObject().name() == name) return c;
    return nullptr;
  }
  // Gives a borrowed pointer, good for looking at or comparing but not for keeping. It is null
  // when there is no active card, no image on it or no sprite in the image.
  const eng::Sprite* cardPicture() {
    auto* card = eng::findObjectOfType<ButtonShowAircraftScroll>();
    return card && card->aircraftImage ? card->aircraftImage->sprite().get() : nullptr;
  }

};

TEST_F(MenuScenePlayerTest, TheFlagPickerOpensStoresTheChosenFlagAndCloses) {
  openMenu();
  // Looked up by its Transform, which a game object has whatever else it carries, and while the
  // panel is still hidden.
  eng::GameObject* panel = named<eng::Transform>("FlagsPanel") ? &named<eng::Transform>("FlagsPanel")->gameObject() : nullptr;
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());
  // A fresh player gets the default flag, stored at once.
  EXPECT_EQ(engine.settings().getString(StoredKeys::kFlagSelected), "UN");
  EXPECT_EQ(named<eng::Text>("Country")->text(), "United Nations");
  click({"ButtonFlag"});
  EXPECT_TRUE(panel->activeSelf());
  click({"BR"});
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(named<eng::Text>("Country")->text(), "Brazil");
  // A second Settings object on the same file sees only what reached the disk, so this proves that
  // the choice was saved and not merely held in memory.
  eng::Settings saved(engine.settings().file());
  saved.load();
  EXPECT_EQ(saved.getString(StoredKeys::kFlagSelected), "BR");
}

TEST_F(MenuScenePlayerTest, ButtonsAndTogglesClickAndThePlayMarkerBlinks) {
  openMenu();
  auto* sound = eng::findObjectOfType<ClickAudio>();
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(sound->click && sound->click->clip());
  EXPECT_FALSE(sound->click->isPlaying());
  bool clicked = false;
  // The sound may be over before click returns, so it is sampled after every frame and one playing
  // frame is remembered.
  click({"FamilyShowScrollButton"}, 0.1f, [&] { clicked = clicked || sound->click->isPlaying(); });
  EXPECT_TRUE(clicked);

  auto* blink = eng::findObjectOfType<BlinkObject>();
  ASSERT_NE(blink, nullptr);
  ASSERT_TRUE(blink->target);
  EXPECT_EQ(blink->target->name(), "PlayArrow");
  // 120 frames are 2 s of game time, in which the marker has to be seen both on and off; the phase
  // in which it starts doesn't matter.
  bool shown = false, hidden = false;
  for (int i = 0; i < 120; ++i) {
    engine.frame(1.0 / 60);
    (blink->target->activeSelf() ? shown : hidden) = true;
  }
  EXPECT_TRUE(shown && hidden);
}

TEST_F(MenuScenePlayerTest, TheModePanelWaitsHiddenUntilItsButton) {
  openMenu();
  // The panel starts inactive, so the search must include inactive objects.
  auto* panel = eng::findObjectOfType<VXUIControllerConfig>(true);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->gameObject().activeInHierarchy());
  click({"ButtonMode"});
  EXPECT_TRUE(panel->gameObject().activeInHierarchy());
}

TEST_F(MenuScenePlayerTest, TheCaptureHookHidesTheMenuAndCyclesTheFleet) {
  // Hooked up before the load, because the tool is placed in answer to the menu scene being
  // loaded. The token is kept to take the listener off again at the end.
  const eng::EventToken token = content::placeCaptureToolInMenu(engine);
  VXTools::LoadScene(content::kMenuScene);
  // The tool appears some frames after the request, so the wait polls for it, for at most 600
  // frames or 10 s of game time.
  for (int i = 0; i < 600 && !eng::findObjectOfType<VXMenuCycleAirplanes>(); ++i) engine.frame(1.0 / 60);
  ASSERT_NE(eng::findObjectOfType<VXMenuCycleAirplanes>(), nullptr);
  seconds(1);
  auto* controller = eng::findObjectOfType<MenuScrollsController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_GT(controller->transform().childCount(), 0u);
  EXPECT_EQ(controller->transform().child(0).gameObject().name(), "MenuCanvas");
  // Only the canvas under the controller is switched off. The controller's own object stays
  // active, which is why the search above still finds it.
  EXPECT_FALSE(controller->transform().child(0).gameObject().activeSelf());
  auto* spawn = eng::findObjectOfType<SpawnModelOnMenu>();
  ASSERT_NE(spawn, nullptr);
  // The list's first aircraft, not the one the menu restored, stays until the changes begin.
  EXPECT_EQ(spawn->modelOnSceneName, VXMenuCycleAirplanes::defaultAirplanes().front());
  // With the second already run this makes 61 + 331 = 392 frames, about 6.5 s after the tool
  // appeared: past its opening wait, while the second aircraft is on show.
  seconds(5.5f);
  EXPECT_EQ(spawn->modelOnSceneName, VXMenuCycleAirplanes::defaultAirplanes()[1]);
  engine.scenes().sceneLoaded.remove(token);
}

TEST_F(MenuScenePlayerTest, HeadlessPicturesStayBlankAndNothingIsPhotographedOrStored) {
  openMenu();
  click({"FamilyShowScrollButton"});
  auto* pictures = eng::findObjectOfType<AircraftPictures>();
  ASSERT_NE(pictures, nullptr);
  // Nothing may be left queued, or a picture could still be taken after the checks below.
  EXPECT_EQ(pictures->pending(), 0u);
  EXPECT_FALSE(pictures->hasPicture("ailerontrainner"));
  ASSERT_NE(cardPicture(), nullptr);
  ASSERT_TRUE(cardPicture()->texture);
  // A transparent texel, never a white square.
  EXPECT_EQ(cardPicture()->texture->width(), 1);
  // The search covers inactive objects too, so null means the camera was not even created and
  // switched off.
  EXPECT_EQ(named<eng::Camera>("PictureCamera"), nullptr);
  EXPECT_FALSE(std::filesystem::exists(AircraftPictureCache::defaultFolder()));
}

TEST_F(MenuScenePlayerTest, CachedPicturesAreShownWhileAircraftPaintAndVersionMatch) {
  // A picture cached by an earlier windowed run, for the default aircraft as it is now.
  eng::Texture2D picture(AircraftPictureStudio::kWidth, AircraftPictureStudio::kHeight);
  picture.fill({200, 30, 30, 255});
  // Stored before the menu opens, so that the picture is already on disk when the scene looks for
  // it.
  ASSERT_TRUE(AircraftPictureCache().store("ailerontrainner", picture));
  // Kept now because the name depends on the aircraft's current paint; after the repaint below it
  // could no longer be computed.
  const std::string firstName = AircraftPictureCache::fileName("ailerontrainner");
  ASSERT_TRUE(eng::files::exists(AircraftPictureCache::defaultFolder() / firstName));

  openMenu();
  auto* pictures = eng::findObjectOfType<AircraftPictures>();
  ASSERT_NE(pictures, nullptr);
  EXPECT_TRUE(pictures->hasPicture("ailerontrainner"));
  ASSERT_NE(cardPicture(), nullptr);
  ASSERT_EQ(cardPicture()->texture->width(), AircraftPictureStudio::kWidth);
  auto* texture = dynamic_cast<eng::Texture2D*>(cardPicture()->texture.get());
  ASSERT_NE(texture, nullptr);
  // The picture was filled with one colour, so any texel shows whether the stored pixels came
  // back.
  EXPECT_EQ(texture->getPixel32(10, 10), (eng::Color32{200, 30, 30, 255}));
  // The collapsed family button shows the trainers' representative: the same aircraft.
  EXPECT_EQ(eng::findObjectOfType<MenuScrollsController>()->familyShowScrollButtonImage->sprite().get(), cardPicture());

  // A new paint makes another name: the old picture no longer applies, and the next store replaces it.
  eng::Texture2D paint(4, 4);
  // The paint is saved under "custom_" plus the aircraft's key, and its presence alone is enough
  // to change the picture's file name.
  ASSERT_TRUE(VXMobileTextureIO::SavePng(*paint.encodeToPNG(), "custom_ailerontrainner"));
  EXPECT_NE(AircraftPictureCache::fileName("ailerontrainner"), firstName);
  EXPECT_EQ(AircraftPictureCache().load("ailerontrainner", picture.width(), picture.height()), nullptr);
  ASSERT_TRUE(AircraftPictureCache().store("ailerontrainner", picture));
  // A store under the new name also removes the aircraft's outdated file, so repainting does not
  // pile up pictures.
  EXPECT_FALSE(eng::files::exists(AircraftPictureCache::defaultFolder() / firstName));
  EXPECT_TRUE(eng::files::exists(AircraftPictureCache::defaultFolder() / AircraftPictureCache::fileName("ailerontrainner")));
}

// Needs no scene, so it builds a bare engine on a temporary folder. The folder is declared first
// and therefore outlives the engine that uses it.
TEST(AircraftPictureCacheTest, OnlyPlainKeysMakeFileNames) {
  balsa::test::TempDir dir;
  eng::EngineConfig c;
  c.dataDir = dir.path();
  eng::Engine engine(c);
  eng::Texture2D picture(2, 2);
  // Keys with a slash, a backslash or only dots, and the empty key, get an empty file name, and
  // store refuses them by returning false.
  for (const char* key : {"../../etc/passwd", "a/b", "", "..", "x\\y"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(AircraftPictureCache::fileName(key), "");
    eng::log::Capture log;
    EXPECT_FALSE(AircraftPictureCache().store(key, picture));
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "etc"));
  const std::string name = AircraftPictureCache::fileName("f14");
  EXPECT_EQ(name.rfind("f14-", 0), 0u);
  // "f14-" takes 4 characters, followed by 16 and then 4 more, 24 in all. A change to the name's
  // format has to change this sum.
  EXPECT_EQ(name.size(), std::string("f14-").size() + 16 + 4);
}

}  // namespace
