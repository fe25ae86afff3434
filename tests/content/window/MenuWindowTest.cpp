// The menu drawn by OpenGL in a window on a private Xvfb, as a player sees it: every picture on a
// button shows an aircraft (none is a blank white square), the Play button shows the word PLAY, the
// panels leave one another alone, and the pictures taken are kept for the next start, which shows
// them without taking them again. Skips when Xvfb is missing or no OpenGL 3.3 window can be made.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/maps/MenuScene.h"
#include "engine/app/Window.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/backends/ScriptedInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/backends/gl/GlRenderBackend.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "game/menu/flow/AircraftPictureCache.h"
#include "game/menu/flow/AircraftPictures.h"
#include "game/menu/flow/MenuScrollsController.h"
#include "game/shell/VXLoadingScene.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"
#include "tests/content/maps/UiLayoutChecks.h"
#include "tests/engine/app/XvfbDisplay.h"
#include "tests/support/TempDir.h"

namespace {

using balsa::test::Box;
using balsa::test::screenBox;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kMaxFrames = 400;  // to take every picture a state needs

class MenuWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!xvfb.running()) GTEST_SKIP() << "no Xvfb: " << xvfb.error();
    eng::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    std::string why;
    window = eng::Window::open(settings, &why);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 window: " << why;
    start();
  }
  void TearDown() override { stop(); }

  // A start of the game on the data folder, drawing through OpenGL.
  void start() {
    reset();
    eng::EngineConfig config;
    config.dataDir = data.path();
    config.streamingAssetsDir = BALSA_SOURCE_DATA_DIR;
    engine = std::make_unique<eng::Engine>(config);
    eng::Screen::setResolution(kWidth, kHeight);
    auto gl = std::make_unique<eng::GlRenderBackend>();
    ASSERT_TRUE(gl->ready());
    eng::RenderSystem::current().setBackend(std::move(gl));
    window->syncWithEngine();
    eng::UiOverlay::install();
    content::registerAll(*engine);
  }
  void stop() {
    engine.reset();
    reset();
  }
  static void reset() {
    VX_STATICS::resetToDefaults();
    VXTools::resetToDefaults();
    VXLoadingScene::nextSceneName.clear();
    VXMenuButtonPlay::OnPlayPressed.removeAll();
    VXMenuButtonItem::onMenuItemSelected.removeAll();
  }

  void frames(int n) { engine->runFrames(n, 1.0 / 60); }
  AircraftPictures& openMenu() {
    eng::scenes().loadScene(content::kMenuScene);
    frames(40);
    canvas = nullptr;
    for (eng::Canvas* c : eng::findObjectsOfType<eng::Canvas>())
      if (c->isRootCanvas() && c->gameObject().name() == "MenuCanvas") canvas = &c->rectTransform();
    EXPECT_NE(canvas, nullptr);
    return *eng::findObjectOfType<AircraftPictures>();
  }
  void click(const std::string& name) {
    std::ostringstream text;
    text << eng::Time::unscaledTime() + 0.05f << " click " << name << "\n";
    auto parsed = eng::ScriptedInput::parse(text.str(), "player.input");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    eng::Input::system().addBackend(std::make_unique<eng::ScriptedInput>(std::move(parsed.commands), "player.input"));
    frames(6);
    EXPECT_EQ(eng::Input::system().failureCount(), 0) << name;
  }
  // Frames until every picture asked for is there; how many it took.
  int untilPicturesTaken(AircraftPictures& pictures) {
    int n = 0;
    for (frames(2), n = 2; n < kMaxFrames && pictures.pending() > 0; ++n) frames(1);
    frames(2);  // drawn once more with the pictures on
    return n;
  }
  std::vector<eng::Color32> screen() {
    std::vector<eng::Color32> pixels;
    int w = 0, h = 0;
    EXPECT_TRUE(eng::RenderSystem::current().backend().readScreen(pixels, w, h));
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    return pixels;
  }

  struct Region {
    int pixels = 0, white = 0, dark = 0, unlike = 0;  // unlike: far from `ground`
  };
  static Region measure(const std::vector<eng::Color32>& pixels, const Box& b, eng::Color32 ground) {
    Region r;
    for (int y = std::max(0, static_cast<int>(b.y0) + 1); y < std::min(kHeight, static_cast<int>(b.y1) - 1); ++y)
      for (int x = std::max(0, static_cast<int>(b.x0) + 1); x < std::min(kWidth, static_cast<int>(b.x1) - 1); ++x) {
        const eng::Color32 p = pixels[static_cast<std::size_t>(y * kWidth + x)];
        ++r.pixels;
        if (p.r > 235 && p.g > 235 && p.b > 235) ++r.white;
        if (p.r + p.g + p.b < 150) ++r.dark;
        if (std::abs(p.r - ground.r) + std::abs(p.g - ground.g) + std::abs(p.b - ground.b) > 60) ++r.unlike;
      }
    return r;
  }

  // Every shown image on a button, other than the button's own face: none may be a white square,
  // and each picture of an aircraft must show something on the button's colour.
  void expectPicturesOnButtons(const std::string& state) {
    SCOPED_TRACE(state);
    const std::vector<eng::Color32> pixels = screen();
    int pictures = 0;
    for (eng::Image* image : canvas->gameObject().getComponentsInChildren<eng::Image>()) {
      if (image->gameObject().getComponent<eng::Button>() || balsa::test::coversParent(image->rectTransform())) continue;
      bool onButton = false;
      for (eng::Transform* t = image->transform().parent(); t && !onButton; t = t->parent())
        onButton = t->gameObject().getComponent<eng::Button>() != nullptr;
      const Box b = screenBox(image->rectTransform());
      if (!onButton || b.width() < 20 || b.height() < 20) continue;
      const auto shown = balsa::test::unmasked(image->gameObject(), b);
      if (!shown || shown->height() < 20) continue;
      const Region r = measure(pixels, *shown, {51, 69, 89, 255});
      ASSERT_GT(r.pixels, 0);
      EXPECT_LT(r.white, r.pixels / 2) << balsa::test::pathOf(image->gameObject()) << " is a white square";
      if (image->gameObject().name() == "Picture") {
        ++pictures;
        EXPECT_GT(r.unlike, r.pixels / 20) << balsa::test::pathOf(image->gameObject()) << " shows no aircraft";
      }
    }
    EXPECT_GT(pictures, 0);
  }

  balsa::test::XvfbDisplay xvfb{kWidth, kHeight};
  balsa::test::TempDir data;
  std::unique_ptr<eng::Window> window;
  std::unique_ptr<eng::Engine> engine;
  eng::RectTransform* canvas = nullptr;
};

