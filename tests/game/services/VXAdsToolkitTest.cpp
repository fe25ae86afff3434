/*
 * Runs the ads facade in a whole engine, with the toolkit built from a prefab instead of being set
 * up by hand. The fixture only registers that prefab; a test calls start() to get the facade and
 * then lets frames pass with step() and seconds(), so the canvases, the time scale and the SDK's
 * record show what running frames produced. The tests go from the fresh facade to a house ad
 * closed by hand and then to ads driven by scene changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/services/VXAdsToolkit.h"
#include "sdk/ads/AdsSdk.h"
#include "tests/game/services/AdsFixture.h"

namespace {

using balsa::test::AdsFixture;

// The toolkit model as the game builds it.
class AdsToolkitTest : public AdsFixture {
 protected:
  AdsToolkitTest() {
    engine.resources().addPrefab("VXTools", [this] {
      auto root = std::make_unique<eng::GameObject>("VXTools");
      VXTools& tools = root->addComponent<VXTools>();
      // The configuration is in place before the ads part is added, since addTo receives this same
      // component.
      tools.buildConfig = build;
      VXAdsToolkit::addTo(*root, tools);
      return root;
    });
  }
};

TEST_F(AdsToolkitTest, BuildsAStartedFacadeWithItsBannerAreaAndStoreButtons) {
  VXAds& ads = start();
  EXPECT_EQ(VXAdsToolkit::Ads(), &ads);
  ASSERT_TRUE(ads.adMediation);
  EXPECT_TRUE(ads.adMediation->awaked);
  ASSERT_EQ(ads.storeButtons.size(), 9u);
  int active = 0;
  // activeSelf() adds 0 or 1, so the sum is the number of active buttons: one of the nine, which
  // the next check names.
  for (const auto& button : ads.storeButtons) active += button->activeSelf();
  EXPECT_EQ(active, 1);
  EXPECT_EQ(eng::GameObject::find("ANDROID_GOOGLEPLAY")->activeSelf(), true);
  EXPECT_FALSE(ads.interstitialCanvas->gameObject().activeSelf());
  EXPECT_FALSE(ads.bannerCanvas->gameObject().activeSelf());
  ads.ShowBanner();
  step(10);
  EXPECT_TRUE(ads.bannerCanvas->gameObject().activeSelf());
  EXPECT_TRUE(ads.closeAdsButtonLeft->activeSelf());
  EXPECT_GT(ads.bannerBackground->offsetMax().y, 0);
  EXPECT_EQ(tools().services->bannerHeight(), ads.bannerHeight);
}

TEST_F(AdsToolkitTest, HouseInterstitialCloseButtonHidesItAndEndsTheAd) {
  VXAds& ads = start();
  std::vector<VXInAppsCurrencyName> completed;
  ads.OnRewardedCompleted.add([&](VXInAppsCurrencyName kind, float) { completed.push_back(kind); });
  ads.interstitialCanvas->gameObject().setActive(true);
  VXTools::PauseGame(true, true);
  ads.interstitialCloseButton->gameObject().setActive(true);
  ads.interstitialCloseButton->press();
  EXPECT_FALSE(ads.interstitialCanvas->gameObject().activeSelf());
  EXPECT_EQ(eng::Time::timeScale(), 1);
  // Closing the house ad still reports a completion, once, with EMPTY as its kind.
  EXPECT_EQ(completed, std::vector<VXInAppsCurrencyName>{VXInAppsCurrencyName::EMPTY});
}

TEST_F(AdsToolkitTest, EverySecondMenuEntryShowsAnInterstitialAndEverySceneLoadHidesTheBanner) {
  // The ad ends by itself after 0.1 s, well within the one-second wait below, so no ad is still
  // open at the next entry.
  sdk::ads::AdsSdk::controls()[sdk::ads::AdKind::Interstitial].autoClose = 0.1f;
  VXAds& ads = start();
  for (const char* name : {"MENU_SCENE", "SCENE_MAP_1"}) engine.sceneRegistry().add(name, [](eng::Scene&) {});
  std::vector<int> shows;
  for (int entry = 1; entry <= 5; ++entry) {
    eng::scenes().loadScene("SCENE_MAP_1");
    step(1);
    ads.ShowBanner();
    step(10);
    ASSERT_TRUE(ads.bannerCanvas->gameObject().activeSelf());
    eng::scenes().loadScene("MENU_SCENE");
    step(1);
    EXPECT_FALSE(ads.bannerCanvas->gameObject().activeSelf());
    seconds(1);
    shows.push_back(sdk::ads::AdsSdk::record().showsOf(sdk::ads::AdKind::Interstitial));
  }
  // Shows are added at the second and fourth entry, so five entries read 0, 1, 1, 2, 2.
  EXPECT_EQ(shows, (std::vector<int>{0, 1, 1, 2, 2}));
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(eng::settings().getInt("SKIP_NEXT_MENU_INTERSTITIAL", -1), 0);
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

}  // namespace
