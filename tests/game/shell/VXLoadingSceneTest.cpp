/*
 * Runs the loading screen from a scene request to the arrival in the target scene. Most tests go
 * through VXTools::LoadScene or a registered scene and step frames until the active scene changes,
 * checking order, waiting time, log lines and widgets on the way. The target's name travels in the
 * static nextSceneName, and an empty one stands for a cold start that leads to build index 2.
 * Other tests call the progress and label functions directly on a detached component.
 */
#include "game/shell/VXLoadingScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using balsa::test::ShellFixture;

class LoadingTest : public ShellFixture {
 protected:
  LoadingTest() { registerBuild(); }

  // Real seconds from the start until `scene` became active, stepping `dt`.
  double timeUntil(const std::string& scene, double dt = 1.0 / 60) {
    // A failed wait is reported without ending the test, since a function that returns a value
    // cannot use the fatal ASSERT form.
    EXPECT_TRUE(runUntil([&] { return activeScene() == scene; }, 600, dt)) << "never reached " << scene;
    return eng::Time::realtimeAsDouble();
  }

  // A detached loading component with labels, bar and notice (not live).
  struct Widgets {
    // Tests move this root into a scene. The raw pointers below then stay valid only as long as
    // that scene keeps its objects.
    std::unique_ptr<eng::GameObject> root = std::make_unique<eng::GameObject>("Loading");
    VXLoadingScene* loading = nullptr;
    eng::Text* percentage = nullptr;
    eng::Image* bar = nullptr;
    eng::GameObject* notice = nullptr;
  };
  static Widgets widgets() {
    Widgets w;
    w.loading = &w.root->addComponent<VXLoadingScene>();
    w.percentage = &w.root->addChild("Percentage").addComponent<eng::Text>();
    w.bar = &w.root->addChild("Bar").addComponent<eng::Image>();
    w.notice = &w.root->addChild("Notice");
    w.loading->percentage = w.percentage;
    w.loading->imageBar = w.bar;
    w.loading->mayTakeAwhile = w.notice;
    return w;
  }
};

TEST_F(LoadingTest, ColdStartGoesFirstSceneLoadingSceneThenBuildIndexTwo) {
  eng::log::Capture log;
  std::vector<std::string> path;
  eng::scenes().sceneLoaded.add([&](eng::Scene& s, eng::LoadSceneMode) { path.push_back(s.name()); });
  eng::scenes().loadScene(0);
  double loadingAt = 0;
  ASSERT_TRUE(runUntil([&] {
    // The zero check keeps the first moment at which the loading scene was active; later frames
    // must not move it.
    if (activeScene() == "LoadingScene" && loadingAt == 0) loadingAt = eng::Time::realtimeAsDouble();
    return activeScene() == "Start";
  }));
  EXPECT_EQ(path, (std::vector<std::string>{"FirstScene", "LoadingScene", "Start"}));
  EXPECT_GE(eng::Time::realtimeAsDouble() - loadingAt, 0.3);
  EXPECT_NE(VXTools::existing(), nullptr);  // the first scene's request created the toolkit
  EXPECT_TRUE(log.contains(eng::log::Level::Info, "loading build index 2 (Start)"));
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);
}

TEST_F(LoadingTest, TheLoadWaitsAtLeastThreeTenthsOfRealTimeWhateverTheTimeScale) {
  // A time scale of zero stops scaled time, so the load can proceed only if its wait is measured
  // in real time.
  eng::Time::setTimeScale(0);
  VXTools::LoadScene("MENU_SCENE");
  engine.frame(1.0 / 60);  // the loading scene becomes active at the end of this frame
  ASSERT_EQ(activeScene(), "LoadingScene");
  const double entered = eng::Time::realtimeAsDouble();
  const double reached = timeUntil("MENU_SCENE", 0.01);
  EXPECT_GE(reached - entered, 0.3);
  // The upper bound leaves 0.1 s, or ten frames of 0.01 s, for the load itself after the wait.
  EXPECT_LT(reached - entered, 0.4);
}

struct NameCase {
  const char* requested;
  const char* reached;
  bool error;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.requested << '"'; }

class NamedLoadTest : public LoadingTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NamedLoadTest, NameDecidesTheTarget) {
  eng::log::Capture log;
  VXTools::LoadScene(GetParam().requested);
  timeUntil(GetParam().reached);
  EXPECT_EQ(log.count(eng::log::Level::Error) > 0, GetParam().error);
  // The request is cleared once it has been used, so it cannot steer the next visit to the loading
  // scene.
  EXPECT_EQ(VXLoadingScene::nextSceneName, "");
}

