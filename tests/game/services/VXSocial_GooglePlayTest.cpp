/*
 * Drives the platform component through a fixture service whose controls fix the outcome before a
 * request is made. Creating the component and running one frame sends the sign-in, and a further
 * frame lets the answer arrive, so the tests step the engine before they look at requiresLogin,
 * the log or the service's records. Leaderboard screens are checked straight after the call, score
 * reports a frame later. The last test makes similar calls on the base class and expects no trace
 * in the service.
 */
#include "game/services/VXSocial_GooglePlay.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using balsa::test::ServicesFixture;
using sdk::games::SignInStatus;

class VXSocial_GooglePlayTest : public ServicesFixture {
 protected:
  // A scene object carrying the platform; its first frame (and sign-in request) has run.
  VXSocial_GooglePlay& platform() {
    VXSocial_GooglePlay& p = eng::GameObject::create("GooglePlay").addComponent<VXSocial_GooglePlay>();
    engine->frame(0.1);
    return p;
  }
};

struct AuthCase {
  bool succeeds;
  // Handed to the service in every row, but it shows in the result only when succeeds is false.
  SignInStatus failure;
  const char* logged;
  bool requiresLogin;
};

class GooglePlaySignIn : public VXSocial_GooglePlayTest, public ::testing::WithParamInterface<AuthCase> {};

TEST_P(GooglePlaySignIn, TheFirstFrameSignsInAndTheStatusDecidesWhetherALoginIsStillNeeded) {
  // The controls and the log capture come before platform(), because that helper already runs the
  // frame that asks for the sign-in.
  service().controls.signInSucceeds = GetParam().succeeds;
  service().controls.failureStatus = GetParam().failure;
  eng::log::Capture log;
  VXSocial_GooglePlay& p = platform();
  engine->frame(0.1);
  EXPECT_TRUE(log.contains(eng::log::Level::Info, GetParam().logged));
  EXPECT_EQ(p.requiresLogin, GetParam().requiresLogin);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GooglePlaySignIn,
    ::testing::Values(AuthCase{true, SignInStatus::Canceled, "[VXSocial_GooglePlay|ProcessAuthentication] Success", false},
                      AuthCase{false, SignInStatus::Canceled, "[VXSocial_GooglePlay|ProcessAuthentication] Canceled", true},
                      AuthCase{false, SignInStatus::NetworkError,
                               "[VXSocial_GooglePlay|ProcessAuthentication] NetworkError", true}));

TEST_F(VXSocial_GooglePlayTest, ALeaderboardRequestAfterARefusalSignsInManuallyAndShowsNothing) {
  service().controls.signInSucceeds = false;
  VXSocial_GooglePlay& p = platform();
  engine->frame(0.1);
  ASSERT_TRUE(p.requiresLogin);
  // The service would now accept, but the earlier refusal still stands in requiresLogin, so the
  // next call goes into signing in and opens no screen.
  service().controls.signInSucceeds = true;
  p.ShowLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE, true);
  EXPECT_TRUE(service().shownScreens().empty());
  engine->frame(0.1);
  EXPECT_FALSE(p.requiresLogin);
  p.ShowLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE, true);
  p.ShowLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE, false);
  // Two entries for three calls: the request made while signed out is dropped, not replayed after
  // the login. True opens "ALL", false the single board.
  EXPECT_EQ(service().shownScreens(), (std::vector<std::string>{"ALL", kBoardId}));
}

TEST_F(VXSocial_GooglePlayTest, ReportsLogTheirOutcome) {
  VXSocial_GooglePlay& p = platform();
  engine->frame(0.1);
  eng::log::Capture log;
  p.ReportScore(90, VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  engine->frame(0.1);
  EXPECT_TRUE(log.contains("[VXSocial_GooglePlay|ReportScore] Success"));
  EXPECT_EQ(service().storedScores(kBoardId).size(), 1u);
  service().controls.reportSucceeds = false;
  p.ReportScore(90, VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  engine->frame(0.1);
  // A board outside the table has no id: the service refuses it.
  service().controls.reportSucceeds = true;
  p.ReportScore(90, static_cast<VXLeaderBoardID>(3));
  engine->frame(0.1);
  int failed = 0;
  // Each comparison adds 0 or 1 and needs the whole text to match. The refused report and the
  // unknown board give one each, hence 2.
  for (const auto& line : log.lines()) failed += line.text == "[VXSocial_GooglePlay|ReportScore] Failed";
  EXPECT_EQ(failed, 2);
}

TEST_F(VXSocial_GooglePlayTest, GetUserDataWaitsForThePictureThenRaisesItsOwnEventOnce) {
  VXSocial_GooglePlay& p = platform();
  engine->frame(0.1);
  std::vector<std::string> heard;
  int baseHeard = 0;
  p.addOnUpdatedSocialInformation([&](VXSocial_Platform::Picture pic, std::string id, std::string name) {
    heard.push_back((pic ? "picture " : "none ") + id + " " + name);
  });
  // The qualified name picks the base class's event, separate from the one the listener above
  // joined; it must stay silent when the picture arrives.
  p.VXSocial_Platform::onUpdatedSocialInformation.add([&](auto, auto, auto) { ++baseHeard; });
  p.startCoroutine(p.GetUserData());
  engine->runFrames(3, 0.1);
  EXPECT_TRUE(heard.empty());
  // Until this line the player has no picture, so the coroutine keeps waiting. The three frames
  // that follow leave room for a second raise, which would add another entry to heard.
  service().controls.player.picture = picture(1, 1, {1, 2, 3});
  engine->runFrames(3, 0.1);
  EXPECT_EQ(heard, (std::vector<std::string>{"picture g:0001 Pilot"}));
  EXPECT_EQ(baseHeard, 0);
  EXPECT_EQ(p.GetAvatarImage(), service().controls.player.picture);
}

TEST_F(VXSocial_GooglePlayTest, ThePlatformBaseAnswersNothing) {
  VXSocial_Platform& base = eng::GameObject::create("Base").addComponent<VXSocial_Platform>();
  EXPECT_EQ(base.GetAvatarImage(), nullptr);
  EXPECT_EQ(base.GetUserID(), "");
  EXPECT_EQ(base.GetUserName(), "");
  base.ReportScore(1, VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  base.ShowLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE, true);
  EXPECT_EQ(service().requestCount(), 0);
  EXPECT_TRUE(service().shownScreens().empty());
}

}  // namespace
