/*
 * Builds the toolkit through VXAdsToolkit::addTo and checks the objects that it makes and how they
 * work together. The fixture only registers a prefab; start() then brings the toolkit up, so a
 * test can still change the build, the services and the SDK controls in its body. The tests follow
 * the facade and its buttons, the house interstitial from countdown to close, the interstitials
 * and banner across scene loads, and the house ad's stored content.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/services/VXAdBackFill.h"
#include "game/services/VXAdsToolkit.h"
#include "game/services/VXAdNetwork_Corvanta.h"
#include "game/shell/StoredKeys.h"
#include "sdk/ads/AdsSdk.h"
#include "tests/game/services/AdsFixture.h"

namespace {

using balsa::test::AdsFixture;
using sdk::ads::AdKind;
using sdk::ads::AdsSdk;

// The toolkit model as the game builds it.
class AdsToolkitTest : public AdsFixture {
 protected:
  // The lambda runs when the prefab is instantiated, not here. It reads `build` and `others` as
  // they are at that time, so values that a test sets before start() take effect.
  AdsToolkitTest() {
    engine.resources().addPrefab("VXTools", [this] {
      auto root = std::make_unique<eng::GameObject>("VXTools");
      VXTools& tools = root->addComponent<VXTools>();
      tools.buildConfig = build;
      VXAdsToolkit::addTo(*root, tools, others);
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
  // Adds one for each active button, so a sum of 1 means that exactly one of the nine is on. The
  // lookup by name then tells which one.
  int active = 0;
  for (const auto& button : ads.storeButtons) active += button->activeSelf();
  EXPECT_EQ(active, 1);
  EXPECT_EQ(eng::GameObject::find("ANDROID_GOOGLEPLAY")->activeSelf(), true);
  EXPECT_FALSE(ads.interstitialCanvas->gameObject().activeSelf());
  EXPECT_FALSE(ads.bannerCanvas->gameObject().activeSelf());
  ads.ShowBanner();
  step(10);
  EXPECT_TRUE(ads.bannerCanvas->gameObject().activeSelf());
  EXPECT_TRUE(ads.closeAdsButtonLeft->activeSelf());
  // Only the sign is checked, because the height depends on the banner that was served.
  EXPECT_GT(ads.bannerBackground->offsetMax().y, 0);
  EXPECT_EQ(tools().services->bannerHeight(), ads.bannerHeight);
}

TEST_F(AdsToolkitTest, HouseInterstitialCloseButtonHidesItAndEndsTheAd) {
  VXAds& ads = start();
  std::vector<VXInAppsCurrencyName> completed;
  ads.OnRewardedCompleted.add([&](VXInAppsCurrencyName kind, float) { completed.push_back(kind); });
  // The canvas, the pause and the close button are set by hand, without running an ad, so only the
  // button's own handling is under test.
  ads.interstitialCanvas->gameObject().setActive(true);
  VXTools::PauseGame(true, true);
  ads.interstitialCloseButton->gameObject().setActive(true);
  ads.interstitialCloseButton->press();
  EXPECT_FALSE(ads.interstitialCanvas->gameObject().activeSelf());
  EXPECT_EQ(eng::Time::timeScale(), 1);
  // No reward was requested through the facade, so the close completes as EMPTY, once.
  EXPECT_EQ(completed, std::vector<VXInAppsCurrencyName>{VXInAppsCurrencyName::EMPTY});
}

TEST_F(AdsToolkitTest, EverySecondMenuEntryShowsAnInterstitialAndEverySceneLoadHidesTheBanner) {
  // Each interstitial closes by itself within the second that the loop waits, so the game is
  // running again before the next scene loads.
  sdk::ads::AdsSdk::controls()[sdk::ads::AdKind::Interstitial].autoClose = 0.1f;
  VXAds& ads = start();
  // Empty scenes are enough: the behaviour depends on the name of the loaded scene, not on its
  // content.
  for (const char* name : {"MENU_SCENE", "SCENE_MAP_1"}) engine.sceneRegistry().add(name, [](eng::Scene&) {});
  std::vector<int> shows;
  for (int entry = 1; entry <= 5; ++entry) {
    eng::scenes().loadScene("SCENE_MAP_1");
    step(1);
    ads.ShowBanner();
    step(10);
    // The banner has to be up before the menu loads, or the check that the load hides it would
    // pass without any hiding.
    ASSERT_TRUE(ads.bannerCanvas->gameObject().activeSelf());
    eng::scenes().loadScene("MENU_SCENE");
    step(1);
    EXPECT_FALSE(ads.bannerCanvas->gameObject().activeSelf());
    seconds(1);
    shows.push_back(sdk::ads::AdsSdk::record().showsOf(sdk::ads::AdKind::Interstitial));
  }
  // Totals after each menu entry: the first shows nothing, the second brings the count to 1, the
  // third is skipped, the fourth makes it 2 and the fifth is skipped again.
  EXPECT_EQ(shows, (std::vector<int>{0, 1, 1, 2, 2}));
  // The fifth entry was a skipped one, so the flag is down and the sixth would show an ad. The
  // default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(eng::settings().getInt("SKIP_NEXT_MENU_INTERSTITIAL", -1), 0);
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

// The house interstitial says what it is: the network and the ad kind, the countdown to its close or
// its reward; its picture slots stay transparent over the placeholder that names the advertised game
// until a downloaded picture arrives, so a run without pictures shows no blank squares.
TEST_F(AdsToolkitTest, TheHouseInterstitialNamesItsNetworkAndKindAndCountsDown) {
  build->GooglePlay.AD_CONFIG.BACKFILL_GAME_NAME = "Paper Gliders";
  // With both SDK loads failing, the mediation has only the house network left to serve either
  // kind.
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) AdsSdk::controls()[kind].load = sdk::ads::AdKindControls::LoadAnswer::Error;
  VXAds& ads = start();
  auto text = [](const char* name) { return eng::GameObject::find(name)->getComponent<eng::Text>()->text(); };
  struct Case {
    AdType kind;
    const char* title;
    const char* counting;  // followed by the countdown's whole seconds
    const char* over;
  };
  // The escapes are the two UTF-8 bytes of a middle dot. The space after each pair also ends the
  // hex escape, which would otherwise take in any hex digits that follow.
  const Case cases[] = {
      {AdType::INTERSTITIAL, "HOUSE AD \xC2\xB7 VXAdNetwork_Corvanta \xC2\xB7 Interstitial", "Close in ", ""},
      {AdType::REWARDED, "HOUSE AD \xC2\xB7 VXAdNetwork_Corvanta \xC2\xB7 Rewarded", "Reward in ",
       "Reward earned: close to collect it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // A debug build counts 1 s, a release build 5 s for an interstitial and 20 s for a rewarded ad.
    const float length = VXAdNetwork_Corvanta::kDebugBuild        ? VXAdNetwork_Corvanta::kDebugCountdown
                         : c.kind == AdType::INTERSTITIAL ? VXAdNetwork_Corvanta::kInterstitialCountdown
                                                          : VXAdNetwork_Corvanta::kRewardedCountdown;
    // Goes to the mediation directly, because the facade refuses a rewarded request that only the
    // house network could serve.
    ads.adMediation->Show(c.kind);
    step(1);
    ASSERT_TRUE(ads.interstitialCanvas->gameObject().activeSelf());
    EXPECT_EQ(ads.interstitialTitle->text(), c.title);
    // One frame in, the text still gives the full length: a countdown of 1 s reads "Close in 1 s"
    // for the interstitial.
    EXPECT_EQ(ads.interstitialCountdown->text(), c.counting + std::to_string(static_cast<int>(length)) + " s");
    EXPECT_EQ(text("Interstitial placeholder"), "Paper Gliders");
    EXPECT_EQ(eng::GameObject::find("Interstitial picture")->getComponent<eng::Image>()->color().a, 0);
    EXPECT_EQ(eng::GameObject::find("Interstitial icon picture")->getComponent<eng::Image>()->color().a, 0);
    // The extra 0.2 s puts the check clearly past the end of the countdown, when the close button
    // must be on.
    seconds(length + 0.2);
    EXPECT_EQ(ads.interstitialCountdown->text(), c.over);
    ASSERT_TRUE(ads.interstitialCloseButton->gameObject().activeSelf());
    // Also clears the screen for the next case, which expects to find the canvas brought up again
    // by its own ad.
    ads.interstitialCloseButton->press();
    EXPECT_FALSE(ads.interstitialCanvas->gameObject().activeSelf());
  }
}

// The house ad's content is fetched when the services start, not when the house interstitial first
// shows (which, with a filling SDK, may never happen); a failed start-up leaves it unstarted.
TEST_F(AdsToolkitTest, TheHouseAdsTextIsStoredOnceTheServicesStart) {
  struct FailingStart : VXToolsServices {
    void startOnlineServices(const std::string&, std::function<void(const std::string&)> done) override {
      done("offline");
    }
  };
  // Both passes share one engine, so each first clears the stored settings and the toolkit's
  // static state. Without that, a key or a setting from one pass could decide the result of the
  // other.
  for (const bool servicesStart : {false, true}) {
    SCOPED_TRACE(servicesStart ? "services up" : "start-up failed");
    eng::settings().deleteAll();
    VXTools::resetToDefaults();
    if (!servicesStart) others = std::make_shared<FailingStart>();
    else others = std::make_shared<VXToolsServices>();
    eng::log::Capture quiet;
    start();
    step(3);
    // The key must exist exactly when the services started: absent after the failed start-up,
    // present after the good one.
    EXPECT_EQ(eng::settings().hasKey(StoredKeys::kBackfillConfig), servicesStart);
    EXPECT_EQ(tools().getComponent<VXAdBackFill>()->enabled(), servicesStart);
    // Removes this pass's toolkit at once, so the next start() does not meet the old one.
    eng::destroyImmediate(&tools().gameObject());
  }
}

}  // namespace
