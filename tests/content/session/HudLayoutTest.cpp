// The flight HUD as a map scene places it, at the screen sizes players have: with each mission panel
// up in turn, a chat line showing, the countdown and the retry button up, and the failure screen over the retry button, no two
// panels meet.

#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/maps/MapScenes.h"
#include "content/session/GameCanvas.h"
#include "content/session/MissionScreens.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/session/VXChatCanvas.h"
#include "game/session/VXUIGameCanvas.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"
#include "tests/content/session/HudPanels.h"

namespace {

// One screen to lay the HUD out on. The device is part of the case because it changes which
// controls are shown, and name becomes the suffix of the test's name.
struct LayoutCase {
  const char* name;
  int width, height;
  VX_STATICS::DEVICE device;
};

class HudLayoutTest : public ::testing::TestWithParam<LayoutCase> {
 protected:
  HudLayoutTest() : engine(config()) {
    eng::log::setMinLevel(eng::log::Level::Warning);
    VX_STATICS::resetToDefaults();
    VXTools::resetToDefaults();
    // Device and resolution are set before the scene loads, so the HUD is built for this screen
    // from its first frame.
    VX_STATICS::setDevice(GetParam().device);
    eng::Screen::setResolution(GetParam().width, GetParam().height);
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);
    content::registerAll(engine);
    engine.settings().setInt("GAME_VIRGIN", 6969);
  }
  ~HudLayoutTest() override {
    eng::log::setMinLevel(eng::log::Level::Info);
    VX_STATICS::resetToDefaults();
    VXTools::resetToDefaults();
  }
  // Static because it runs in the constructor's initializer list, before the engine member exists.
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.streamingAssetsDir = eng::Paths::defaults().streamingAssetsDir;
    return c;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(0.02);
  }
  // Compares all the panels now shown and reports each pair that meets with both rectangles,
  // without stopping, so one run lists every clash. At least 8 panels are required, since a HUD
  // that failed to appear would have no overlaps and pass.
  void expectNoOverlap(const std::string& situation) {
    SCOPED_TRACE(situation);
    const auto panels = balsa::test::shownHudPanels();
    EXPECT_GE(panels.size(), 8u);
    for (const auto& [a, b] : balsa::test::overlappingPanels(panels))
      ADD_FAILURE() << a.name << " " << a.rect << " meets " << b.name << " " << b.rect;
  }

  eng::Engine engine;
};

TEST_P(HudLayoutTest, NoTwoPanelsMeet) {
  // The HUD comes with the map scene here instead of being instantiated alone; the frames let the
  // load finish and the layout settle before anything is looked up.
  eng::scenes().loadScene("SCENE_MAP_1");
  frames(3);
  auto* hud = eng::findObjectOfType<VXUIGameCanvas>();
  ASSERT_NE(hud, nullptr);
  expectNoOverlap("flying");

  VXChatCanvas* chat = eng::findObjectOfType<VXChatCanvas>();
  ASSERT_NE(chat, nullptr);
  VXChatMessage line(VXCharacterConfig::CHARACTER::AviatorAlex,
                     "A long line, long enough to fill the chat box to its edges on three lines of text, as the "
                     "longest lines of the missions do.");
  chat->StartTypewriter(line);
  ASSERT_NE(VX_STATICS::instantiateAtZero(content::kMissionTimerCanvas), nullptr);
  // Shown by hand, without a crash, to have the fullest screen the mission panels must share.
  hud->retryButton->gameObject().setActive(true);
  // The mission panels go up one at a time and each is hidden again before the next, so they are
  // checked against the rest of the HUD but not against one another.
  for (eng::Ref<eng::GameObject>* panel : {&hud->painelBALLONS, &hud->painelSTUNT, &hud->painelAEROBATICS,
                                           &hud->painelRING_CHASE}) {
    (*panel)->setActive(true);
    // Gives the newly shown panel time to be laid out before its rectangle is read.
    frames(2);
    expectNoOverlap((*panel)->name() + " up, a chat line, the countdown and the retry button");
    (*panel)->setActive(false);
  }

  // After a crash the chat goes and the retry button stays under the failure screen.
  chat->gameObject().setActive(false);
  ASSERT_NE(VX_STATICS::instantiateAtZero(content::kMissionFailedCanvas), nullptr);
  frames(2);
  expectNoOverlap("the failure screen over the retry button");
}

// Hd and Desktop have the same size and differ only in the device, which sets the desktop's
// controls apart from the effect of the resolution. WidePhone (20:9) and Tablet (4:3) are the
// widest and the squarest shapes.
INSTANTIATE_TEST_SUITE_P(
    Screens, HudLayoutTest,
    ::testing::Values(LayoutCase{"FullHd", 1920, 1080, VX_STATICS::DEVICE::MOBILE},
                      LayoutCase{"Hd", 1280, 720, VX_STATICS::DEVICE::MOBILE},
                      LayoutCase{"WidePhone", 2400, 1080, VX_STATICS::DEVICE::MOBILE},
                      LayoutCase{"Tablet", 2048, 1536, VX_STATICS::DEVICE::MOBILE},
                      LayoutCase{"Desktop", 1280, 720, VX_STATICS::DEVICE::DESKTOP}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