// A name outside the build would leave the player in the loading screen for ever: it is logged and
// the start scene loads instead.
INSTANTIATE_TEST_SUITE_P(Table, NamedLoadTest,
                         ::testing::Values(NameCase{"SCENE_MAP_1", "SCENE_MAP_1", false}, NameCase{"", "Start", false},
                                           NameCase{"   ", "Start", false}, NameCase{"NO_SUCH_SCENE", "Start", true},
                                           NameCase{" MENU_SCENE ", "Start", true}));

TEST_F(LoadingTest, ColdStartWritesTheDeviceLogWithoutTheUniqueIdentifier) {
  deviceLog = true;
  eng::log::Capture log;
  VXTools::LoadScene("");
  engine.frame(1.0 / 60);
  EXPECT_TRUE(log.contains(eng::log::Level::Info, "Device information"));
  EXPECT_TRUE(log.contains("processorCount: "));
  EXPECT_FALSE(log.contains("UniqueIdentifier"));
}

TEST_F(LoadingTest, NamedEntryWritesNoDeviceLog) {
  deviceLog = true;
  eng::log::Capture log;
  VXTools::LoadScene("MENU_SCENE");
  engine.frame(1.0 / 60);
  // Without this check the missing log line could simply mean that the loading scene was not
  // reached.
  ASSERT_EQ(activeScene(), "LoadingScene");
  EXPECT_FALSE(log.contains("Device information"));
}

TEST_F(LoadingTest, FailingDeviceLogLowersTheQualityAndTheLoadGoesOn) {
  Widgets w = widgets();
  // The throwing replacement shows that an exception from the device report is caught and logged,
  // and does not stop the load.
  w.loading->deviceInformation = []() -> std::string { throw std::runtime_error("no sensors"); };
  // Starting at level 2 makes the drop to 0 visible.
  eng::Application::setQualityLevel(2);
  eng::log::Capture log;
  engine.sceneRegistry().add("Broken", [&](eng::Scene& s) { s.addRoot(std::move(w.root)); });
  // A cold start goes to build index 2, so "Start" has to stay third in this list.
  engine.sceneRegistry().setBuildList({"FirstScene", "Broken", "Start"});
  eng::scenes().loadScene("Broken");
  timeUntil("Start");
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "VXLoadingScene: no sensors"));
  EXPECT_EQ(eng::Application::qualityLevel(), 0);
}

TEST_F(LoadingTest, StartShowsZeroHidesTheNoticeAndWritesTheVersionLine) {
  Widgets w = widgets();
  eng::Text& version = w.root->addChild("Version").addComponent<eng::Text>();
  w.loading->versionText = &version;
  // The old text has to be overwritten by "0%" when the component starts.
  w.percentage->setText("junk");
  eng::Application::setQualityLevel(2);
  engine.sceneRegistry().add("Shown", [&](eng::Scene& s) { s.addRoot(std::move(w.root)); });
  eng::scenes().loadScene("Shown");
  engine.frame(1.0 / 60);  // active
  engine.frame(1.0 / 60);  // started
  EXPECT_EQ(w.percentage->text(), "0%");
  EXPECT_FLOAT_EQ(w.bar->fillAmount(), 0);
  EXPECT_FALSE(w.notice->activeSelf());
  EXPECT_EQ(version.text(), "V2.1.0 (145) Q2");
  EXPECT_EQ(eng::Application::backgroundLoadingPriority(), eng::ThreadPriority::Low);
  EXPECT_GE(services->count("hideBanner"), 1);
  EXPECT_TRUE(w.loading->loadingStarted);
}

struct ProgressStep {
  float progress;
  const char* label;
  bool notice;
};

TEST_F(LoadingTest, ProgressLabelsBarAndTheNoticeThatStays) {
  Widgets w = widgets();
  w.notice->setActive(false);
  // The notice appears between 0.66 and 0.7 and stays on when progress falls back to 0.3. The last
  // two rows cover rounding: 12.5 becomes 13 and 99.4 becomes 99.
  const ProgressStep steps[] = {{0.0f, "0%", false},   {0.5f, "50%", false}, {0.66f, "66%", false},
                                {0.7f, "70%", true},   {0.9f, "90%", true},  {0.3f, "30%", true},
                                {0.125f, "13%", true}, {0.994f, "99%", true}};
  for (const ProgressStep& s : steps) {
    w.loading->showProgress(s.progress);
    EXPECT_EQ(w.percentage->text(), s.label) << s.progress;
    EXPECT_FLOAT_EQ(w.bar->fillAmount(), s.progress);
    EXPECT_EQ(w.notice->activeSelf(), s.notice) << s.progress;
  }
  w.loading->showDone();
  EXPECT_EQ(w.percentage->text(), "100%");
  EXPECT_FLOAT_EQ(w.bar->fillAmount(), 1);
}

