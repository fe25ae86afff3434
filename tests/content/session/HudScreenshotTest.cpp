// The flight HUD drawn in a real window (software OpenGL on a private Xvfb; skipped where none can
// start), as a player entering from the menu sees it: during the fly-by no large flat white block is
// drawn anywhere (an on-screen stick without its picture draws as one), and in flight the minimap
// shows the aircraft's marker and no two HUD panels meet.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/session/GameCanvas.h"
#include "content/session/OverviewCanvas.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/backends/gl/GlRenderBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiOverlay.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"
#include "tests/content/session/HudPanels.h"
#include "tests/engine/app/XvfbDisplay.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kWidth = 960;  // a 16:9 screen, small enough for software drawing
constexpr int kHeight = 540;

class HudScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!xvfb.running()) GTEST_SKIP() << "no Xvfb: " << xvfb.error();
    eng::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    std::string why;
    window = eng::Window::open(settings, &why);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 window: " << why;
    eng::log::setMinLevel(eng::log::Level::Warning);
    VX_STATICS::resetToDefaults();
    VXTools::resetToDefaults();
    eng::EngineConfig config;
    config.dataDir = data.path();
    config.streamingAssetsDir = eng::Paths::defaults().streamingAssetsDir;
    engine = std::make_unique<eng::Engine>(config);
    eng::Screen::setResolution(kWidth, kHeight);
    auto gl = std::make_unique<eng::GlRenderBackend>();
    ASSERT_TRUE(gl->ready());
    eng::RenderSystem::current().setBackend(std::move(gl));
    window->syncWithEngine();
    eng::UiOverlay::install();
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(*engine, audio);
    content::registerAll(*engine);
    engine->settings().setInt("GAME_VIRGIN", 6969);
  }
  void TearDown() override {
    eng::log::setMinLevel(eng::log::Level::Info);
    VX_STATICS::resetToDefaults();
    VXTools::resetToDefaults();
  }

  std::vector<eng::Color32> frames(int count) {
    for (int i = 0; i < count; ++i) engine->frame(0.05);
    std::vector<eng::Color32> pixels;
    int w = 0, h = 0;
    EXPECT_TRUE(eng::RenderSystem::current().backend().readScreen(pixels, w, h));
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    return pixels;
  }
  static const eng::Color32& at(const std::vector<eng::Color32>& p, int x, int y) {
    return p[static_cast<std::size_t>(y * kWidth + x)];
  }
  static bool white(const eng::Color32& c) { return c.r > 245 && c.g > 245 && c.b > 245; }

  // The corners of the largest square, of the tiles laid over the screen, that is flat white.
  static int largestWhiteTile(const std::vector<eng::Color32>& p) {
    int largest = 0;
    for (int size : {16, 32, 48, 64}) {
      for (int y0 = 0; y0 + size <= kHeight; y0 += size / 2)
        for (int x0 = 0; x0 + size <= kWidth; x0 += size / 2) {
          bool all = true;
          for (int y = y0; y < y0 + size && all; ++y)
            for (int x = x0; x < x0 + size && all; ++x) all = white(at(p, x, y));
          if (all) largest = size;
        }
    }
    return largest;
  }

  balsa::test::XvfbDisplay xvfb{kWidth, kHeight};
  balsa::test::TempDir data;
  std::unique_ptr<eng::Window> window;
  std::unique_ptr<eng::Engine> engine;
};

TEST_F(HudScreenshotTest, FromTheMenuTheFlyByShowsNoWhiteBlockAndTheFlightShowsTheMarkerAndSeparatePanels) {
  VX_STATICS::lstScenes = {VX_STATICS::SCENES::MENU_SCENE, VX_STATICS::SCENES::SCENE_MAP_1};
  eng::scenes().loadScene("SCENE_MAP_1");
  const std::vector<eng::Color32> intro = frames(40);
  EXPECT_LT(largestWhiteTile(intro), 32) << "a flat white block is drawn over the fly-by";

  eng::GameObject* overlay = eng::GameObject::find(content::kOverviewCanvas);
  ASSERT_NE(overlay, nullptr);
  overlay->transform().find(content::kSkipButton)->gameObject().getComponent<eng::Button>()->onClick.invoke();
  const std::vector<eng::Color32> flight = frames(20);
  EXPECT_LT(largestWhiteTile(flight), 32);

  // The aircraft's marker: white near the middle of the minimap (the aircraft stands at the field's
  // centre).
  const std::vector<balsa::test::HudPanel> panels = balsa::test::shownHudPanels();
  const balsa::test::HudPanel* minimap = nullptr;
  for (const auto& panel : panels)
    if (panel.name == content::kPainelMinimapa) minimap = &panel;
  ASSERT_NE(minimap, nullptr);
  const eng::Vector2 centre = minimap->rect.center();
  int marker = 0;
  for (int y = static_cast<int>(centre.y) - 10; y <= static_cast<int>(centre.y) + 10; ++y)
    for (int x = static_cast<int>(centre.x) - 10; x <= static_cast<int>(centre.x) + 10; ++x)
      marker += white(at(flight, x, y));
  EXPECT_GT(marker, 15) << "the minimap draws no aircraft marker";

  for (const auto& [a, b] : balsa::test::overlappingPanels(panels))
    ADD_FAILURE() << a.name << " " << a.rect << " meets " << b.name << " " << b.rect;
}

}  // namespace
