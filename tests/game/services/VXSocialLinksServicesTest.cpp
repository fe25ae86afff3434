/*
 * Checks the layer that sits between the toolkit and the ads side's hooks. Calls for ads are
 * passed to an inner set of hooks, while the game service, the store link, the mail and the
 * more-games link are handled in the layer itself. The inner set records each call it gets, so a
 * test can see what was passed on and, just as important, what was not.
 */
#include "game/services/VXSocialLinksServices.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using balsa::test::ServicesFixture;

// The ads side's hooks, recording what reaches them.
struct InnerHooks : VXToolsServices {
  std::vector<std::string> calls;
  void startOnlineServices(const std::string& env, std::function<void(const std::string&)> done) override {
    calls.push_back("online:" + env);
    // The answer is given inside the call, so the toolkit's start does not have to wait for a
    // later frame.
    done("");
  }
  void startAds() override { calls.push_back("startAds"); }
  void startSocial() override { calls.push_back("startSocial"); }
  void showBanner() override { calls.push_back("showBanner"); }
  void hideBanner() override { calls.push_back("hideBanner"); }
  void showInterstitial() override { calls.push_back("showInterstitial"); }
  // A fixed height that is not recorded as a call; reading 96 from the layer shows that it asks
  // the inner set.
  float bannerHeight() const override { return 96; }
  void showMoreGames() override { calls.push_back("showMoreGames"); }
  void showRateApp() override { calls.push_back("showRateApp"); }
  void sendEmail(const std::string&) override { calls.push_back("sendEmail"); }
};

class VXSocialLinksServicesTest : public ServicesFixture {
 protected:
  VXSocialLinksServicesTest() {
    // The hooks must be in place before a test first asks for the toolkit, as its start is what
    // calls them.
    services = hooks;
    eng::Application::state().productName = "Glider";
    VXRateApp::supportAddress = "support@example.com";
  }
  // Members are initialised in the order they are declared, so this must stay above hooks, which
  // is built from it.
  std::shared_ptr<InnerHooks> inner = std::make_shared<InnerHooks>();
  std::shared_ptr<VXSocialLinksServices> hooks = std::make_shared<VXSocialLinksServices>(inner);
};

TEST_F(VXSocialLinksServicesTest, TheToolkitsStartReachesTheAdsSideThenStartsTheGamesService) {
  ASSERT_NE(VXTools::Instance(), nullptr);
  ASSERT_GE(inner->calls.size(), 3u);
  // Entry 0 is left unchecked here; the order of the two starts after it is what counts.
  EXPECT_EQ(inner->calls[1], "startAds");
  EXPECT_EQ(inner->calls[2], "startSocial");
  // Starting the social service puts one placeholder into the list, so a size of 1 shows that it
  // was started.
  EXPECT_EQ(social().GetScores(VXLeaderBoardID::DEFAULT_HIGH_SCORE).size(), 1u) << "not started";
  advance(0.8);
  EXPECT_TRUE(service().isSignedIn());
}

TEST_F(VXSocialLinksServicesTest, BannerHooksGoToTheAdsSideAndLinksOpenHere) {
  ASSERT_NE(VXTools::Instance(), nullptr);
  // Drops the calls made by the toolkit's own start, so the list below holds only what this test
  // causes.
  inner->calls.clear();
  float heard = -1;
  hooks->onBannerHeightChanged.add([&](float h) { heard = h; });
  hooks->showBanner();
  hooks->hideBanner();
  hooks->showInterstitial();
  inner->onBannerHeightChanged.invoke(120);
  EXPECT_EQ(heard, 120);
  EXPECT_EQ(hooks->bannerHeight(), 96);
  hooks->showMoreGames();
  hooks->showRateApp();
  hooks->sendEmail("[REVIEW] ");
  // The three link calls are absent here, which shows that they were not passed on as well.
  EXPECT_EQ(inner->calls, (std::vector<std::string>{"showBanner", "hideBanner", "showInterstitial"}));
  EXPECT_EQ(eng::Application::state().openedUrls,
            (std::vector<std::string>{
                "https://example.com/games", "market://details?id=com.example.glider",
                "mailto:support@example.com?subject=%5BREVIEW%5D%20Glider%20-%20ANDROID%20GOOGLEPLAY%20-%201.4.2%2857%29"}));
}

TEST_F(VXSocialLinksServicesTest, AnInnerSetThatOutlivesTheHooksNoLongerCallsThem) {
  auto shared = std::make_shared<InnerHooks>();
  {
    // The layer subscribes to the inner set's event and must leave it when destroyed at the end of
    // this block; a listener left behind would later call into a dead object.
    VXSocialLinksServices layered(shared);
    EXPECT_EQ(shared->onBannerHeightChanged.listenerCount(), 1u);
  }
  EXPECT_EQ(shared->onBannerHeightChanged.listenerCount(), 0u);
}

TEST(VXSocialLinksServicesAlone, WithoutAToolkitStartingTheGamesServiceWarns) {
  // A bare engine without the fixture, so there is no toolkit and the hooks have no inner set
  // either.
  eng::Engine engine;
  VXSocialLinksServices hooks;
  eng::log::Capture log;
  hooks.startSocial();
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "no games service"));
}

}  // namespace
