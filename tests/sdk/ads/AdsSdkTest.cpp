/*
 * Exercises the simulated ads SDK, which answers from the engine's frame loop instead of inside
 * the calls. Tests set its controls to choose answers, delays and failures, run frames to let time
 * pass, then read events and the SDK's record. Full-screen ads go through start, load, show and
 * close in that order, and the tests check that events keep it. Banners, adaptive sizes, app-state
 * listeners and recorded options are covered as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/ads/AppOpenAd.h"
#include "sdk/ads/AppStateNotifier.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"

namespace {

using sdk::ads::AdError;
using sdk::ads::AdKind;
using sdk::ads::AdKindControls;
using sdk::ads::AdsSdk;

class AdsSdkTest : public ::testing::Test {
 protected:
  void frames(int n, double dt = 0.1) { engine.runFrames(n, dt); }
  // The frame is part of starting: the answer comes in a later frame, and a load made before the
  // SDK has started is refused.
  void start() {
    AdsSdk::initialize([](auto) {});
    frames(1);
  }
  eng::Engine engine;
};

TEST_F(AdsSdkTest, StartAnswersInALaterFrameWithOrWithoutStatus) {
  for (bool withStatus : {true, false}) {
    // A new engine for each round also gives fresh SDK state, which is why the start count is 1 in
    // the second round too.
    eng::Engine fresh;
    AdsSdk::controls().startAnswersWithStatus = withStatus;
    AdsSdk::controls().startDelay = 0.5f;
    int answers = 0;
    bool gotStatus = false;
    AdsSdk::initialize([&](std::shared_ptr<const sdk::ads::InitializationStatus> status) {
      ++answers;
      gotStatus = status != nullptr;
    });
    EXPECT_EQ(answers, 0) << "never inside the call";
    // Four frames make 0.4 s, short of the 0.5 s delay, and two more make 0.6 s. Neither check
    // falls exactly on 0.5, where rounding could decide the result.
    fresh.runFrames(4, 0.1);
    EXPECT_EQ(answers, 0) << "not before its delay";
    fresh.runFrames(2, 0.1);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(gotStatus, withStatus);
    // An answer without a status still reaches the callback, but the SDK does not count as
    // started.
    EXPECT_EQ(AdsSdk::started(), withStatus);
    EXPECT_EQ(AdsSdk::record().starts, 1);
  }
}

struct LoadCase {
  const char* name;
  bool start;
  std::string unit;
  AdKindControls::LoadAnswer answer;
  bool expectAd;
  // These are the simulator's own codes: 1 before the start, 2 for an empty unit id and 3 for no
  // fill.
  int expectErrorCode;  // 0: no error
};

class AdsSdkLoadTest : public AdsSdkTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AdsSdkLoadTest, LoadAnswersFollowTheControls) {
  const LoadCase& c = GetParam();
  if (c.start) start();
  AdsSdk::controls()[AdKind::Interstitial].load = c.answer;
  int answers = 0;
  std::shared_ptr<sdk::ads::InterstitialAd> loaded;
  std::optional<AdError> error;
  sdk::ads::InterstitialAd::load(c.unit, {}, [&](auto ad, std::optional<AdError> e) {
    ++answers;
    loaded = ad;
    error = e;
  });
  EXPECT_EQ(answers, 0);
  frames(1);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(loaded != nullptr, c.expectAd);
  EXPECT_EQ(error ? error->code : 0, c.expectErrorCode);
  // Refused requests are recorded as well, so this list counts attempts and not successful loads.
  EXPECT_EQ(AdsSdk::record().loadsOf(AdKind::Interstitial), std::vector<std::string>{c.unit});
}

// The "nothing" row answers with neither ad nor error, so a callback must not take a missing error
// as proof of an ad. The last two rows ask for an ad but are refused before that control matters.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsSdkLoadTest,
    ::testing::Values(LoadCase{"ad", true, "unit", AdKindControls::LoadAnswer::Ad, true, 0},
                      LoadCase{"noFill", true, "unit", AdKindControls::LoadAnswer::Error, false, 3},
                      LoadCase{"nothing", true, "unit", AdKindControls::LoadAnswer::Nothing, false, 0},
                      LoadCase{"notStarted", false, "unit", AdKindControls::LoadAnswer::Ad, false, 1},
                      LoadCase{"noUnitId", true, "", AdKindControls::LoadAnswer::Ad, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

std::shared_ptr<sdk::ads::RewardedAd> loadRewarded(eng::Engine& engine) {
  std::shared_ptr<sdk::ads::RewardedAd> loaded;
  // The callback writes to a local variable, so the answer has to arrive during the single frame
  // run below, before this function returns.
  sdk::ads::RewardedAd::load("r", {}, [&](auto ad, auto) { loaded = ad; });
  engine.runFrames(1, 0.1);
  return loaded;
}

TEST_F(AdsSdkTest, RewardedAdEarnsBeforeItClosesAndShowsOnlyOnce) {
  start();
  // A negative value turns automatic closing off, so the ad stays on screen until
  // closeFullScreenAd() is called.
  AdsSdk::controls()[AdKind::Rewarded].autoClose = -1;
  auto ad = loadRewarded(engine);
  ASSERT_NE(ad, nullptr);
  std::vector<std::string> events;
  ad->onAdFullScreenContentOpened.add([&] { events.push_back("opened"); });
  ad->onAdFullScreenContentClosed.add([&] { events.push_back("closed"); });
  ad->onAdFullScreenContentFailed.add([&](AdError) { events.push_back("failed"); });
  ad->show([&](sdk::ads::Reward) { events.push_back("earned"); });
  // The ad is used up by the call to show() itself, even before it has opened.
  EXPECT_FALSE(ad->canShowAd());
  frames(1);
  EXPECT_EQ(AdsSdk::fullScreenAdsOnScreen(), 1);
  frames(20);
  EXPECT_EQ(events, (std::vector<std::string>{"opened"})) << "stays until closed";
  EXPECT_TRUE(AdsSdk::closeFullScreenAd());
  // With no ad left on screen there is nothing to close, and the call reports that by returning
  // false.
  EXPECT_FALSE(AdsSdk::closeFullScreenAd());
  // A second show of the same ad raises the failed event and is not added to the show count, which
  // stays at 1.
  ad->show(nullptr);
  frames(1);
  // The reward comes when the ad is closed, not when it opens, and before the closed event. Code
  // that handles the closing can therefore rely on knowing whether a reward was earned.
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "earned", "closed", "failed"}));
  EXPECT_EQ(AdsSdk::record().showsOf(AdKind::Rewarded), 1);
}

TEST_F(AdsSdkTest, ShowControlsGiveFailureAutoCloseAndNoReward) {
  start();
  AdKindControls& rewarded = AdsSdk::controls()[AdKind::Rewarded];
  rewarded.earnReward = false;
  rewarded.autoClose = 0.5f;
  auto ad = loadRewarded(engine);
  bool earned = false, closed = false;
  ad->onAdFullScreenContentClosed.add([&] { closed = true; });
  ad->show([&](sdk::ads::Reward) { earned = true; });
  // At 0.3 s the 0.5 s closing time has not passed; the four further frames bring the total to 0.7
  // s.
  frames(3);
  EXPECT_FALSE(closed);
  frames(4);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(earned);

  // The reference still points at the live controls, so this changes how the next ad shows.
  // Loading is not affected, and the failure appears at show().
  rewarded.failToShow = true;
  auto second = loadRewarded(engine);
  bool failed = false, opened = false;
  second->onAdFullScreenContentFailed.add([&](AdError) { failed = true; });
  second->onAdFullScreenContentOpened.add([&] { opened = true; });
  second->show(nullptr);
  frames(1);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(opened);
}

TEST_F(AdsSdkTest, DestroyedAdRaisesNothingMore) {
  start();
  AdsSdk::controls()[AdKind::Rewarded].showDelay = 0.5f;
  auto ad = loadRewarded(engine);
  bool any = false;
  ad->onAdFullScreenContentOpened.add([&] { any = true; });
  ad->show(nullptr);
  // Destroyed while the show still waits for its 0.5 s delay. The frames below cover 1 s, long
  // enough for the opening to have happened if it had not been dropped.
  ad->destroy();
  frames(10);
  EXPECT_FALSE(any);
  EXPECT_EQ(AdsSdk::fullScreenAdsOnScreen(), 0);
}

TEST_F(AdsSdkTest, BannerLoadsShowsAndThrowsWhenItCannotShow) {
  eng::Screen::setResolution(1280, 720);
  start();
  auto view =
      std::make_shared<sdk::ads::BannerView>("b", sdk::ads::AdSize::fullWidthAdaptive(), sdk::ads::AdPosition::Top);
  int loadedEvents = 0;
  view->onBannerAdLoaded.add([&] { ++loadedEvents; });
  view->loadAd({});
  EXPECT_FALSE(view->loaded());
  frames(1);
  EXPECT_EQ(loadedEvents, 1);
  // A loaded banner becomes visible by itself; show() is needed to bring it back after hide().
  EXPECT_TRUE(view->visible());
  view->hide();
  EXPECT_FALSE(view->visible());
  // The height stays available while the banner is hidden.
  EXPECT_GT(view->heightInPixels(), 0);
  AdsSdk::controls()[AdKind::Banner].failToShow = true;
  // The two exception types tell the cases apart: runtime_error when showing fails, logic_error
  // when the view was already destroyed.
  EXPECT_THROW(view->show(), std::runtime_error);
  AdsSdk::controls()[AdKind::Banner].failToShow = false;
  view->destroy();
  EXPECT_THROW(view->show(), std::logic_error);
}

TEST_F(AdsSdkTest, BannerLoadFailsWithNoFill) {
  start();
  AdsSdk::controls()[AdKind::Banner].load = AdKindControls::LoadAnswer::Error;
  auto view = std::make_shared<sdk::ads::BannerView>("b", sdk::ads::AdSize{}, sdk::ads::AdPosition::Top);
  std::optional<AdError> error;
  view->onBannerAdLoadFailed.add([&](AdError e) { error = e; });
  view->loadAd({});
  frames(1);
  ASSERT_TRUE(error);
  // A banner reports no fill through its event, with the same code that the full-screen load gives
  // to its callback.
  EXPECT_EQ(error->code, 3);
  EXPECT_FALSE(view->loaded());
}

struct SizeCase {
  int width;
  float dpi;
  int points;
  float pixels;
};

class AdSizeTest : public AdsSdkTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(AdSizeTest, AdaptiveHeightIsAnEighthOfTheWidthWithinLimits) {
  const SizeCase& c = GetParam();
  eng::Screen::setResolution(c.width, 720);
  eng::Screen::state().dpi = c.dpi;
  const sdk::ads::AdSize size = sdk::ads::AdSize::fullWidthAdaptive();
  EXPECT_EQ(size.height, c.points);
  EXPECT_FLOAT_EQ(size.heightInPixels(), c.pixels);
}

// Width in points is pixels × 160 / dpi; an eighth of it is kept between 50 and 90. So 320 pixels
// give 40, raised to 50, and 1280 at 160 dpi give 160, cut to 90. At 320 dpi, 1280 pixels are 640
// points, giving 80 points or 160 pixels. A dpi of 0 gives the same result as 160.
INSTANTIATE_TEST_SUITE_P(Cases, AdSizeTest,
                         ::testing::Values(SizeCase{320, 160, 50, 50}, SizeCase{560, 160, 70, 70},
                                           SizeCase{1280, 160, 90, 90}, SizeCase{1280, 320, 80, 160},
                                           SizeCase{1280, 0, 90, 90}));

TEST_F(AdsSdkTest, AppStateNotifierReachesItsListenersUntilTheyLeave) {
  std::vector<sdk::ads::AppState> heard;
  const eng::EventToken token =
      sdk::ads::AppStateNotifier::subscribe([&](sdk::ads::AppState s) { heard.push_back(s); });
  sdk::ads::AppStateNotifier::notify(sdk::ads::AppState::Background);
  // The token is what identifies the listener, so it must be kept to end the subscription. The
  // Foreground notice sent afterwards is not heard.
  sdk::ads::AppStateNotifier::unsubscribe(token);
  sdk::ads::AppStateNotifier::notify(sdk::ads::AppState::Foreground);
  EXPECT_EQ(heard, std::vector<sdk::ads::AppState>{sdk::ads::AppState::Background});
}

TEST_F(AdsSdkTest, OptionsAndAdapterConsentAreRecorded) {
  AdsSdk::setPauseOnBackground(true);
  AdsSdk::setRaiseEventsOnMainThread(true);
  AdsSdk::setRequestConfiguration({{"device-1"}});
  AdsSdk::setAdapterConsent("Pangle", "GDPRConsent", "1");
  const sdk::ads::AdsSdkRecord& r = AdsSdk::record();
  EXPECT_TRUE(r.pauseOnBackground);
  EXPECT_TRUE(r.raiseEventsOnMainThread);
  EXPECT_EQ(r.requestConfiguration.testDeviceIds, std::vector<std::string>{"device-1"});
  // The adapter name and the setting's key are joined with a dot to form the key in the record.
  EXPECT_EQ(r.adapterConsent.at("Pangle.GDPRConsent"), "1");
}

}  // namespace
