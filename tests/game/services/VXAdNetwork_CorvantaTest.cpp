/*
 * Tests the house network, which opens the facade's own interstitial canvas and holds back the
 * close button until a countdown ends. startMediation first brings up the facade, then gives its
 * canvas a button and a clock, and finally starts the mediation again with the house network in
 * last place. From there a test calls Show or Hide, directly or through the mediation, and reads
 * the result from the scene objects, the time scale and the reported banner heights.
 */
#include "game/services/VXAdNetwork_Corvanta.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/VXAdMediation.h"
#include "tests/game/services/AdsFixture.h"

namespace {

using balsa::test::AdsFixture;
using balsa::test::FakeAdNetwork;
using balsa::test::fakeNetwork;
using AdType = VXAdNetwork::AdType;

// A recording network with nothing ready, then the house network, on a facade that has the house
// interstitial's close button and clock.
class CorvantaTest : public AdsFixture {
 protected:
  CorvantaTest() {
    useSdkNetwork = false;
    withHouse = false;
  }
  // The button and the clock have to exist before AwakeCustom, since the house network holds its
  // reference to the close button once it has started. start() has already been through the
  // mediation, so awaked is cleared to let the new registrations take effect.
  VXAdMediation& startMediation() {
    VXAds& ads = start();
    eng::GameObject& canvas = ads.interstitialCanvas->gameObject();
    ads.interstitialCloseButton = &canvas.addChild("Close").addComponent<eng::Button>();
    ads.interstitialClock = &canvas.addChild("Clock").addComponent<eng::Image>();
    // Starts hidden, so that an active canvas later can only come from a Show.
    canvas.setActive(false);
    VXAdMediation& m = mediation();
    m.awaked = false;
    m.networkRegistrations = {fakeNetwork({}), &VXAdMediation::addNetwork<VXAdNetwork_Corvanta>};
    m.AwakeCustom();
    return m;
  }
  VXAds& ads() { return *tools().getComponent<VXAds>(); }
  VXAdNetwork_Corvanta& houseNetwork() { return *tools().getComponent<VXAdNetwork_Corvanta>(); }
  eng::GameObject& closeObject() { return ads().interstitialCloseButton->gameObject(); }
  float clock() { return ads().interstitialClock->fillAmount(); }
};

TEST_F(CorvantaTest, StartsReadyForFullScreenAdsAndBannerUnderItsOwnName) {
  startMediation();
  VXAdNetwork_Corvanta& house = houseNetwork();
  EXPECT_TRUE(house.networkStarted);
  EXPECT_EQ(house.networkConfig.NETWORK_NAME, "VXAdNetwork_Corvanta");
  EXPECT_TRUE(house.AdAvailable(AdType::INTERSTITIAL));
  EXPECT_TRUE(house.AdAvailable(AdType::REWARDED));
  EXPECT_TRUE(house.AdAvailable(AdType::BANNER));
  EXPECT_FALSE(house.AdAvailable(AdType::APPOPEN));
  EXPECT_FALSE(house.AdAvailable(AdType::NONE));
  EXPECT_EQ(house.closeButton.get(), &closeObject());
}

TEST_F(CorvantaTest, MediationFallsThroughToTheHouseNetwork) {
  VXAdMediation& m = startMediation();
  // The recording network in front has nothing ready, so each of these kinds ends at the last
  // network.
  for (AdType kind : {AdType::INTERSTITIAL, AdType::REWARDED, AdType::BANNER})
    EXPECT_EQ(m.GetNextNetwork(kind), &houseNetwork()) << FakeAdNetwork::kindName(kind);
  m.Show(AdType::INTERSTITIAL);
  EXPECT_TRUE(ads().interstitialCanvas->gameObject().activeSelf());
  EXPECT_TRUE(tools().getComponent<FakeAdNetwork>()->calls.empty());
}

// releaseSeconds is used only outside debug builds; a debug build has one countdown for both
// kinds.
struct CountdownCase {
  const char* name;
  AdType kind;
  float releaseSeconds;
};

class CorvantaCountdownTest : public CorvantaTest, public ::testing::WithParamInterface<CountdownCase> {};

// Real time runs on while the game stands paused; the clock fills from empty to full meanwhile.
TEST_P(CorvantaCountdownTest, CloseButtonShowsWhenTheCountdownEnds) {
  const CountdownCase& c = GetParam();
  // Follows the same build switch as the network, so the test holds in both kinds of build.
  const float countdown = VXAdNetwork_Corvanta::kDebugBuild ? VXAdNetwork_Corvanta::kDebugCountdown
                                                            : c.releaseSeconds;
  startMediation();
  houseNetwork().Show(c.kind);
  EXPECT_FALSE(closeObject().activeSelf());
  EXPECT_TRUE(ads().interstitialCanvas->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(houseNetwork().maxCloseButtonTimeout, countdown);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);

  const double dt = 0.1;
  // Stops two frames short of the end. A countdown of 5 gives 50 - 2 = 48 frames, or 4.8 seconds,
  // with the clock at about 0.96; four more frames reach 5.2 seconds and pass the end. The lower
  // bound of 0.6 leaves room for a short countdown, where two frames are a larger share.
  const int framesBefore = static_cast<int>(countdown / dt) - 2;
  step(framesBefore, dt);
  EXPECT_FALSE(closeObject().activeSelf());
  EXPECT_GT(clock(), 0.6f);
  EXPECT_LT(clock(), 1.0f);
  step(4, dt);
  EXPECT_TRUE(closeObject().activeSelf());
  EXPECT_GT(clock(), 0.97f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CorvantaCountdownTest,
                         ::testing::Values(CountdownCase{"Interstitial", AdType::INTERSTITIAL, 5},
                                           CountdownCase{"Rewarded", AdType::REWARDED, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CorvantaTest, OtherKindsShowNothingAndHidingTheBannerReportsHeightZero) {
  startMediation();
  VXAdNetwork_Corvanta& house = houseNetwork();
  std::vector<float> heights;
  house.OnBannerHeightChanged.add([&](float h) { heights.push_back(h); });
  house.Show(AdType::BANNER);
  house.Show(AdType::APPOPEN);
  EXPECT_FALSE(ads().interstitialCanvas->gameObject().activeSelf());
  // The countdown length is set only by a full-screen ad, so 0 shows that neither call began one.
  EXPECT_FLOAT_EQ(house.maxCloseButtonTimeout, 0);
  house.Hide(AdType::INTERSTITIAL);
  EXPECT_TRUE(heights.empty());
  house.Hide(AdType::BANNER);
  EXPECT_EQ(heights, std::vector<float>{0});
}

TEST_F(CorvantaTest, NothingShowsBeforeTheStart) {
  startMediation();
  VXAdNetwork_Corvanta& house = houseNetwork();
  // Taken back after a complete start, so the flag alone is what stops the Show. The game must not
  // be paused either, or it would stand still with no ad to close.
  house.networkStarted = false;
  house.Show(AdType::INTERSTITIAL);
  EXPECT_FALSE(ads().interstitialCanvas->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

}  // namespace
