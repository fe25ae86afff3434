#pragma once
// A fresh engine for the shell's tests (data and streaming-assets folders in a temporary folder), the
// class statics of the shell back at their defaults, a toolkit object model whose services record what
// they are asked, and helpers that register the scenes of the loading protocol.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/shell/VXFirstScene.h"
#include "game/shell/VXLoadingScene.h"
#include "game/shell/VXSceneManagementListener.h"
#include "game/shell/VXTools.h"
#include "game/shell/VXToolsServices.h"
#include "game/shell/VX_STATICS.h"
#include "tests/support/TempDir.h"

namespace balsa::test {

// Every call as one word ("hideBanner", "showInterstitial", "sendEmail:[REVIEW] ", ...).
struct RecordingServices : VXToolsServices {
  std::vector<std::string> calls;
  std::string startError;  // non-empty: the online services fail with this reason
  float banner = 0;

  void startOnlineServices(const std::string& environment, std::function<void(const std::string&)> done) override {
    calls.push_back("startOnlineServices:" + environment);
    done(startError);
  }
  void startAds() override { calls.push_back("startAds"); }
  void startSocial() override { calls.push_back("startSocial"); }
  void showBanner() override { calls.push_back("showBanner"); }
  void hideBanner() override { calls.push_back("hideBanner"); }
  void showInterstitial() override { calls.push_back("showInterstitial"); }
  float bannerHeight() const override { return banner; }
  void showMoreGames() override { calls.push_back("showMoreGames"); }
  void showRateApp() override { calls.push_back("showRateApp"); }
  void sendEmail(const std::string& tag) override { calls.push_back("sendEmail:" + tag); }

  int count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

class ShellFixture : public ::testing::Test {
 protected:
  ShellFixture() : engine(config()) {
    resetStatics();
    auto build = std::make_shared<VXBuildConfig>();
    build->GameConfig.BUILD_VERSION = "2.1.0";
    build->GameConfig.BUILD_CODE_VERSION = "145";
    build->GameConfig.MENU_SCENE = "MENU_SCENE";
    buildConfig = build;
    engine.resources().addPrefab("VXTools", [this] {
      auto root = std::make_unique<eng::GameObject>("VXTools model");
      VXTools& tools = root->addComponent<VXTools>();
      tools.services = services;
      tools.buildConfig = buildConfig;
      return root;
    });
  }
  ~ShellFixture() override { resetStatics(); }

  static void resetStatics() {
    VX_STATICS::resetToDefaults();
    VXTools::resetToDefaults();
    VXLoadingScene::nextSceneName.clear();
  }

  // "FirstScene", "LoadingScene" (with the cold start's device log silenced unless asked), "Start"
  // and the named scenes, each of the latter with a listener, in that build order.
  void registerBuild(std::vector<std::string> scenes = {"MENU_SCENE", "SCENE_MAP_1"}) {
    eng::SceneRegistry& registry = engine.sceneRegistry();
    registry.add("FirstScene", [](eng::Scene& s) { s.createRoot("First").addComponent<VXFirstScene>(); });
    registry.add("LoadingScene", [this](eng::Scene& s) {
      VXLoadingScene& loading = s.createRoot("Loading").addComponent<VXLoadingScene>();
      if (!deviceLog) loading.deviceInformation = nullptr;
    });
    std::vector<std::string> list{"FirstScene", "LoadingScene", "Start"};
    scenes.insert(scenes.begin(), "Start");
    for (const std::string& name : scenes)
      registry.add(name, [name](eng::Scene& s) { s.createRoot(name).addComponent<VXSceneManagementListener>(); });
    for (std::size_t i = 1; i < scenes.size(); ++i) list.push_back(scenes[i]);
    registry.setBuildList(list);
  }

  // Frames of `dt` real seconds until `done` says so or `maxFrames` ran; true when it did.
  template <class F>
  bool runUntil(F done, int maxFrames = 600, double dt = 1.0 / 60) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      engine.frame(dt);
    }
    return done();
  }

  std::string activeScene() const { return eng::scenes().activeScene().name(); }

  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.dataDir = folder().path() / "data";
    c.streamingAssetsDir = folder().path() / "streaming";
    std::filesystem::create_directories(c.dataDir);
    std::filesystem::create_directories(c.streamingAssetsDir);
    return c;
  }
  // One temporary folder per test program, emptied at the start of each test.
  static TempDir& folder() {
    static TempDir dir;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path(), ec))
      std::filesystem::remove_all(entry.path(), ec);
    return dir;
  }

  std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
  std::shared_ptr<const VXBuildConfig> buildConfig;
  bool deviceLog = false;
  eng::Engine engine;
};

}  // namespace balsa::test
