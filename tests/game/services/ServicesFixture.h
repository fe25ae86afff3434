#pragma once
// A fresh engine with a data folder, a toolkit object model that carries the games service, a build
// configuration with the store, leaderboard and link values the tests read, and the class statics of
// the shell and of the services back at their defaults.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/scene/Engine.h"
#include "game/services/VXLeaderBoardConfig.h"
#include "game/services/VXRateApp.h"
#include "game/services/VXSocial.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"
#include "sdk/games/GamesService.h"
#include "tests/support/TempDir.h"

namespace balsa::test {

class ServicesFixture : public ::testing::Test {
 protected:
  static constexpr const char* kBoardId = "CgkI_flight_time";

  ServicesFixture() {
    resetStatics();
    auto build = std::make_shared<VXBuildConfig>();
    build->GameConfig.BUILD_PLATFORM = VXPlatformTarget::ANDROID_GOOGLEPLAY;
    build->GameConfig.BUILD_VERSION = "1.4.2";
    build->GameConfig.BUILD_CODE_VERSION = "57";
    build->GameConfig.BUNDLE_ID = "com.example.general";
    build->GameConfig.PRIVACY_POLICY_URL = "https://example.com/privacy";
    build->GameConfig.MORE_GAMES_URL = "https://example.com/games";
    build->GooglePlay.BUNDLE_ID = "com.example.glider";
    build->GooglePlay.LEADERBOARD = kBoardId;
    build->iOS.BUNDLE_ID = "com.example.glider.ios";
    build->Steam.LEADERBOARD = "steam-board";
    buildConfig = build;
    start();
  }
  ~ServicesFixture() override { resetStatics(); }

  // A new engine over the same data folder: the next run of the app.
  void restart() {
    engine.reset();
    resetStatics();
    start();
  }

  static void resetStatics() {
    VX_STATICS::resetToDefaults();
    VXTools::resetToDefaults();
    VXLeaderBoardConfig::resetToDefaults();
    VXRateApp::supportAddress.clear();
  }

  // The toolkit's games service (the toolkit is made on first use).
  VXSocial& social() {
    VXSocial* s = VXSocial::Social();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  static sdk::games::GamesService& service() { return sdk::games::GamesService::instance(); }

  // Frames of 0.1 s until about `seconds` of game time have passed.
  void advance(double seconds) { engine->runFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }

  // Starts the games service and lets the automatic sign-in and its answer happen.
  void startSignedIn() {
    social().AwakeCustom();
    advance(0.8);
    ASSERT_TRUE(service().isSignedIn());
  }

  static std::shared_ptr<eng::Texture2D> picture(int w, int h, eng::Color32 fill) {
    auto p = std::make_shared<eng::Texture2D>(w, h);
    p->fill(fill);
    return p;
  }

  std::shared_ptr<eng::Texture2D> defaultAvatar = picture(4, 4, {10, 20, 30});
  std::shared_ptr<const VXBuildConfig> buildConfig;
  // The toolkit's service hooks when set (else the model's own).
  std::shared_ptr<VXToolsServices> services;
  TempDir dir;
  std::unique_ptr<eng::Engine> engine;

 private:
  void start() {
    eng::EngineConfig c;
    c.dataDir = dir.path();
    engine = std::make_unique<eng::Engine>(c);
    engine->resources().addPrefab("VXTools", [this] {
      auto root = std::make_unique<eng::GameObject>("VXTools model");
      VXTools& tools = root->addComponent<VXTools>();
      tools.buildConfig = buildConfig;
      if (services) tools.services = services;
      root->addComponent<VXSocial>().googleDefaultAvatar = defaultAvatar;
      return root;
    });
  }
};

}  // namespace balsa::test
