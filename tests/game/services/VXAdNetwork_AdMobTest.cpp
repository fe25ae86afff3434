#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "game/services/VXAdMob_AppOpen.h"
#include "game/services/VXAdNetwork_AdMob.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/consent/ConsentInformation.h"
#include "tests/game/services/AdsFixture.h"

namespace {

using balsa::test::AdsFixture;
using sdk::ads::AdKind;
using sdk::ads::AdKindControls;
using sdk::ads::AdsSdk;
using sdk::consent::ConsentInformation;
using AdType = VXAdNetwork::AdType;

class AdMobTest : public AdsFixture {
 protected:
  VXAdNetwork_AdMob& network() { return *tools().getComponent<VXAdNetwork_AdMob>(); }
  // Counts load requests made to the SDK, failed ones included, which is what lets the retry tests
  // count attempts.
  std::size_t loads(AdKind kind) { return AdsSdk::record().loadsOf(kind).size(); }
  // Every full-screen ad stays on screen until the test closes it.
  void holdAdsOnScreen() {
    AdsSdk::controls()[AdKind::Interstitial].autoClose = -1;
    AdsSdk::controls()[AdKind::Rewarded].autoClose = -1;
  }
  // Both halves matter: a pause that stopped time but left the sound running would not count.
  bool paused() const { return eng::Time::timeScale() == 0 && eng::AudioListener::pause(); }
};

TEST_F(AdMobTest, ConsentIsGatheredBeforeTheSdkStarts) {
  ConsentInformation::controls().consentRequired = true;
  ConsentInformation::controls().formDelay = 1;
  start(1);
  EXPECT_EQ(ConsentInformation::record().updates, 1);
  EXPECT_FALSE(ConsentInformation::record().lastParameters->tagForUnderAgeOfConsent);
  EXPECT_TRUE(AdsSdk::record().pauseOnBackground);
  EXPECT_TRUE(AdsSdk::record().raiseEventsOnMainThread);
  // The form takes one second. After half of it the SDK must still be untouched; the further
  // second below carries the test past the form's end.
  seconds(0.5);
  EXPECT_EQ(AdsSdk::record().starts, 0) << "the form is still open";
  seconds(1);
  EXPECT_EQ(ConsentInformation::record().consentFormsShown, 1);
  EXPECT_EQ(AdsSdk::record().starts, 1);
  // The answer is also handed to the mediation adapters, each under its own key and in its own
  // text form, "1" for one and "true" for others.
  const auto& consent = AdsSdk::record().adapterConsent;
  EXPECT_EQ(consent.at("Pangle.GDPRConsent"), "1");
  EXPECT_EQ(consent.at("MetaData.gdpr.consent"), "true");
  EXPECT_EQ(consent.at("AppLovin.HasUserConsent"), "true");
  // The loads follow the SDK start by a step or so. Each list is compared whole, so asking twice
  // for the same kind would fail too.
  step(2);
  EXPECT_EQ(AdsSdk::record().loadsOf(AdKind::Interstitial), std::vector<std::string>{"inter-id"});
  EXPECT_EQ(AdsSdk::record().loadsOf(AdKind::Rewarded), std::vector<std::string>{"rewarded-id"});
  EXPECT_EQ(AdsSdk::record().loadsOf(AdKind::Banner), std::vector<std::string>{"banner-id"});
  EXPECT_EQ(AdsSdk::record().loadsOf(AdKind::AppOpen), std::vector<std::string>{"appopen-id"});
  // The app-open component exists only after a successful start; the cases without ads below
  // expect a null here.
  VXAdMob_AppOpen* appOpen = tools().getComponent<VXAdMob_AppOpen>();
  ASSERT_NE(appOpen, nullptr);
  EXPECT_EQ(appOpen->_adUnitId, "appopen-id");
  EXPECT_TRUE(network().AdAvailable(AdType::INTERSTITIAL));
  EXPECT_TRUE(network().AdAvailable(AdType::REWARDED));
  EXPECT_TRUE(network().AdAvailable(AdType::BANNER));
}

// Each case blocks ads at a different point. userConsents stays true in the updateFails case, so
// the missing start there can only come from the failed update. In sdkWithoutStatus consent is no
// obstacle and the start is made, hence expectStarts 1, but the SDK answers without a status.
struct NoAdsCase {
  const char* name;
  bool consentRequired;
  bool userConsents;
  bool updateFails;
  bool sdkAnswers;
  const char* expectError;  // fragment of the error logged, "" for none
  int expectStarts;
};

class AdMobNoAdsTest : public AdMobTest, public ::testing::WithParamInterface<NoAdsCase> {};

TEST_P(AdMobNoAdsTest, WithoutConsentOrAStartedSdkNoAdIsLoadedAndRequestsFallThrough) {
  const NoAdsCase& c = GetParam();
  ConsentInformation::controls().consentRequired = c.consentRequired;
  ConsentInformation::controls().userConsents = c.userConsents;
  ConsentInformation::controls().updateFails = c.updateFails;
  AdsSdk::controls().startAnswersWithStatus = c.sdkAnswers;
  eng::log::Capture log;
  start();
  // Long enough for two retry waits of thirty seconds, so a load that was only postponed would
  // show up in the records.
  seconds(60);
  EXPECT_EQ(AdsSdk::record().starts, c.expectStarts);
  for (std::size_t k = 0; k < sdk::ads::kAdKindCount; ++k)
    EXPECT_TRUE(AdsSdk::record().loads[k].empty()) << "kind " << k;
  if (*c.expectError) {
    EXPECT_TRUE(log.contains(eng::log::Level::Error, c.expectError));
  }
  EXPECT_EQ(tools().getComponent<VXAdMob_AppOpen>(), nullptr);
  // Looks at the flag only in the case where a start was made: a start answered without a status
  // must not count as initialized.
  EXPECT_FALSE(network().admobInitialized && c.expectStarts == 1);
  // With nothing ready in the AdMob network the request falls through to the last network, so the
  // player still gets an ad.
  EXPECT_EQ(mediation().GetNextNetwork(AdType::INTERSTITIAL), &house());
}

INSTANTIATE_TEST_SUITE_P(Cases, AdMobNoAdsTest,
                         ::testing::Values(NoAdsCase{"refused", true, false, false, true, "", 0},
                                           NoAdsCase{"updateFails", true, true, true, true, "could not be updated", 0},
                                           NoAdsCase{"sdkWithoutStatus", false, true, false, false, "did not start",
                                                     1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMobTest, UnknownConsentStatusIsLoggedAndTheSdkStartsWhenAdsMayBeRequested) {
  // A status the network does not know is no reason to stop: the error has to name the value, and
  // the SDK starts all the same.
  ConsentInformation::controls().reportedStatus = 9;
  eng::log::Capture log;
  start();
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "9"));
  EXPECT_EQ(AdsSdk::record().starts, 1);
}

TEST_F(AdMobTest, InitializeRunsOnce) {
  start();
  network().Initialize();
  network().SetNetworkStarted();
  // Gives anything the repeated calls might have queued the time to run before the counts are
  // read.
  step(3);
  EXPECT_EQ(ConsentInformation::record().updates, 1);
  EXPECT_EQ(AdsSdk::record().starts, 1);
}

// Error and Nothing are two ways for a load to fail, and both have to end in the same wait.
struct RetryCase {
  const char* name;
  AdKind kind;
  AdKindControls::LoadAnswer answer;
};

class AdMobRetryTest : public AdMobTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(AdMobRetryTest, FailedLoadsRetryAfterThirtySecondsOfGameTime) {
  const RetryCase& c = GetParam();
  AdsSdk::controls()[c.kind].load = c.answer;
  start();
  ASSERT_EQ(loads(c.kind), 1u);
  // The checks sit half a second on either side of the thirty: one load at 29.5 seconds, two at
  // 30.5.
  seconds(29.5);
  EXPECT_EQ(loads(c.kind), 1u);
  seconds(1);
  EXPECT_EQ(loads(c.kind), 2u);
  // The second wait stands still while the game is paused.
  eng::Time::setTimeScale(0);
  // Twice the length of the wait. If the wait ran on real time, the third load would already have
  // been made here.
  seconds(60);
  EXPECT_EQ(loads(c.kind), 2u);
  eng::Time::setTimeScale(1);
  seconds(29.5);
  EXPECT_EQ(loads(c.kind), 2u);
  seconds(1);
  EXPECT_EQ(loads(c.kind), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdMobRetryTest,
    ::testing::Values(RetryCase{"interstitialError", AdKind::Interstitial, AdKindControls::LoadAnswer::Error},
                      RetryCase{"interstitialNothing", AdKind::Interstitial, AdKindControls::LoadAnswer::Nothing},
                      RetryCase{"rewardedError", AdKind::Rewarded, AdKindControls::LoadAnswer::Error},
                      RetryCase{"rewardedNothing", AdKind::Rewarded, AdKindControls::LoadAnswer::Nothing},
                      RetryCase{"bannerError", AdKind::Banner, AdKindControls::LoadAnswer::Error}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMobTest, ARequestWhileALoadIsUnderWayIsIgnored) {
  // Five seconds keep all three loads pending beyond start(). The single load of each kind
  // therefore comes from the start itself, and none of the four requests below may add another.
  AdsSdk::controls()[AdKind::Interstitial].loadDelay = 5;
  AdsSdk::controls()[AdKind::Rewarded].loadDelay = 5;
  AdsSdk::controls()[AdKind::Banner].loadDelay = 5;
  start();
  network().RequestInterstitial();
  network().RequestRewarded();
  network().RequestBanner();
  network().InvokeRequestInterstitial(0);
  EXPECT_EQ(loads(AdKind::Interstitial), 1u);
  EXPECT_EQ(loads(AdKind::Rewarded), 1u);
  EXPECT_EQ(loads(AdKind::Banner), 1u);
}

TEST_F(AdMobTest, InterstitialPausesTheGameAndItsCloseCompletesInTheNextPhysicsStep) {
  holdAdsOnScreen();
  start();
  int completions = 0;
  // The mediation raises this event for a closed interstitial as well as for an earned reward, so
  // one listener serves both kinds.
  mediation().OnRewardedCompleted.add([&] { ++completions; });
  network().Show(AdType::INTERSTITIAL);
  step(1);
  EXPECT_TRUE(paused());
  EXPECT_TRUE(network().AdAvailable(AdType::INTERSTITIAL)) << "the flag stays set while on screen";
  step(5);
  EXPECT_EQ(completions, 0);
  // The close acts in two parts. Time scale, audio and the next load are dealt with inside this
  // call, while the completion waits for the step that follows.
  ASSERT_TRUE(AdsSdk::closeFullScreenAd());
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(eng::AudioListener::pause());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(loads(AdKind::Interstitial), 2u) << "the next load starts at once";
  // The replacement has been requested but has not arrived yet, so the flag is down until that
  // load ends.
  EXPECT_FALSE(network().AdAvailable(AdType::INTERSTITIAL));
  step(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(AdMobTest, FullScreenAdThatFailsToOpenResumesTheGameAndReloadsAfterThirtySeconds) {
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) AdsSdk::controls()[kind].failToShow = true;
  start();
  int completions = 0;
  mediation().OnRewardedCompleted.add([&] { ++completions; });
  eng::Time::setTimeScale(0.5f);
  VXTools::PauseGame(true, true);
  network().Show(AdType::INTERSTITIAL);
  network().Show(AdType::REWARDED);
  step(2);
  EXPECT_EQ(eng::Time::timeScale(), 0.5f) << "the remembered scale is restored";
  EXPECT_FALSE(eng::AudioListener::pause());
  EXPECT_FALSE(network().AdAvailable(AdType::INTERSTITIAL)) << "a spent ad is not reported ready";
  EXPECT_FALSE(network().AdAvailable(AdType::REWARDED));
  eng::Time::setTimeScale(1);
  seconds(29);
  EXPECT_EQ(loads(AdKind::Interstitial), 1u);
  EXPECT_EQ(loads(AdKind::Rewarded), 1u);
  seconds(2);
  EXPECT_EQ(loads(AdKind::Interstitial), 2u);
  EXPECT_EQ(loads(AdKind::Rewarded), 2u);
  EXPECT_EQ(completions, 0);
}

class AdMobRewardTest : public AdMobTest, public ::testing::WithParamInterface<bool> {};

// Runs once with the reward earned and once without. Closing the ad resumes the game and loads the
// next one in both runs; only the completion depends on the reward.
TEST_P(AdMobRewardTest, RewardedAdCompletesOnlyWhenTheRewardIsEarned) {
  const bool earn = GetParam();
  AdsSdk::controls()[AdKind::Rewarded].autoClose = -1;
  AdsSdk::controls()[AdKind::Rewarded].earnReward = earn;
  start();
  ASSERT_TRUE(network().AdAvailable(AdType::REWARDED));
  std::vector<bool> available;
  // Added after the first ad has loaded, so the list starts with the close: false when the shown
  // ad is used up, then true when its replacement is loaded.
  network().OnRewardedAvailable.add([&](bool a) { available.push_back(a); });
  int completions = 0;
  mediation().OnRewardedCompleted.add([&] { ++completions; });
  network().Show(AdType::REWARDED);
  step(1);
  EXPECT_TRUE(paused());
  ASSERT_TRUE(AdsSdk::closeFullScreenAd());
  EXPECT_EQ(eng::Time::timeScale(), 1);
  step(2);
  EXPECT_EQ(completions, earn ? 1 : 0);
  EXPECT_EQ(loads(AdKind::Rewarded), 2u) << "the next rewarded ad loads at once after the close";
  EXPECT_EQ(available, (std::vector<bool>{false, true}));
}

INSTANTIATE_TEST_SUITE_P(EarnedOrNot, AdMobRewardTest, ::testing::Bool());

TEST_F(AdMobTest, BannerLoadedBeforeAnyoneAskedStaysHiddenUntilShown) {
  start();
  std::vector<float> heights;
  // The load during start() is already over, so the listener sees only the two calls below: the
  // real height for the show and 0 for the hide.
  mediation().OnBannerHeightChanged.add([&](float h) { heights.push_back(h); });
  ASSERT_TRUE(network().bannerAd);
  EXPECT_FALSE(network().bannerAd->visible());
  network().Show(AdType::BANNER);
  EXPECT_TRUE(network().bannerAd->visible());
  const float h = network().bannerAd->heightInPixels();
  EXPECT_GT(h, 0);
  network().Hide(AdType::BANNER);
  EXPECT_FALSE(network().bannerAd->visible());
  EXPECT_EQ(heights, (std::vector<float>{h, 0}));
}

TEST_F(AdMobTest, BannerReportsZeroBeforeItIsShownOnLoad) {
  // The delay leaves time to add the listener before the load ends. As nobody has asked for a
  // banner by then, the finished load reports 0 and the banner stays hidden.
  AdsSdk::controls()[AdKind::Banner].loadDelay = 1;
  start();
  std::vector<float> heights;
  network().OnBannerHeightChanged.add([&](float h) { heights.push_back(h); });
  seconds(1.5);
  EXPECT_EQ(heights, std::vector<float>{0});
  EXPECT_FALSE(network().bannerAd->visible());
}

TEST_F(AdMobTest, BannerAskedForWhileLoadingShowsWhenItLoads) {
  AdsSdk::controls()[AdKind::Banner].loadDelay = 1;
  start();
  // No banner is loaded yet, so the request has to be remembered and carried out when the load
  // ends a second later.
  network().ShowBanner();
  seconds(1.5);
  EXPECT_TRUE(network().bannerAd->visible());
  EXPECT_GT(network().bannerHeight, 0);
}

TEST_F(AdMobTest, WithBannersOffNoBannerIsEverRequested) {
  build->GooglePlay.AD_CONFIG.SHOW_BANNER = false;
  start();
  network().Show(AdType::BANNER);
  // Goes past the thirty-second retry, which shows that the banner is never asked for and not just
  // delayed.
  seconds(40);
  EXPECT_EQ(loads(AdKind::Banner), 0u);
  EXPECT_FALSE(network().AdAvailable(AdType::BANNER));
  EXPECT_FALSE(network().bannerAd);
}

TEST_F(AdMobTest, BannerLoadFailureReportsHeightZero) {
  AdsSdk::controls()[AdKind::Banner].load = AdKindControls::LoadAnswer::Error;
  // A single step stops short of the failed load. The height can then be set to 50, so that the
  // reset to 0 in the next steps is visible.
  start(1);
  network().bannerHeight = 50;
  std::vector<float> heights;
  network().OnBannerHeightChanged.add([&](float h) { heights.push_back(h); });
  step(3);
  EXPECT_EQ(heights, std::vector<float>{0});
  EXPECT_EQ(network().bannerHeight, 0);
  EXPECT_FALSE(network().AdAvailable(AdType::BANNER));
}

TEST_F(AdMobTest, AnErrorWhileShowingTheBannerIsIgnoredAndTheHeightReported) {
  start();
  // A made-up height shows where the reported number comes from: the stored field is passed on
  // even though the SDK fails to show the banner.
  network().bannerHeight = 42;
  AdsSdk::controls()[AdKind::Banner].failToShow = true;
  std::vector<float> heights;
  network().OnBannerHeightChanged.add([&](float h) { heights.push_back(h); });
  network().ShowBanner();
  EXPECT_EQ(heights, std::vector<float>{42});
}

TEST_F(AdMobTest, ShowIsIgnoredBeforeTheStartAndForOtherKinds) {
  // Keeps the usual start from setting up an AdMob network, so the one added by hand below has
  // never been started. Its calls must neither create a banner nor reach the SDK.
  useSdkNetwork = false;
  start();
  VXAdNetwork_AdMob& bare = tools().gameObject().addComponent<VXAdNetwork_AdMob>();
  bare.Show(AdType::BANNER);
  bare.Show(AdType::APPOPEN);
  bare.Hide(AdType::BANNER);
  EXPECT_FALSE(bare.bannerAd);
  EXPECT_EQ(loads(AdKind::Banner), 0u);
}

}  // namespace