TEST_F(LoadingTest, RealLoadShowsRisingProgress) {
  // A target built in ten steps rises by 9 % a frame; the loading scene polls every 1/60 s.
  eng::SceneDefinition slow{"Slow", {}};
  for (int i = 0; i < 10; ++i) slow.steps.push_back([](eng::Scene&) {});
  engine.sceneRegistry().add(std::move(slow));
  // "Slow" has to be in the build list, because a name outside it would be replaced by the start
  // scene.
  engine.sceneRegistry().setBuildList({"FirstScene", "LoadingScene", "Start", "Slow"});
  Widgets w = widgets();
  std::vector<std::string> labels;
  bool noticeShown = false;
  engine.sceneRegistry().add("Shown", [&](eng::Scene& s) { s.addRoot(std::move(w.root)); });
  eng::scenes().loadScene("Shown");
  // This can follow loadScene() because the component reads the name later, when its scene is
  // running. As the name is not empty, the target is "Slow" and not build index 2.
  VXLoadingScene::nextSceneName = "Slow";
  // The widgets go with their scene once "Slow" replaces it.
  ASSERT_TRUE(runUntil([&] {
    // This check has to come first: once "Shown" is gone its widgets are destroyed, and reading
    // the label would use a dangling pointer.
    if (activeScene() != "Shown") return activeScene() == "Slow";
    if (labels.empty() || labels.back() != w.percentage->text()) labels.push_back(w.percentage->text());
    noticeShown = w.notice->activeSelf();
    return false;
  }));
  // Before its start the label still holds the scene's own text.
  labels.erase(std::remove(labels.begin(), labels.end(), std::string()), labels.end());
  ASSERT_GE(labels.size(), 4u);
  EXPECT_EQ(labels.front(), "0%");
  // stoi reads the leading digits and stops at the percent sign, so "9%" and "18%" compare as
  // numbers. Equal neighbours were already dropped while collecting, so each label must be larger
  // than the one before.
  for (std::size_t i = 1; i < labels.size(); ++i)
    EXPECT_LT(std::stoi(labels[i - 1]), std::stoi(labels[i])) << labels[i - 1] << " then " << labels[i];
  // At 9 % a step, 72 is the value after eight of the ten steps, which leaves room for the last
  // polls to be missed.
  EXPECT_GE(std::stoi(labels.back()), 72);
  EXPECT_TRUE(noticeShown);
}

TEST_F(LoadingTest, MoreThanOneLoadedSceneStopsTheLoad) {
  eng::log::Capture log;
  VXTools::LoadScene("SCENE_MAP_1");
  engine.frame(1.0 / 60);
  eng::scenes().loadScene("MENU_SCENE", eng::LoadSceneMode::Additive);
  // Sixty frames make a full second, well past the wait of 0.3 s, so the load would have begun by
  // now if the extra scene had not stopped it.
  for (int i = 0; i < 60; ++i) engine.frame(1.0 / 60);
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "[VXTOOLS ERROR] Cena (1)"));
  EXPECT_EQ(activeScene(), "LoadingScene");
  EXPECT_EQ(eng::scenes().sceneByName("SCENE_MAP_1"), nullptr);
}

TEST_F(LoadingTest, VersionLineAndLabelFormats) {
  VXBuildConfig config;
  config.GameConfig.BUILD_VERSION = "2.1.0";
  config.GameConfig.BUILD_CODE_VERSION = "145";
  EXPECT_EQ(VXLoadingScene::versionLine(config, 2), "V2.1.0 (145) Q2");
  // Empty version fields leave gaps in the line but keep its fixed characters.
  EXPECT_EQ(VXLoadingScene::versionLine(VXBuildConfig{}, 0), "V () Q0");
  EXPECT_EQ(VXLoadingScene::progressLabel(0.994f), "99%");
  EXPECT_EQ(VXLoadingScene::progressLabel(0.125f), "13%");
  EXPECT_EQ(VXLoadingScene::progressLabel(1.0f), "100%");
}

}  // namespace
