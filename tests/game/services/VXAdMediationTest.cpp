/*
 * Checks how the mediation picks an ad network for a request and how it passes network events on
 * to its own listeners. The fixture replaces the registrations with two recording networks and
 * runs AwakeCustom, so a test can read which network received which call. Routing tests set the
 * ready kinds and the started flag, then compare GetNextNetwork with the recorded calls. Event
 * tests raise an event on a network and step the engine where delivery is deferred. The last test
 * uses the plain fixture instead and looks at the networks the game itself registers.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/services/VXAdMediation.h"
#include "game/services/VXAdNetwork_AdMob.h"
#include "game/services/VXAdNetwork_Corvanta.h"
#include "tests/game/services/AdsFixture.h"

namespace {

using balsa::test::AdsFixture;
using balsa::test::FakeAdNetwork;
using balsa::test::fakeNetwork;
using AdType = VXAdNetwork::AdType;

// A mediation with two recording networks (first, last) and no SDK network, on the toolkit.
class MediationTest : public AdsFixture {
 protected:
  MediationTest() {
    useSdkNetwork = false;
    withHouse = false;
  }
  // The registrations must be in place and awaked cleared before AwakeCustom, which builds
  // adNetworks from them. With startFirst false only the started flag is taken back afterwards, so
  // the first network keeps its ready kinds and a test can tell "ready" from "started".
  VXAdMediation& startWith(std::set<AdType> firstReady, std::set<AdType> lastReady, bool startFirst = true) {
    VXTools* t = VXTools::Instance();
    t->isMenuOrLoadingScene = false;
    VXAdMediation& m = mediation();
    m.awaked = false;
    m.networkRegistrations = {fakeNetwork(firstReady), fakeNetwork(lastReady)};
    m.AwakeCustom();
    if (!startFirst) first().networkStarted = false;
    return m;
  }
  // The casts are unchecked and the indexes are fixed, so both helpers are valid only after
  // startWith has filled adNetworks with two recording networks.
  FakeAdNetwork& first() { return *static_cast<FakeAdNetwork*>(mediation().adNetworks[0].get()); }
  FakeAdNetwork& last() { return *static_cast<FakeAdNetwork*>(mediation().adNetworks[1].get()); }
};

// expectIndex is a position in adNetworks: 0 for the first network, 1 for the last. The last
// network is started with nothing ready in these cases, so an expected 1 also shows that the
// fallback does not ask whether it is ready.
struct RouteCase {
  const char* name;
  std::set<AdType> firstReady;
  bool firstStarted;
  AdType kind;
  int expectIndex;
};

class MediationRouteTest : public MediationTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(MediationRouteTest, RequestGoesToTheFirstReadyStartedNetworkElseTheLast) {
  const RouteCase& c = GetParam();
  VXAdMediation& m = startWith(c.firstReady, {}, c.firstStarted);
  EXPECT_EQ(m.GetNextNetwork(c.kind), m.adNetworks[c.expectIndex].get());
  m.Show(c.kind);
  FakeAdNetwork& chosen = c.expectIndex == 0 ? first() : last();
  FakeAdNetwork& other = c.expectIndex == 0 ? last() : first();
  // Comparing the whole list proves one single call; a second Show would fail here just as a
  // missing one would.
  EXPECT_EQ(chosen.calls, std::vector<std::string>{"Show:" + FakeAdNetwork::kindName(c.kind)});
  EXPECT_TRUE(other.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MediationRouteTest,
    ::testing::Values(RouteCase{"readyFirst", {AdType::INTERSTITIAL}, true, AdType::INTERSTITIAL, 0},
                      RouteCase{"notReady", {AdType::REWARDED}, true, AdType::INTERSTITIAL, 1},
                      RouteCase{"notStarted", {AdType::INTERSTITIAL}, false, AdType::INTERSTITIAL, 1},
                      RouteCase{"banner", {AdType::BANNER}, true, AdType::BANNER, 0},
                      RouteCase{"nothingReady", {}, true, AdType::BANNER, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A ready last network leaves the answer false, although GetNextNetwork still falls back to it.
// The first network then turns the answer true even when stopped, and removing the last entry
// turns it false again while the remaining network is still ready.
TEST_F(MediationTest, RewardedAvailabilityIgnoresTheLastNetwork) {
  VXAdMediation& m = startWith({}, {AdType::REWARDED});
  EXPECT_FALSE(m.RewardedAvailable());
  EXPECT_EQ(m.GetNextNetwork(AdType::REWARDED), m.adNetworks[1].get());
  first().setReady(AdType::REWARDED, true);
  first().networkStarted = false;
  EXPECT_TRUE(m.RewardedAvailable()) << "whether started or not";
  m.adNetworks.pop_back();
  EXPECT_FALSE(m.RewardedAvailable()) << "fewer than two networks";
}

TEST_F(MediationTest, BannerAvailabilityCountsEveryNetworkButNeedsBannersAllowed) {
  VXAdMediation& m = startWith({}, {AdType::BANNER});
  EXPECT_TRUE(m.BannerAvailable());
  // Changed after the start on purpose: the setting is read at the time of the question, with no
  // new AwakeCustom.
  build->GooglePlay.AD_CONFIG.SHOW_BANNER = false;
  EXPECT_FALSE(m.BannerAvailable());
}

TEST_F(MediationTest, NothingIsRoutedBeforeTheStart) {
  VXTools::Instance();
  VXAdMediation bare;
  EXPECT_EQ(bare.GetNextNetwork(AdType::BANNER), nullptr);
  EXPECT_FALSE(bare.RewardedAvailable());
  EXPECT_FALSE(bare.BannerAvailable());
  // Nothing is asserted for these two calls; with no network to route to they simply have to
  // return.
  bare.Show(AdType::INTERSTITIAL);
  bare.Hide(AdType::BANNER);
}

TEST_F(MediationTest, HideGoesToTheNetworkChosenAtTheTimeOfTheHide) {
  VXAdMediation& m = startWith({AdType::BANNER}, {});
  m.Show(AdType::BANNER);
  // Losing readiness between the two calls moves the route from the first network to the last,
  // because the choice is made anew for each call.
  first().setReady(AdType::BANNER, false);
  m.Hide(AdType::BANNER);
  EXPECT_EQ(first().calls, std::vector<std::string>{"Show:BANNER"});
  EXPECT_EQ(last().calls, std::vector<std::string>{"Hide:BANNER"});
}

// Two networks complete before the same step, yet the listener hears one event: the count goes 0,
// 1, stays 1 through ten paused steps, and reaches 2 once time runs again. The completion raised
// during the pause is kept, not dropped.
TEST_F(MediationTest, CompletionsAreRaisedOnceInTheNextPhysicsStepAndWaitWhilePaused) {
  VXAdMediation& m = startWith({}, {});
  int completions = 0;
  m.OnRewardedCompleted.add([&] { ++completions; });
  first().RewardedCompleted();
  last().RewardedCompleted();
  EXPECT_EQ(completions, 0) << "never inside the network's event";
  step(1);
  EXPECT_EQ(completions, 1);
  eng::Time::setTimeScale(0);
  first().RewardedCompleted();
  step(10);
  EXPECT_EQ(completions, 1) << "no physics step while paused";
  eng::Time::setTimeScale(1);
  step(1);
  EXPECT_EQ(completions, 2);
}

TEST_F(MediationTest, RelaysAvailabilityAndBannerHeight) {
  VXAdMediation& m = startWith({}, {});
  std::vector<bool> available;
  std::vector<float> heights;
  m.OnRewardedAvailable.add([&](bool a) { available.push_back(a); });
  m.OnBannerHeightChanged.add([&](float h) { heights.push_back(h); });
  first().RewardedAvailable(true);
  last().BannerHeightChanged(90);
  EXPECT_EQ(available, std::vector<bool>{true});
  EXPECT_EQ(heights, std::vector<float>{90});
}

TEST_F(MediationTest, NetworksStartWithTheEntryNamedAfterTheirClass) {
  // Has to be added before startWith, as the networks receive their entry while AwakeCustom runs.
  // The first field is what is matched against the class name.
  build->GooglePlay.AD_CONFIG.AD_NETWORKS->push_back({"FakeAdNetwork", "", "fake-inter", "", "", ""});
  startWith({}, {});
  EXPECT_EQ(first().networkConfig.INTERSTITIAL_ID, "fake-inter");
  // Five entries exist although startWith marked no kind as ready.
  EXPECT_EQ(first().adTypeIsReady.size(), 5u);
  EXPECT_TRUE(first().networkStarted);
}

// Built on AdsFixture because MediationTest switches the SDK and house networks off.
TEST_F(AdsFixture, TheGameRegistersTheSdkNetworkFirstAndTheHouseNetworkLast) {
  start();
  const VXAdMediation& m = mediation();
  ASSERT_EQ(m.adNetworks.size(), 2u);
  EXPECT_NE(dynamic_cast<VXAdNetwork_AdMob*>(m.adNetworks[0].get()), nullptr);
  EXPECT_EQ(m.adNetworks[1].get(), &house());
  EXPECT_TRUE(m.awaked);
  EXPECT_EQ(m.adNetworks[0]->networkConfig.BANNER_ID, "banner-id");
  const auto networks = VXAdMediation::gameNetworks();
  ASSERT_EQ(networks.size(), 2u);
  // The fixture puts its own house network in the last place, so the game's real last registration
  // is run on a separate object to see which class it creates.
  eng::GameObject probe("probe");
  EXPECT_NE(dynamic_cast<VXAdNetwork_Corvanta*>(networks.back()(probe)), nullptr);
}

}  // namespace
