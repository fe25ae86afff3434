// What the stand-in SDK draws: a card for the full-screen ad on screen, naming the SDK and the kind,
// with its reward countdown and the close button the player presses, and a strip for a banner.

#include "sdk/ads/AdScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/ads/AppOpenAd.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"

namespace {

using sdk::ads::AdKind;
using sdk::ads::AdScreen;
using sdk::ads::AdsSdk;

class AdScreenTest : public ::testing::Test {
 public:
  // The engine member is built before this body runs, so the static SDK calls find a live engine.
  AdScreenTest() {
    eng::Screen::setResolution(1920, 1080);
    AdsSdk::initialize([](auto) {});
    frames(1);
    // A negative autoClose leaves closing to the test, so a card stays up until its button is
    // pressed.
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen}) AdsSdk::controls()[kind].autoClose = -1;
  }
  void frames(int n, double dt = 0.1) { engine.runFrames(n, dt); }
  template <class Ad>
  std::shared_ptr<Ad> loaded() {
    std::shared_ptr<Ad> ad;
    // The callback writes to a local by reference, so the answer has to arrive in the frame run
    // below, before this function returns.
    Ad::load("unit-1", {}, [&](std::shared_ptr<Ad> a, std::optional<sdk::ads::AdError>) { ad = std::move(a); });
    frames(1);
    EXPECT_NE(ad, nullptr);
    return ad;
  }
  static eng::Button& closeButton() {
    for (eng::Button* b : eng::findObjectsOfType<eng::Button>(true))
      if (b->gameObject().name() == AdScreen::kCloseButton) return *b;
    ADD_FAILURE() << "no close button";
    // ASSERT macros cannot be used in a function that returns a value, so the failure is recorded
    // and a static dummy keeps the returned reference valid.
    static eng::Button none;
    return none;
  }
  eng::Engine engine;
};

TEST_F(AdScreenTest, EachFullScreenKindShowsItsCardUntilThePlayerClosesIt) {
  struct Case {
    // The lambdas capture nothing and so convert to this plain pointer. Returning the base type
    // lets one loop handle both kinds; the rewarded ad has its own test because its show takes a
    // reward callback.
    std::shared_ptr<sdk::ads::FullScreenAd> (*show)(AdScreenTest&);
    const char* kind;
  };
  const Case cases[] = {
      {[](AdScreenTest& t) -> std::shared_ptr<sdk::ads::FullScreenAd> {
         auto ad = t.loaded<sdk::ads::InterstitialAd>();
         ad->show();
         return ad;
       },
       "Interstitial ad"},
      {[](AdScreenTest& t) -> std::shared_ptr<sdk::ads::FullScreenAd> {
         auto ad = t.loaded<sdk::ads::AppOpenAd>();
         ad->show();
         return ad;
       },
       "App open ad"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto ad = c.show(*this);
    int closes = 0;
    ad->onAdFullScreenContentClosed.add([&] { ++closes; });
    frames(2);
    AdScreen* screen = AdScreen::existing();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->cardShown());
    EXPECT_EQ(screen->cardKind(), c.kind);
    EXPECT_EQ(screen->gameObject().getComponent<eng::Canvas>()->sortingOrder(), AdScreen::kSortingOrder);
    // Twenty frames of 0.1 s give the card two seconds in which it must not close by itself.
    frames(20);
    EXPECT_TRUE(screen->cardShown()) << "it stays until closed";
    closeButton().press();
    // No frame runs after the press, so the closed event and the hidden card must both follow
    // within the press itself.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(screen->cardShown());
  }
}

TEST_F(AdScreenTest, ARewardedCardCountsDownAndAnEarlyCloseForfeitsTheReward) {
  AdsSdk::controls()[AdKind::Rewarded].rewardAfter = 5;
  for (const bool waitForIt : {false, true}) {
    SCOPED_TRACE(waitForIt ? "closed after the countdown" : "closed early");
    auto ad = loaded<sdk::ads::RewardedAd>();
    int rewards = 0;
    ad->show([&](sdk::ads::Reward) { ++rewards; });
    frames(2);
    AdScreen& screen = *AdScreen::existing();
    EXPECT_EQ(screen.cardKind(), "Rewarded ad");
    // The text still says 5 after two frames of 0.1 s, so the time left is not rounded down.
    EXPECT_EQ(screen.cardCountdown(), "Reward in 5 s (closing now forfeits it)");
    if (waitForIt) {
      // 51 frames of 0.1 s make 5.1 s, just past the rewardAfter of 5.
      frames(51);
      EXPECT_EQ(screen.cardCountdown(), "Reward earned: close the ad to collect it");
    }
    closeButton().press();
    EXPECT_EQ(rewards, waitForIt ? 1 : 0);
  }
}

TEST_F(AdScreenTest, AShownBannerDrawsAStripAtTheTopAsHighAsTheBanner) {
  auto view = std::make_shared<sdk::ads::BannerView>("banner-1", sdk::ads::AdSize{320, 90}, sdk::ads::AdPosition::Top);
  view->loadAd({});
  frames(2);
  AdScreen* screen = AdScreen::existing();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->bannerShown()) << "a loaded view starts shown";
  const float scale = screen->gameObject().getComponent<eng::Canvas>()->scaleFactor();
  // The view reports its height in screen pixels and the strip is measured in canvas units, hence
  // the division by the scale factor.
  EXPECT_NEAR(screen->bannerHeight(), view->heightInPixels() / scale, 0.01f);
  view->hide();
  // Hiding, showing and destroying the view are each given a frame before the strip is read,
  // unlike the close button, whose effect is read at once.
  frames(1);
  EXPECT_FALSE(screen->bannerShown());
  view->show();
  frames(1);
  EXPECT_TRUE(screen->bannerShown());
  view->destroy();
  frames(1);
  EXPECT_FALSE(screen->bannerShown());
}

}  // namespace
