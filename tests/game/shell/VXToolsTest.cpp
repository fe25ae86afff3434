/*
 * Drives the toolkit through scene loads, pauses and frames, and judges it by its side effects:
 * recorded service calls, stored settings and the engine's global time, audio and screen state.
 * The first Instance() call creates the toolkit and starts its services, so tests that need
 * scene-load behaviour make that call before entering a scene. Scene loads then set the frame
 * rate, the menu flag, the banner and the interstitial count. The parameter tables cover the frame
 * rate and the scene-name rules.
 */
#include "game/shell/VXTools.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using balsa::test::ShellFixture;

class VXToolsTest : public ShellFixture {
 protected:
  // A scene of that name, loaded single (the toolkit hears its load).
  void enter(const std::string& name) {
    if (!engine.sceneRegistry().contains(name)) engine.sceneRegistry().add(name, [](eng::Scene&) {});
    eng::scenes().loadScene(name);
    // One frame is run here so that the load has taken effect before the caller checks flags or
    // service calls.
    engine.frame(1.0 / 60);
  }
};

TEST_F(VXToolsTest, FirstUseCreatesThePersistentToolkitFromItsModel) {
  VXTools* tools = VXTools::Instance();
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(tools->gameObject().name(), "VXTools");
  EXPECT_EQ(tools->gameObject().scene(), &eng::scenes().persistentScene());
  EXPECT_EQ(VXTools::Instance(), tools);
  EXPECT_EQ(eng::Screen::sleepTimeout(), eng::Screen::kNeverSleep);
  EXPECT_TRUE(tools->isMenuOrLoadingScene);
  // The services start at creation: the online start-up, then the ads facade, then the games service.
#ifdef NDEBUG
  const std::string environment = "production";
#else
  const std::string environment = "editor";
#endif
  // The whole list is compared, so the order of the three starts counts as well as their presence.
  EXPECT_EQ(services->calls,
            (std::vector<std::string>{"startOnlineServices:" + environment, "startAds", "startSocial"}));
  enter("SCENE_MAP_1");
  EXPECT_EQ(VXTools::Instance(), tools);  // survives scene loads
}

// The error hits the first start in the chain. The two later starts depend on its success, but the
// toolkit object itself must still be returned.
TEST_F(VXToolsTest, FailedServiceStartIsLoggedAndLeavesAdsAndSocialUnstarted) {
  services->startError = "no network";
  eng::log::Capture log;
  ASSERT_NE(VXTools::Instance(), nullptr);
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "no network"));
  EXPECT_EQ(services->count("startAds"), 0);
  EXPECT_EQ(services->count("startSocial"), 0);
}

TEST_F(VXToolsTest, AToolkitInTheScenesIsFoundAndNamedButNotMadePersistent) {
  eng::GameObject& go = eng::GameObject::create("Other name");
  // An inactive object makes the test stricter: the lookup has to search inactive objects too, or
  // Instance() would build a second toolkit.
  go.setActive(false);
  VXTools& placed = go.addComponent<VXTools>();
  EXPECT_EQ(VXTools::Instance(), &placed);
  EXPECT_EQ(go.name(), "VXTools");
  EXPECT_NE(go.scene(), &eng::scenes().persistentScene());
}

TEST_F(VXToolsTest, ASecondToolkitDestroysItsOwnObject) {
  VXTools* first = VXTools::Instance();
  eng::GameObject& second = eng::GameObject::create("Second");
  second.addComponent<VXTools>();
  // The duplicate is checked after a frame, which gives its destruction time to complete. The
  // final count includes inactive objects, so a merely disabled duplicate would still fail.
  engine.frame(1.0 / 60);
  EXPECT_EQ(eng::GameObject::find("Second"), nullptr);
  EXPECT_EQ(VXTools::Instance(), first);
  EXPECT_EQ(eng::findObjectsOfType<VXTools>(true).size(), 1u);
}

TEST_F(VXToolsTest, MissingObjectModelGivesNoToolkit) {
  // This engine holds none of the fixture's models, so creation has nothing to build from. Callers
  // of Instance() must therefore be ready for null.
  eng::Engine bare;
  eng::log::Capture log;
  EXPECT_EQ(VXTools::Instance(), nullptr);
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "VXTools"));
}

