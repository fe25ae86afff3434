/*
 * Exercises a row that shows one ad network's readiness on three buttons and passes presses on to
 * that network. The fixture builds both halves but leaves adNetwork unset, so each test chooses
 * whether to connect them before Initialize. Readiness is then followed by stepping time, and
 * forwarded presses by the list of calls the fake network keeps.
 */
#include "game/services/VXToolsMediationNetworkTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/services/AdsFixture.h"

namespace {

using balsa::test::AdsFixture;
using balsa::test::FakeAdNetwork;

// A row wired as the developer scene wires it, and a started recording network ready for banners.
class NetworkRowTest : public AdsFixture {
 protected:
  NetworkRowTest() {
    eng::GameObject& networkObject = eng::GameObject::create("HouseAds");
    network = &networkObject.addComponent<FakeAdNetwork>();
    // Set before StartNetwork, so the network comes up with banners ready and the other two types
    // not.
    network->readyAtStart = {AdType::BANNER};
    network->StartNetwork();
    eng::GameObject& rowObject = eng::GameObject::create("NetworkRow");
    row = &rowObject.addComponent<VXToolsMediationNetworkTest>();
    row->networkName = &rowObject.addChild("Name").addComponent<eng::Text>();
    row->interstitialButton = &rowObject.addChild("Interstitial").addComponent<eng::Button>();
    row->rewardedButton = &rowObject.addChild("Rewarded").addComponent<eng::Button>();
    row->bannerbutton = &rowObject.addChild("Banner").addComponent<eng::Button>();
  }
  std::vector<bool> live() const {
    return {row->interstitialButton->interactable(), row->rewardedButton->interactable(),
            row->bannerbutton->interactable()};
  }
  void quarter(int frames = 1) { step(frames, 0.25); }

  FakeAdNetwork* network = nullptr;
  VXToolsMediationNetworkTest* row = nullptr;
};

TEST_F(NetworkRowTest, WithoutANetworkTheRowShowsAnErrorAndGoesDead) {
  eng::log::Capture log;
  row->Initialize();
  EXPECT_EQ(row->networkName->text(), "ERROR");
  EXPECT_EQ(live(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(row->enabled());
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "NULL on Initialize"));
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "NetworkRow"));
  row->ShowHideBanner();  // nothing to call
  EXPECT_FALSE(row->showBanner);
}

TEST_F(NetworkRowTest, TheRowTakesTheNetworksNameAndFollowsItsReadinessEveryThreeTenthsOfASecond) {
  row->adNetwork = network;
  row->Initialize();
  const std::string name = "HouseAds (" + network->typeName() + ")";
  EXPECT_EQ(row->gameObject().name(), name);
  EXPECT_EQ(row->networkName->text(), name);
  quarter();  // 0.25 s: not yet
  // The buttons start out live and have not yet been matched to the network, which has only
  // banners ready.
  EXPECT_EQ(live(), (std::vector<bool>{true, true, true}));
  quarter();  // 0.5 s: refreshed, and the count starts again
  EXPECT_EQ(live(), (std::vector<bool>{false, false, true}));
  // The count drops to 0 instead of keeping the 0.2 s beyond 0.3. A kept remainder would reach
  // 0.45 s on the next quarter and refresh one step too early for the check after it.
  EXPECT_FLOAT_EQ(row->t, 0);
  network->setReady(AdType::INTERSTITIAL, true);
  network->setReady(AdType::BANNER, false);
  quarter();
  EXPECT_EQ(live(), (std::vector<bool>{false, false, true}));
  quarter();
  EXPECT_EQ(live(), (std::vector<bool>{true, false, false}));
}

TEST_F(NetworkRowTest, ButtonsCallTheNetworkAndTheBannerButtonAlternatesShowAndHide) {
  row->adNetwork = network;
  row->Initialize();
  row->ShowInterstitial();
  row->ShowRewarded();
  row->ShowHideBanner();
  EXPECT_TRUE(row->showBanner);
  row->ShowHideBanner();
  EXPECT_FALSE(row->showBanner);
  row->ShowHideBanner();
  // The whole list is compared, so starting the network and Initialize must record nothing here.
  // showBanner begins false and flips on each press, which gives show, hide, show.
  EXPECT_EQ(network->calls, (std::vector<std::string>{"Show:INTERSTITIAL", "Show:REWARDED", "Show:BANNER",
                                                      "Hide:BANNER", "Show:BANNER"}));
}

}  // namespace
