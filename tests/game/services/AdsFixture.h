#pragma once
// A fresh engine with a toolkit object model carrying the ads facade, its mediation, the banner area
// and a recording stand-in for the house network (always last), plus helpers that step the clock.
// The advertising and consent SDK stand-ins start fresh with every engine.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/services/VXAdMediation.h"
#include "game/services/VXAdNetwork.h"
#include "game/services/VXAds.h"
#include "game/services/VXToolsAdsServices.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"
#include "sdk/consent/ConsentInformation.h"
#include "tests/support/TempDir.h"

namespace balsa::test {

// A network that records its requests ("Show:BANNER", "Hide:BANNER") and is ready, from its start,
// for the kinds in readyAtStart. Hiding a banner reports height 0, as the house network does.
class FakeAdNetwork : public VXAdNetwork {
 public:
  std::set<AdType> readyAtStart;
  std::vector<std::string> calls;

  static std::string kindName(AdType kind) {
    static const char* names[] = {"INTERSTITIAL", "REWARDED", "BANNER", "APPOPEN", "NONE"};
    return names[static_cast<int>(kind)];
  }
  void SetNetworkStarted() override {
    VXAdNetwork::SetNetworkStarted();
    for (AdType kind : readyAtStart) setReady(kind, true);
  }
  void Show(AdType kind) override { calls.push_back("Show:" + kindName(kind)); }
  void Hide(AdType kind) override {
    calls.push_back("Hide:" + kindName(kind));
    if (kind == AdType::BANNER) BannerHeightChanged(0);
  }
  int count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
  using VXAdNetwork::BannerHeightChanged;
  using VXAdNetwork::RewardedAvailable;
  using VXAdNetwork::RewardedCompleted;
  using VXAdNetwork::setReady;
};

// The house network's part: ready for every full-screen kind and the banner from its start.
inline VXAdMediation::NetworkRegistration fakeNetwork(std::set<VXAdNetwork::AdType> ready) {
  return [ready](eng::GameObject& object) {
    FakeAdNetwork& network = object.addComponent<FakeAdNetwork>();
    network.readyAtStart = ready;
    return &network;
  };
}

class AdsFixture : public ::testing::Test {
 protected:
  using AdType = VXAdNetwork::AdType;

  AdsFixture() : engine(config()) {
    VX_STATICS::resetToDefaults();
    VXTools::resetToDefaults();
    eng::log::setStderrEnabled(false);
    build = std::make_shared<VXBuildConfig>();
    build->GameConfig.MENU_SCENE = "MENU_SCENE";
    VXAdConfig& ad = build->GooglePlay.AD_CONFIG;
    ad.AD_NETWORKS->push_back({"VXAdNetwork_AdMob", "app", "inter-id", "rewarded-id", "banner-id", "appopen-id"});
    // Consent is not needed unless a test says otherwise.
    sdk::consent::ConsentInformation::controls().consentRequired = false;
    engine.resources().addPrefab("VXTools", [this] { return toolkitModel(); });
  }
  ~AdsFixture() override {
    VX_STATICS::resetToDefaults();
    VXTools::resetToDefaults();
    eng::log::setStderrEnabled(true);
  }

  std::unique_ptr<eng::GameObject> toolkitModel() {
    auto root = std::make_unique<eng::GameObject>("VXTools model");
    VXTools& tools = root->addComponent<VXTools>();
    tools.buildConfig = build;
    VXAdMediation& mediation = root->addComponent<VXAdMediation>();
    if (!useSdkNetwork) mediation.networkRegistrations.clear();
    // The recording stand-in takes the house network's place at the end of the list.
    if (withHouse) {
      if (useSdkNetwork) mediation.networkRegistrations.pop_back();
      mediation.networkRegistrations.push_back(fakeNetwork(houseReady));
    }
    VXAds& ads = root->addComponent<VXAds>();
    ads.adMediation = &mediation;
    eng::GameObject& bannerArea = root->addChild("Banner");
    bannerArea.useTransform<eng::RectTransform>();
    eng::Canvas& canvas = bannerArea.addComponent<eng::Canvas>();
    canvas.setScaleFactor(2);
    ads.bannerCanvas = &canvas;
    eng::GameObject& background = bannerArea.addChild("Background");
    ads.bannerBackground = &background.useTransform<eng::RectTransform>();
    ads.bannerImage = &bannerArea.addChild("House banner");
    ads.closeAdsButtonLeft = &bannerArea.addChild("Close left");
    ads.closeAdsButtonRight = &bannerArea.addChild("Close right");
    eng::GameObject& interstitial = root->addChild("Interstitial");
    interstitial.useTransform<eng::RectTransform>();
    ads.interstitialCanvas = &interstitial.addComponent<eng::Canvas>();
    for (const char* store : {"ANDROID_GOOGLEPLAY", "IOS_APPSTORE"})
      ads.storeButtons.emplace_back(&root->addChild(store));
    auto services = std::make_shared<VXToolsAdsServices>(others);
    services->attach(ads);
    tools.services = services;
    return root;
  }

  // Creates the toolkit (which starts the ads) and lets the SDK answers arrive; the toolkit then
  // stands in a flight scene, where banners may show.
  VXAds& start(int frames = 3) {
    VXTools* tools = VXTools::Instance();
    EXPECT_NE(tools, nullptr);
    tools->isMenuOrLoadingScene = false;
    step(frames);
    return *tools->getComponent<VXAds>();
  }
  VXTools& tools() { return *VXTools::existing(); }
  VXAdMediation& mediation() { return *tools().getComponent<VXAdMediation>(); }
  FakeAdNetwork& house() { return *tools().getComponent<FakeAdNetwork>(); }

  // Frames of `dt` real seconds.
  void step(int frames, double dt = 1.0 / 50) { engine.runFrames(frames, dt); }
  void seconds(double s, double dt = 0.1) { engine.runFrames(static_cast<int>(s / dt + 0.5), dt); }

  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.dataDir = folder().path() / "data";
    std::filesystem::create_directories(c.dataDir);
    return c;
  }
  static TempDir& folder() {
    static TempDir dir;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path(), ec))
      std::filesystem::remove_all(entry.path(), ec);
    return dir;
  }

  std::shared_ptr<VXBuildConfig> build;
  // What the ads services pass on (online start-up, games service, links).
  std::shared_ptr<VXToolsServices> others = std::make_shared<VXToolsServices>();
  bool useSdkNetwork = true;
  bool withHouse = true;
  std::set<AdType> houseReady{AdType::INTERSTITIAL, AdType::REWARDED, AdType::BANNER};
  eng::Engine engine;
};

}  // namespace balsa::test