struct FrameRateCase {
  // When false, the value is ignored and the key stays absent, which is how the first row reaches
  // the default of 60.
  bool stored;
  int value;
  int expected;
};

void PrintTo(const FrameRateCase& c, std::ostream* os) {
  if (c.stored)
    *os << "stored " << c.value;
  else
    *os << "not stored";
}

class TargetFrameRateTest : public VXToolsTest, public ::testing::WithParamInterface<FrameRateCase> {};

TEST_P(TargetFrameRateTest, EverySceneLoadSetsTheStoredRateWithoutVSync) {
  if (GetParam().stored) engine.settings().setInt("TARGET_FRAME_RATE", GetParam().value);
  VXTools::Instance();
  // Starts from a non-zero count, so the 0 checked below proves that the scene load wrote it.
  eng::Application::setVSyncCount(2);
  enter("SCENE_MAP_1");
  EXPECT_EQ(eng::Application::vSyncCount(), 0);
  EXPECT_EQ(eng::Application::targetFrameRate(), GetParam().expected);
}

// Zero or less is no rate at all: uncapped (-1), never a division by zero in the frame loop.
INSTANTIATE_TEST_SUITE_P(Table, TargetFrameRateTest,
                         ::testing::Values(FrameRateCase{false, 0, 60}, FrameRateCase{true, 30, 30},
                                           FrameRateCase{true, 0, -1}, FrameRateCase{true, -5, -1}));

struct MenuCase {
  const char* scene;
  const char* configuredMenu;
  // The two flags differ just for the loading scene: countsAsMenu() says no, while
  // isMenuOrLoadingScene says yes.
  bool menu;
  bool menuOrLoading;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.scene << " (menu " << c.configuredMenu << ")"; }

class MenuFlagTest : public VXToolsTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuFlagTest, SceneNameDecidesTheFlag) {
  // The config is in place before the first Instance() call, so the toolkit never runs with
  // another menu name in this test.
  auto config = std::make_shared<VXBuildConfig>();
  config->GameConfig.MENU_SCENE = GetParam().configuredMenu;
  buildConfig = config;
  VXTools* tools = VXTools::Instance();
  EXPECT_EQ(tools->countsAsMenu(GetParam().scene), GetParam().menu);
  enter(GetParam().scene);
  EXPECT_EQ(tools->isMenuOrLoadingScene, GetParam().menuOrLoading);
}

// "MainMenu" counts as a menu although the configured name is different, and "Hangar" counts
// because it is the configured name. The loading scene is matched with case, so "loadingscene"
// sets neither flag.
INSTANTIATE_TEST_SUITE_P(Table, MenuFlagTest,
                         ::testing::Values(MenuCase{"MainMenu", "MENU_SCENE", true, true},
                                           MenuCase{"Hangar", "Hangar", true, true},
                                           MenuCase{"LoadingScene", "MENU_SCENE", false, true},
                                           MenuCase{"loadingscene", "MENU_SCENE", false, false},
                                           MenuCase{"SCENE_MAP_2", "MENU_SCENE", false, false}));

TEST_F(VXToolsTest, MenuInterstitialOnEverySecondEntryAcrossTheStore) {
  VXTools::Instance();
  std::vector<int> shownAt;
  // Going to a map after the menu makes the next pass a new entry. Entries 1, 3 and 5 show nothing
  // and 2 and 4 show an interstitial, so after the fifth the stored skip value is 0. The -1
  // default below tells a stored 0 from a missing key.
  for (int entry = 1; entry <= 5; ++entry) {
    const int before = services->count("showInterstitial");
    enter("MENU_SCENE");
    enter("SCENE_MAP_1");
    if (services->count("showInterstitial") > before) shownAt.push_back(entry);
  }
  EXPECT_EQ(shownAt, (std::vector<int>{2, 4}));
  EXPECT_EQ(engine.settings().getInt("SKIP_NEXT_MENU_INTERSTITIAL", -1), 0);
  EXPECT_FALSE(engine.settings().dirty());  // saved at once
}