TEST_F(MenuWindowTest, ButtonsShowTheirAircraftPlayShowsItsWordAndTheNextStartReusesThePictures) {
  AircraftPictures& pictures = openMenu();
  ASSERT_NE(canvas, nullptr);
  untilPicturesTaken(pictures);
  EXPECT_TRUE(pictures.hasPicture("ailerontrainner"));
  expectPicturesOnButtons("collapsed lists");
  EXPECT_EQ(balsa::test::lines(balsa::test::overlappingPanels(*canvas)), "");

  // The word PLAY in black on the button.
  eng::Text* play = nullptr;
  for (eng::Text* t : canvas->gameObject().getComponentsInChildren<eng::Text>())
    if (t->gameObject().name() == "Play") play = t;
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->text(), "PLAY");
  const Region word = measure(screen(), screenBox(play->rectTransform()), {242, 179, 51, 255});
  EXPECT_GT(word.dark, 100) << "no word on the Play button";

  click("FamilyShowScrollButton");
  untilPicturesTaken(pictures);
  expectPicturesOnButtons("family list");
  EXPECT_EQ(balsa::test::lines(balsa::test::overlappingPanels(*canvas)), "");
  click("packcommercial");
  click("AircraftShowScrollButton");
  untilPicturesTaken(pictures);
  expectPicturesOnButtons("aircraft list");
  EXPECT_TRUE(pictures.hasPicture("a380"));

  // A later start loads what this one took: the family pictures come from the data folder within
  // a frame or two, where taking nine of them needs two frames each.
  const auto stored = std::distance(std::filesystem::directory_iterator(AircraftPictureCache::defaultFolder()),
                                    std::filesystem::directory_iterator());
  EXPECT_GE(stored, 14);  // the nine family pictures and the commercial aircraft
  stop();
  start();
  AircraftPictures& again = openMenu();
  click("FamilyShowScrollButton");
  EXPECT_EQ(again.pending(), 0u);
  for (const char* key : {"extra300redbull", "ailerontrainner", "pipercub", "pittss2b", "easyglider", "spitfire",
                          "f22", "concorde", "flatana"})
    EXPECT_TRUE(again.hasPicture(key)) << key;
}

}  // namespace
