/*
 * Runs the ads facade against a controllable ad SDK and a house network that records its calls,
 * and checks canvases, the pause, paid rewards and the banner height. The SDK controls and the
 * build configuration are set before the facade starts, so that they already hold for the ads
 * loaded at the start. Ads and banners take frames to appear, so a test calls the facade, advances
 * with step() or seconds(), and only then looks. Results are read from the facade's own objects,
 * from the SDK's record and from the house network's call counts, which together show who served a
 * request.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "game/services/VXAdNetwork_AdMob.h"
#include "game/services/VXAds.h"
#include "sdk/ads/AdSize.h"
#include "sdk/ads/AdsSdk.h"
#include "tests/game/services/AdsFixture.h"

namespace {

using balsa::test::AdsFixture;
using sdk::ads::AdKind;
using sdk::ads::AdKindControls;
using sdk::ads::AdsSdk;

// Adds two event logs to the shared fixture. They fill only in tests that begin with
// startListening(); after a plain start() they stay empty and prove nothing.
class AdsTest : public AdsFixture {
 protected:
  using Completion = std::pair<VXInAppsCurrencyName, float>;

  // Subscribes after start() has returned, so events raised during the start-up itself are not
  // logged.
  VXAds& startListening() {
    VXAds& ads = start();
    ads.OnRewardedCompleted.add(
        [this](VXInAppsCurrencyName kind, float amount) { completions.emplace_back(kind, amount); });
    ads.OnBannerHeightChanged.add([this](float h) { heights.push_back(h); });
    return ads;
  }
  static bool active(const eng::Ref<eng::GameObject>& object) { return object->activeSelf(); }
  static bool canvasActive(const eng::Ref<eng::Canvas>& canvas) { return canvas->gameObject().activeSelf(); }
  // Counts shows since the SDK's record began, so the banner tests take a value after the start
  // and compare with that instead of with zero.
  int sdkBannerShows() { return AdsSdk::record().showsOf(AdKind::Banner); }

  // Kept in the order of arrival. Comparing the whole vector also checks the count, so a reward
  // paid twice fails the test.
  std::vector<Completion> completions;
  std::vector<float> heights;
};

// Builds the objects directly, without a start. A kind with no entry in adTypeIsReady counts as
// not ready: the container is empty and AdAvailable still answers false.
TEST_F(AdsTest, DefaultsAtCreation) {
  const VXAds ads;
  EXPECT_EQ(ads.currencyNameDisplayed, VXInAppsCurrencyName::EMPTY);
  EXPECT_EQ(ads.currencyAmountDisplayed, 0);
  EXPECT_EQ(ads.bannerHeight, 0);
  const VXAdNetwork_AdMob network;
  EXPECT_FALSE(network.networkStarted);
  EXPECT_TRUE(network.adTypeIsReady.empty());
  EXPECT_FALSE(network.AdAvailable(AdType::INTERSTITIAL));
  EXPECT_FALSE(network.admobInitialized);
  EXPECT_FALSE(network.shouldShowBannerOnLoading);
  EXPECT_TRUE(network.testDeviceIds.empty());
  EXPECT_EQ(VXAdNetwork_AdMob::kRetrySeconds, 30);
  const VXAdMediation mediation;
  EXPECT_FALSE(mediation.awaked);
  EXPECT_FALSE(mediation.giveUserReward);
  EXPECT_TRUE(mediation.adNetworks.empty());
}

TEST_F(AdsTest, StartShowsOnlyTheBuildsStoreButtonSavesAndHidesTheHouseInterstitial) {
  build->GameConfig.BUILD_PLATFORM = VXPlatformTarget::IOS_APPSTORE;
  // Leaves an unsaved write behind, so the dirty() check at the end passes only if the start saved
  // the settings.
  eng::settings().setInt("SOME_EARLIER_WRITE", 3);
  VXAds& ads = start();
  ASSERT_EQ(ads.storeButtons.size(), 2u);
  // With the App Store as the build's platform the second of the fixture's two buttons stays on
  // and the first goes off.
  EXPECT_FALSE(active(ads.storeButtons[0]));
  EXPECT_TRUE(active(ads.storeButtons[1]));
  EXPECT_FALSE(canvasActive(ads.interstitialCanvas));
  EXPECT_FALSE(eng::settings().dirty());
}

TEST_F(AdsTest, InterstitialPausesTheGameAndCompletesAsEmptyZero) {
  // With -1 the ad does not close by itself. It stays open until closeFullScreenAd(), which lets
  // the test look at the paused game in between.
  AdsSdk::controls()[AdKind::Interstitial].autoClose = -1;
  VXAds& ads = startListening();
  ads.ShowBanner();
  step(10);
  ASSERT_TRUE(canvasActive(ads.bannerCanvas));
  EXPECT_TRUE(ads.ShowFullAd(VXInAppsCurrencyName::EMPTY, 5));
  // The amount is dropped for an EMPTY request: 5 goes in, 0 is held, and the completion below
  // reports 0.
  EXPECT_EQ(ads.currencyAmountDisplayed, 0);
  EXPECT_FALSE(canvasActive(ads.bannerCanvas)) << "the banner hides for the full-screen ad";
  step(3);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_TRUE(eng::AudioListener::pause());
  EXPECT_TRUE(completions.empty());
  ASSERT_TRUE(AdsSdk::closeFullScreenAd());
  step(1);
  EXPECT_EQ(completions, (std::vector<Completion>{{VXInAppsCurrencyName::EMPTY, 0.0f}}));
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(eng::AudioListener::pause());
  // The banner returns only after its delay, hence the further frames. They also show that no
  // second completion follows.
  step(10);
  EXPECT_TRUE(canvasActive(ads.bannerCanvas)) << "the completion asks the banner back";
  EXPECT_EQ(completions.size(), 1u);
}

TEST_F(AdsTest, RewardedAdCompletesWithItsKindAndAmount) {
  VXAds& ads = startListening();
  ASSERT_TRUE(ads.RewardedAvailable());
  EXPECT_TRUE(ads.ShowFullAd(VXInAppsCurrencyName::COINS, 50));
  // The ad closes by itself here, so the two seconds cover its opening, the reward and the close.
  seconds(2);
  EXPECT_EQ(completions, (std::vector<Completion>{{VXInAppsCurrencyName::COINS, 50.0f}}));
  // Once paid, the held kind and amount are cleared, so a later completion cannot pay the 50 coins
  // again.
  EXPECT_EQ(ads.currencyNameDisplayed, VXInAppsCurrencyName::EMPTY);
  EXPECT_EQ(ads.currencyAmountDisplayed, 0);
}

TEST_F(AdsTest, InterstitialFallsBackToTheHouseNetwork) {
  // The failed load leaves the SDK network without an interstitial, so the request passes to the
  // house network and still returns true.
  AdsSdk::controls()[AdKind::Interstitial].load = AdKindControls::LoadAnswer::Error;
  VXAds& ads = start();
  EXPECT_TRUE(ads.ShowFullAd(VXInAppsCurrencyName::EMPTY, 1));
  EXPECT_EQ(house().count("Show:INTERSTITIAL"), 1);
  EXPECT_EQ(AdsSdk::record().showsOf(AdKind::Interstitial), 0);
}

TEST_F(AdsTest, RewardedRequestWithoutAReadyAdShowsNothing) {
  AdsSdk::controls()[AdKind::Rewarded].load = AdKindControls::LoadAnswer::Error;
  VXAds& ads = startListening();
  ads.ShowBanner();
  step(10);
  EXPECT_FALSE(ads.RewardedAvailable()) << "the house network's own ad does not count";
  EXPECT_FALSE(ads.ShowFullAd(VXInAppsCurrencyName::COINS, 50));
  // A show can lag behind its request by some frames, so the counts of zero mean something only
  // after these steps.
  step(10);
  EXPECT_EQ(house().count("Show:REWARDED"), 0);
  EXPECT_EQ(house().count("Show:INTERSTITIAL"), 0);
  EXPECT_EQ(AdsSdk::record().showsOf(AdKind::Rewarded), 0);
  // The refused request still takes the banner down, and since no ad runs, no completion follows
  // to ask it back.
  EXPECT_FALSE(canvasActive(ads.bannerCanvas));
  EXPECT_EQ(ads.currencyNameDisplayed, VXInAppsCurrencyName::EMPTY) << "nothing is remembered for an ad never shown";
  EXPECT_EQ(ads.currencyAmountDisplayed, 0);
  EXPECT_FALSE(ads.fullAdUnderWay());
  EXPECT_TRUE(completions.empty());
}

// A reward is paid only for the rewarded ad that was routed for it, and only while it is under way:
// a refused request, a failed open or a close before the reward leave nothing for a later completion
// (a network shown directly, as the developer scene does) to pay.
struct RewardCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and use only letters
  // and digits.
  const char* name;
  // A plain function pointer, so the lambdas in the table can capture nothing; they reach the SDK
  // through its static controls.
  void (*before)(AdsFixture&);  // what happens to the request before the unrelated completion
  // What the unrelated completion must report, not what the first request pays.
  std::pair<VXInAppsCurrencyName, float> paid;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class AdsRewardTest : public AdsTest, public ::testing::WithParamInterface<RewardCase> {};

// Makes a rewarded request that goes wrong in the way the row sets, then completes a different ad.
// Had the facade kept the first request, the second completion would report COINS and 50 instead
// of EMPTY and 0.
TEST_P(AdsRewardTest, AnUnrelatedCompletionPaysNothing) {
  const RewardCase& c = GetParam();
  AdsSdk::controls()[AdKind::Rewarded].autoClose = -1;
  AdsSdk::controls()[AdKind::Interstitial].autoClose = -1;
  // Has to come before the start: the refused row makes the first load fail, and a rewarded ad
  // already loaded would be shown.
  c.before(*this);
  VXAds& ads = startListening();
  // The result is not checked, since it depends on the row: a request without a loaded ad returns
  // false.
  ads.ShowFullAd(VXInAppsCurrencyName::COINS, 50);
  step(3);
  // The result is ignored on purpose, because in the rows where no ad opened there is nothing to
  // close.
  AdsSdk::closeFullScreenAd();
  step(3);
  // Drops whatever the first request reported, so the final comparison sees the unrelated
  // completion alone.
  completions.clear();
  // Unrelated: the SDK network's interstitial shown past the facade, then closed.
  tools().getComponent<VXAdNetwork_AdMob>()->Show(AdType::INTERSTITIAL);
  step(3);
  // Asserted, unlike the first close: it proves that the unrelated ad did open, without which the
  // comparison would test nothing.
  ASSERT_TRUE(AdsSdk::closeFullScreenAd());
  step(3);
  EXPECT_EQ(completions, (std::vector<Completion>{c.paid}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdsRewardTest,
    ::testing::Values(
        RewardCase{"Refused",
                   [](AdsFixture&) {
                     AdsSdk::controls()[AdKind::Rewarded].load = AdKindControls::LoadAnswer::Error;
                   },
                   {VXInAppsCurrencyName::EMPTY, 0}},
        RewardCase{"FailedToOpen", [](AdsFixture&) { AdsSdk::controls()[AdKind::Rewarded].failToShow = true; },
                   {VXInAppsCurrencyName::EMPTY, 0}},
        RewardCase{"ClosedBeforeTheReward",
                   [](AdsFixture&) { AdsSdk::controls()[AdKind::Rewarded].earnReward = false; },
                   {VXInAppsCurrencyName::EMPTY, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the table above: here the routed ad earns its reward. The ad counts as under
// way as soon as ShowFullAd returns, before a frame has run, and until the completion has been
// paid.
TEST_F(AdsTest, TheRewardOfTheRoutedAdIsPaidOnceAndTheGameResumes) {
  AdsSdk::controls()[AdKind::Rewarded].autoClose = -1;
  VXAds& ads = startListening();
  ASSERT_TRUE(ads.ShowFullAd(VXInAppsCurrencyName::COINS, 50));
  EXPECT_TRUE(ads.fullAdUnderWay());
  step(3);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  ASSERT_TRUE(AdsSdk::closeFullScreenAd());
  step(3);
  EXPECT_EQ(eng::Time::timeScale(), 1) << "the reward resumes the game";
  EXPECT_EQ(completions, (std::vector<Completion>{{VXInAppsCurrencyName::COINS, 50.0f}}));
  EXPECT_FALSE(ads.fullAdUnderWay());
}

TEST_F(AdsTest, AnSdkAdThatFailsToOpenIsNotReportedReadyAndTheNextRequestGoesToTheHouse) {
  // The load succeeds and only the opening fails, so the network reports the ad ready until the
  // first attempt to show it.
  AdsSdk::controls()[AdKind::Interstitial].failToShow = true;
  VXAds& ads = startListening();
  VXAdNetwork_AdMob& sdkNetwork = *tools().getComponent<VXAdNetwork_AdMob>();
  ASSERT_TRUE(sdkNetwork.AdAvailable(AdType::INTERSTITIAL));
  ads.ShowFullAd(VXInAppsCurrencyName::EMPTY, 1);
  step(2);
  // The failed opening must not leave the game paused, as there is no ad whose close could resume
  // it.
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(sdkNetwork.AdAvailable(AdType::INTERSTITIAL)) << "no dead ad reported ready for 30 s";
  EXPECT_FALSE(ads.fullAdUnderWay());
  ads.ShowFullAd(VXInAppsCurrencyName::EMPTY, 1);
  EXPECT_EQ(house().count("Show:INTERSTITIAL"), 1);
  // The SDK counts the failed attempt as a show. The total stays at 1 because the second request
  // went to the house network.
  EXPECT_EQ(AdsSdk::record().showsOf(AdKind::Interstitial), 1);
}

// Two requests two frames apart share one pending show. After ten more frames the count is one
// higher, not two. A hide drops the pending request, so the later hide, show, hide sequence adds
// nothing.
TEST_F(AdsTest, BannerRequestsWithinTheDelayGiveOneShowAndAHideCancelsThem) {
  VXAds& ads = start();
  const int before = sdkBannerShows();
  ads.ShowBanner();
  step(2);
  ads.ShowBanner();
  EXPECT_EQ(sdkBannerShows(), before);
  step(10);
  EXPECT_EQ(sdkBannerShows(), before + 1);
  ads.HideBanner();
  ads.ShowBanner();
  ads.HideBanner();
  step(10);
  EXPECT_EQ(sdkBannerShows(), before + 1);
  EXPECT_FALSE(canvasActive(ads.bannerCanvas));
  EXPECT_FALSE(active(ads.closeAdsButtonLeft));
  EXPECT_FALSE(active(ads.closeAdsButtonRight));
}

// The banner's delay runs on scaled game time: at time scale 0 even 50 frames bring no show, while
// 10 frames are enough once the scale is back at 1.
TEST_F(AdsTest, BannerWaitsWhileTheGameIsPaused) {
  VXAds& ads = start();
  const int before = sdkBannerShows();
  ads.ShowBanner();
  eng::Time::setTimeScale(0);
  step(50);
  EXPECT_EQ(sdkBannerShows(), before);
  eng::Time::setTimeScale(1);
  step(10);
  EXPECT_EQ(sdkBannerShows(), before + 1);
}

TEST_F(AdsTest, InTheMenuEveryBannerRequestEndsHidden) {
  // Lets the interstitial close by itself well within the one second that the test waits for its
  // completion.
  AdsSdk::controls()[AdKind::Interstitial].autoClose = 0.1f;
  VXAds& ads = start();
  tools().isMenuOrLoadingScene = true;
  // Must exist before the request, since the decision is logged while the request is handled.
  eng::log::Capture log;
  const int before = sdkBannerShows();
  ads.ShowBanner();
  step(10);
  EXPECT_FALSE(canvasActive(ads.bannerCanvas));
  EXPECT_EQ(sdkBannerShows(), before);
  // The configuration allows the banner (bannerAllowed is True), so the menu flag alone turns the
  // decision to False.
  EXPECT_TRUE(
      log.contains(eng::log::Level::Warning,
                   "[VXAds|ShouldShowBanner] shouldShow: False | isMenuOrLoadingScene: True | bannerAllowed: True"));
  // After an interstitial the completion asks for the banner, and the decision hides it again.
  ads.ShowFullAd(VXInAppsCurrencyName::EMPTY, 1);
  seconds(1);
  EXPECT_FALSE(canvasActive(ads.bannerCanvas));
  EXPECT_EQ(sdkBannerShows(), before);
}

// One row of configuration and what must be visible for it. The side matters only when the banner
// is allowed.
struct SideCase {
  bool showBanner;
  VXAdConfig::VXCloseAdsButtonSide side;
  bool expectCanvas, expectLeft, expectRight;
};

class AdsBannerSideTest : public AdsTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(AdsBannerSideTest, BannerAreaAndCloseButtonFollowTheConfiguration) {
  const SideCase& c = GetParam();
  // The GooglePlay section counts because the fixture's build targets that store. The change is
  // made before the start, like every other build setting here.
  build->GooglePlay.AD_CONFIG.SHOW_BANNER = c.showBanner;
  build->GooglePlay.AD_CONFIG.CLOSE_AD = c.side;
  VXAds& ads = start();
  ads.ShowBanner();
  step(10);
  EXPECT_EQ(canvasActive(ads.bannerCanvas), c.expectCanvas);
  EXPECT_EQ(active(ads.closeAdsButtonLeft), c.expectLeft);
  EXPECT_EQ(active(ads.closeAdsButtonRight), c.expectRight);
  // The decision depends on SHOW_BANNER and not on the side of the close button.
  EXPECT_EQ(ads.ShouldShowBanner(), c.showBanner);
}

// Covers both sides with the banner on and off. With it off neither close button may show,
// whichever side is configured.
INSTANTIATE_TEST_SUITE_P(Cases, AdsBannerSideTest,
                         ::testing::Values(SideCase{true, VXAdConfig::VXCloseAdsButtonSide::LEFT, true, true, false},
                                           SideCase{true, VXAdConfig::VXCloseAdsButtonSide::RIGHT, true, false, true},
                                           SideCase{false, VXAdConfig::VXCloseAdsButtonSide::LEFT, false, false, false},
                                           SideCase{false, VXAdConfig::VXCloseAdsButtonSide::RIGHT, false, false,
                                                    false}));

TEST_F(AdsTest, SdkBannerHeightMovesTheBackgroundInCanvasUnitsAndReachesTheToolkit) {
  VXAds& ads = startListening();
  std::vector<float> relayed;
  // A second listener, on the toolkit's services, checks that the height is passed on beyond the
  // facade's own event.
  tools().services->onBannerHeightChanged.add([&](float h) { relayed.push_back(h); });
  ads.ShowBanner();
  step(10);
  const float h = sdk::ads::AdSize::fullWidthAdaptive().heightInPixels();
  ASSERT_GT(h, 0);
  // The SDK's banner fills the area, so the facade's own picture stays hidden.
  EXPECT_FALSE(active(ads.bannerImage));
  EXPECT_EQ(ads.bannerHeight, h);
  // The background is sized in canvas units, half the pixel height in this fixture; a height of
  // 100 gives 50.
  EXPECT_EQ(ads.bannerBackground->offsetMax(), eng::Vector2(0, h / 2));
  ASSERT_FALSE(heights.empty());
  EXPECT_EQ(heights.back(), h);
  EXPECT_EQ(relayed.back(), h);
  EXPECT_EQ(tools().services->bannerHeight(), h);
  // No step follows: a hide takes effect at once and reports height 0 to both listeners.
  ads.HideBanner();
  EXPECT_EQ(heights.back(), 0);
  EXPECT_EQ(relayed.back(), 0);
}

TEST_F(AdsTest, WithoutAnyBannerReadyTheHouseImageShowsAtHeightHundred) {
  // Leaves the house network without a banner. With the SDK's load failing as well, no network can
  // serve one and the facade falls back to its own picture.
  houseReady = {AdType::INTERSTITIAL};
  AdsSdk::controls()[AdKind::Banner].load = AdKindControls::LoadAnswer::Error;
  VXAds& ads = startListening();
  ads.ShowBanner();
  step(10);
  EXPECT_TRUE(active(ads.bannerImage));
  EXPECT_EQ(ads.bannerHeight, 100);
  EXPECT_EQ(ads.bannerBackground->offsetMax(), eng::Vector2(0, 50));
  EXPECT_EQ(heights.back(), 100);
}

TEST_F(AdsTest, HouseNetworkBannerKeepsTheImageHiddenAndItsHeight) {
  AdsSdk::controls()[AdKind::Banner].load = AdKindControls::LoadAnswer::Error;
  VXAds& ads = startListening();
  ads.ShowBanner();
  step(10);
  EXPECT_TRUE(mediation().BannerAvailable());
  EXPECT_EQ(house().count("Show:BANNER"), 1);
  EXPECT_FALSE(active(ads.bannerImage));
  // The house network reports no height for its banner, so the value stays 0 and does not become
  // the 100 of the facade's own picture.
  EXPECT_EQ(ads.bannerHeight, 0);
  ads.HideBanner();
  EXPECT_EQ(house().count("Hide:BANNER"), 1);
}

// Online services that never come up: the facade stays unstarted.
struct OfflineServices : VXToolsServices {
  // Calls back before it returns, with a message that makes the toolkit treat the start-up as
  // failed.
  void startOnlineServices(const std::string&, std::function<void(const std::string&)> done) override {
    done("offline");
  }
};

TEST_F(AdsTest, BeforeItsStartTheFacadeSwitchesOnlyItsOwnObjects) {
  // Replaced before start(), which is when the toolkit gets its services.
  others = std::make_shared<OfflineServices>();
  VXAds& ads = start();
  EXPECT_FALSE(mediation().awaked);
  EXPECT_TRUE(canvasActive(ads.interstitialCanvas)) << "not hidden until the start";
  ads.ShowBanner();
  step(10);
  // The canvas and the facade's own picture need no network, so a banner request still works on
  // them.
  EXPECT_TRUE(canvasActive(ads.bannerCanvas));
  EXPECT_TRUE(active(ads.bannerImage));
  EXPECT_FALSE(ads.RewardedAvailable());
  EXPECT_FALSE(ads.ShowFullAd(VXInAppsCurrencyName::COINS, 1));
  // An EMPTY request returns true even now, while a request for a reward is refused because no ad
  // can earn it.
  EXPECT_TRUE(ads.ShowFullAd(VXInAppsCurrencyName::EMPTY, 1));
  // Neither the ad SDK nor the consent update may be touched when the online services did not come
  // up.
  EXPECT_EQ(AdsSdk::record().starts, 0);
  EXPECT_EQ(sdk::consent::ConsentInformation::record().updates, 0);
}

// The start has already run AwakeCustom, so this is the second call. A repeat would add the
// networks again and subscribe twice, and each completion would then be handled twice.
TEST_F(AdsTest, AwakeCustomRunsOnce) {
  VXAds& ads = start();
  ads.AwakeCustom();
  EXPECT_EQ(mediation().adNetworks.size(), 2u);
  EXPECT_EQ(mediation().OnRewardedCompleted.listenerCount(), 1u);
}

// Records what the ads services pass on.
struct RecordingOthers : VXToolsServices {
  // Holds the calls in order, with the email's tag appended to show that the argument arrives
  // unchanged.
  std::vector<std::string> calls;
  void startSocial() override { calls.push_back("startSocial"); }
  void showMoreGames() override { calls.push_back("showMoreGames"); }
  void showRateApp() override { calls.push_back("showRateApp"); }
  void sendEmail(const std::string& tag) override { calls.push_back("sendEmail:" + tag); }
};

TEST_F(AdsTest, ToolkitHooksReachTheFacadeAndTheRestGoesOn) {
  // Kept under its own type as well, since the fixture's pointer to the base gives no access to
  // the recorded calls.
  auto recording = std::make_shared<RecordingOthers>();
  others = recording;
  VXAds& ads = start();
  EXPECT_TRUE(mediation().awaked) << "startAds started the facade";
  VXToolsServices& services = *tools().services;
  services.showMoreGames();
  services.showRateApp();
  services.sendEmail("[REVIEW] ");
  // The first entry comes from the start itself: the ads services start the facade and still pass
  // startSocial on.
  EXPECT_EQ(recording->calls,
            (std::vector<std::string>{"startSocial", "showMoreGames", "showRateApp", "sendEmail:[REVIEW] "}));
  services.showBanner();
  step(10);
  EXPECT_TRUE(canvasActive(ads.bannerCanvas));
  // A pause for a full-screen ad hides the banner through the hook.
  VXTools::PauseGame(true, true);
  // No frame runs between the pause and this check, so the hook has to hide the banner at once.
  EXPECT_FALSE(canvasActive(ads.bannerCanvas));
  VXTools::PauseGame(false, true);
  services.showInterstitial();
  step(2);
  // The game was resumed first, and the interstitial reaches the SDK through the services alone,
  // without a call on the facade.
  EXPECT_EQ(AdsSdk::record().showsOf(AdKind::Interstitial), 1);
}

}  // namespace