TEST_F(VXToolsTest, LoadingSceneHidesTheBannerWithoutInterstitialLogic) {
  VXTools::Instance();
  // Creating the toolkit has already recorded its service starts. They are cleared so that the
  // exact comparison covers the scene load alone.
  services->calls.clear();
  enter("LoadingScene");
  EXPECT_EQ(services->calls, (std::vector<std::string>{"hideBanner"}));
  EXPECT_FALSE(engine.settings().hasKey("SKIP_NEXT_MENU_INTERSTITIAL"));
}

TEST_F(VXToolsTest, PauseKeepsTheFirstScaleAndLiftsAnEarlierAudioPause) {
  VXTools::PauseGame(true, true);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
  EXPECT_TRUE(eng::AudioListener::pause());
  EXPECT_EQ(services->count("hideBanner"), 1);
  // The scale is already 0 here. Storing it again would lose the 1 kept by the first pause, and
  // the resume would leave the game frozen. The second argument is applied afresh, so false lifts
  // the audio pause.
  VXTools::PauseGame(true, false);
  EXPECT_FALSE(eng::AudioListener::pause());
  EXPECT_FLOAT_EQ(VXTools::oldTimeScale, 1);
  VXTools::PauseGame(false, true);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(eng::AudioListener::pause());
  EXPECT_EQ(services->count("hideBanner"), 2);  // the resume leaves the banner alone
}

TEST_F(VXToolsTest, PauseRemembersAnyNonZeroScale) {
  eng::Time::setTimeScale(0.5f);
  VXTools::PauseGame(true, false);
  VXTools::PauseGame(false, false);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
}

TEST_F(VXToolsTest, ResumeWithoutPauseRestoresScaleOne) {
  eng::Time::setTimeScale(0.25f);
  // A resume writes back the remembered scale, not the current one: 0.25 becomes the remembered 1.
  VXTools::PauseGame(false, false);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
  // A remembered 0 would keep the game stopped after a resume, so it is replaced by 1 in both the
  // engine and oldTimeScale.
  VXTools::oldTimeScale = 0;
  eng::Time::setTimeScale(0);
  VXTools::PauseGame(false, false);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(VXTools::oldTimeScale, 1);
}

TEST_F(VXToolsTest, LoadSceneHidesTheBannerAndGoesThroughTheLoadingScene) {
  engine.sceneRegistry().add("LoadingScene", [](eng::Scene&) {});
  VXTools::LoadScene("MENU_SCENE");
  // The wanted scene is left in nextSceneName, while the scene that becomes active after the next
  // frame is the loading scene.
  EXPECT_EQ(VXLoadingScene::nextSceneName, "MENU_SCENE");
  EXPECT_GE(services->count("hideBanner"), 1);
  engine.frame(1.0 / 60);
  EXPECT_EQ(activeScene(), "LoadingScene");
}

TEST_F(VXToolsTest, RealDeltaTimeIgnoresTheTimeScale) {
  VXTools::Instance();
  engine.frame(0.1);
  eng::Time::setTimeScale(0);
  engine.frame(0.25);
  // With the scale at 0 the scaled delta would be 0, yet the real delta is the full 0.25.
  // lastFrameTime is the running real time: 0.1 + 0.25 = 0.35.
  EXPECT_NEAR(VXTools::realDeltaTime, 0.25f, 1e-5f);
  EXPECT_NEAR(VXTools::lastFrameTime, 0.35f, 1e-5f);
}

TEST_F(VXToolsTest, MuteAudioAndPlatform) {
  VXTools::MuteAudio(true);
  EXPECT_TRUE(eng::AudioListener::pause());
  VXTools::MuteAudio(false);
  EXPECT_FALSE(eng::AudioListener::pause());
  EXPECT_TRUE(VXTools::IsMobilePlatform());
  VX_STATICS::setDevice(VX_STATICS::DEVICE::DESKTOP);
  EXPECT_FALSE(VXTools::IsMobilePlatform());
}

}  // namespace
