/*
 * Takes the social service through a player's session against a simulated games service.
 * AwakeCustom() fills the lists with placeholders and plans the sign-in; once signed in, timed
 * look-ups fetch name, id and avatar and raise the social event. Scores are added by hand or
 * reported, and LoadUsers() then fills in the players' profiles. Many tests depend on exact times,
 * so advance() is set to stop just before or just after a step is due.
 */
#include "game/services/VXSocial.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using balsa::test::ServicesFixture;

class VXSocialTest : public ServicesFixture {
 protected:
  // Every (avatar, name) the service raised.
  std::vector<std::pair<VXSocial::Picture, std::string>> heard;
  // The listener writes into the fixture's list, so a test that only cares about later events
  // either calls this late or clears the list.
  void listen() {
    social().addOnUpdatedSocialInformation([this](VXSocial::Picture p, std::string n) { heard.emplace_back(p, n); });
  }
};

TEST_F(VXSocialTest, StartPutsAPlaceholderInEveryListAndSignsInHalfASecondLater) {
  social().AwakeCustom();
  ASSERT_EQ(social().GetScores(VXLeaderBoardID::DEFAULT_HIGH_SCORE).size(), 1u);
  EXPECT_TRUE(social().allUsers.empty());
  EXPECT_TRUE(service().active());
#ifdef NDEBUG
  // Whether the service logs in detail follows the build type: off with NDEBUG, on without it.
  EXPECT_FALSE(service().debugLog());
#else
  EXPECT_TRUE(service().debugLog());
#endif
  // 0.4 s is still before the planned sign-in at 0.5 s, while 0.8 s in all also leaves time for
  // the answer.
  advance(0.4);
  EXPECT_EQ(service().requestCount(), 0);
  advance(0.4);
  EXPECT_TRUE(service().isSignedIn());
}

TEST_F(VXSocialTest, BeforeSignInTheNameIsPlayerAndTheAvatarTheDefault) {
  social().AwakeCustom();
  EXPECT_EQ(social().GetUserName(), "Player");
  // With nobody signed in the id falls back to the same text as the name.
  EXPECT_EQ(social().GetUserID(), "Player");
  EXPECT_EQ(social().GetUserAvatar(), defaultAvatar);
}

TEST_F(VXSocialTest, AFailedSignInIsLoggedStoredAndStopsTheNextRunsAutomaticSignIn) {
  service().controls.signInSucceeds = false;
  service().controls.failureText = "no account on this device";
  {
    eng::log::Capture log;
    social().AwakeCustom();
    advance(1);
    EXPECT_TRUE(log.contains(eng::log::Level::Error, "[VXSOCIAL] Login Failed: no account on this device"));
  }
  EXPECT_EQ(eng::settings().getInt("VXSOCIAL_STOP_ASK_AUTO_LOGIN"), 1);
  EXPECT_FALSE(eng::settings().dirty()) << "the flag is saved at once";
  // Far longer than the start delay, so a planned second attempt would have shown up in the count.
  advance(20);
  EXPECT_EQ(service().requestCount(), 1) << "no automatic retry";

  // The stored flag survives the restart and the service's request count starts again at 0, as on
  // the next run of the game.
  restart();
  EXPECT_EQ(eng::settings().getInt("VXSOCIAL_STOP_ASK_AUTO_LOGIN"), 1);
  social().AwakeCustom();
  advance(5);
  EXPECT_EQ(service().requestCount(), 0);
  // A leaderboard button still signs in.
  social().ShowLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE, true);
  advance(0.2);
  EXPECT_TRUE(service().isSignedIn());
  // The press went into the sign-in, so no screen opens when the answer comes.
  EXPECT_TRUE(service().shownScreens().empty());
}

TEST_F(VXSocialTest, ALoginPressedWhileOneIsOpenAsksOnce) {
  // With an answer after one second, both calls fall into the same open request; 1.5 s then goes
  // past the answer.
  service().controls.answerDelay = 1;
  social().Login();
  social().Login();
  EXPECT_TRUE(social().signingIn());
  advance(1.5);
  EXPECT_EQ(service().requestCount(), 1);
  EXPECT_FALSE(social().signingIn());
  social().Login();  // signed in: nothing more
  EXPECT_EQ(service().requestCount(), 1);
}

TEST_F(VXSocialTest, AfterSignInTheNameAndASafeIdAreFoundTwoSecondsLater) {
  // The name loses its blanks at both ends, and each colon of the id turns into an underscore:
  // "g:12:34" gives "g_12_34".
  service().controls.player = {"g:12:34", "  Ace Pilot \t", nullptr};
  startSignedIn();
  listen();
  // The look-ups are due 2 s after the answer, so nothing is known at 1.5 s and everything at 2.5
  // s.
  advance(1.5);
  EXPECT_NE(social().userName, "Ace Pilot");
  advance(1);
  EXPECT_EQ(social().userName, "Ace Pilot");
  EXPECT_EQ(social().safeUserID, "g_12_34");
  EXPECT_EQ(social().GetUserID(), "g_12_34");
  // A look-up that has found its value must stop repeating.
  EXPECT_FALSE(social().isInvoking("TryGetUserName"));
  EXPECT_FALSE(social().isInvoking("TryGetUserID"));
  // The name is passed on at once, with the default avatar while the player has no picture.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, defaultAvatar);
  EXPECT_EQ(heard[0].second, "Ace Pilot");
}

TEST_F(VXSocialTest, AFlatAvatarIsNotTakenAndThePollGoesOnEveryFiveSeconds) {
  // Every pixel has the same colour, which the service takes as a picture still loading.
  service().controls.player.picture = picture(8, 8, {200, 200, 200});
  startSignedIn();
  listen();
  advance(8);  // polls at 2 s and 7 s
  EXPECT_EQ(social().userAvatar, defaultAvatar);
  EXPECT_TRUE(social().isInvoking("TryGetUserAvatar"));
  // The service finishes loading: one pixel differs (the last one visited, column by column).
  auto loaded = picture(8, 8, {200, 200, 200});
  // A difference of one step in one channel is enough, and placing it in the last pixel means the
  // whole picture has to be searched.
  loaded->setPixel32(7, 7, {200, 200, 201});
  service().controls.player.picture = loaded;
  // Forgets the events of the earlier polls, so the single one expected below comes from the new
  // avatar.
  heard.clear();
  // This reaches 11 s, short of the poll at 12 s; the further 2.5 s go past it.
  advance(3);
  EXPECT_EQ(social().userAvatar, defaultAvatar) << "taken before the next poll";
  advance(2.5);
  EXPECT_EQ(social().userAvatar, loaded);
  EXPECT_FALSE(social().isInvoking("TryGetUserAvatar"));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, loaded);
}

TEST_F(VXSocialTest, AvatarLookUpsWithoutAUsablePictureGiveTheDefault) {
  const struct {
    const char* what;
    bool signIn;
    std::shared_ptr<eng::Texture2D> picture;
  } cases[] = {
      {"signed out", false, picture(2, 2, {1, 2, 3})},
      {"no picture", true, nullptr},
      {"empty picture", true, std::make_shared<eng::Texture2D>()},
  };
  for (const auto& c : cases) {
    // Each row starts signed out, so a sign-in from the row before cannot carry over.
    service().signOut();
    service().controls.player.picture = c.picture;
    // The comma joins both calls into one statement, so the wait also depends on the condition.
    if (c.signIn) service().signIn(nullptr), advance(0.1);
    // Cleared first, so the second check shows that the look-up also stores the default and does
    // not just return it.
    social().userAvatar = nullptr;
    EXPECT_EQ(social().TryGetUserAvatar(), defaultAvatar) << c.what;
    EXPECT_EQ(social().userAvatar, defaultAvatar) << c.what;
  }
}

TEST_F(VXSocialTest, PixelsEqualWithinTheToleranceCountAsOneColour) {
  // Channel steps of 1/255 are far above the tolerance; two identical pictures of one colour never
  // count as loaded, whatever the colour.
  for (const eng::Color32 fill : {eng::Color32{0, 0, 0, 0}, eng::Color32{255, 255, 255, 255}}) {
    service().controls.player.picture = picture(3, 5, fill);
    service().signIn(nullptr);
    advance(0.1);
    social().userAvatar = defaultAvatar;
    EXPECT_EQ(social().TryGetUserAvatar(), defaultAvatar);
  }
  // Only the alpha of one pixel differs, 254 against 255. That is a step of 1/255, above the
  // tolerance, so alpha counts like the colour channels and the picture is taken.
  auto alphaOnly = picture(3, 5, {9, 9, 9, 255});
  alphaOnly->setPixel32(0, 4, {9, 9, 9, 254});
  service().controls.player.picture = alphaOnly;
  EXPECT_EQ(social().TryGetUserAvatar(), alphaOnly);
}

TEST_F(VXSocialTest, WithoutListenersNothingIsRaisedAndTheAvatarStaysUnset) {
  // Starts from null, so the test can tell whether the call without listeners touched the avatar.
  social().userAvatar = nullptr;
  social().NotifyUsernameAndAvatar(nullptr, "Pilot");
  EXPECT_EQ(social().userAvatar, nullptr);
  listen();
  social().NotifyUsernameAndAvatar(nullptr, "Pilot");
  // With a listener present the missing picture is replaced by the default, which is both stored
  // and passed on.
  EXPECT_EQ(social().userAvatar, defaultAvatar);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, defaultAvatar);
}

TEST_F(VXSocialTest, FoundValuesAskForTheStatisticsAndLogThemInOrder) {
  // Two pixels of different colours, so the first poll takes the avatar and asks for the
  // statistics in addition to the name look-up.
  service().controls.player.picture = picture(2, 1, {0, 0, 0});
  service().controls.player.picture->setPixel32(1, 0, {255, 0, 0});
  service().controls.stats = {0.5f, 0.25f, 0.125f, 1, 12.5f};
  eng::log::Capture log;
  startSignedIn();
  advance(2.5);
  std::vector<std::string> stats;
  // The capture also holds other lines; only those that begin with the tag are kept, in the order
  // they were logged.
  for (const auto& line : log.lines())
    if (line.text.rfind("[PlayerStats]", 0) == 0) stats.push_back(line.text);
  // Both the avatar and the name were found, so the five lines come twice.
  const std::vector<std::string> once{
      "[PlayerStats] SpendProbability: 0.5", "[PlayerStats] SpendPercentile: 0.25",
      "[PlayerStats] ChurnProbability: 0.125", "[PlayerStats] HighSpenderProbability: 1",
      "[PlayerStats] TotalSpendNext28Days: 12.5"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(stats, twice);
}

TEST_F(VXSocialTest, AFailedStatisticsAnswerIsIgnored) {
  service().controls.statsStatus = 2;
  startSignedIn();
  // The capture begins after the sign-in, and the statistics are then asked for directly, so the
  // request is certain to have been made while it listens.
  eng::log::Capture log;
  social().UpdateUserStats();
  advance(0.2);
  EXPECT_FALSE(log.contains("[PlayerStats]"));
}

TEST_F(VXSocialTest, TheHighScoreIsThePlaceholderUntilAnOwnEntryIsAdded) {
  social().AwakeCustom();
  // The pointer is kept so that a later check can tell whether the very same object is returned.
  const VXSocial::Score placeholder = social().GetUserHighScore(VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  // The largest int, so no real rank can be behind the placeholder.
  EXPECT_EQ(placeholder->rank, INT_MAX);
  EXPECT_EQ(placeholder->score_formatted, "Loading...");
  EXPECT_EQ(placeholder->score_number, 0);
  EXPECT_EQ(placeholder->userName, "Player");
  EXPECT_EQ(placeholder->userID, "Player");
  EXPECT_EQ(placeholder->userImage, defaultAvatar);
  EXPECT_TRUE(placeholder->mySelf);
  EXPECT_NE(placeholder->date, std::chrono::system_clock::time_point{});

  advance(0.8);
  ASSERT_TRUE(service().isSignedIn());
  sdk::games::LeaderboardScore other{kBoardId, "g:0002", 9000, "02h 30m", 1, {}};
  sdk::games::LeaderboardScore mine{kBoardId, service().controls.player.id, 3900, "01h 05m", 2, {}};
  social().AddScoreToLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE, other);
  // The other player's entry has a better score and rank but must not become the player's own high
  // score; the pointer comparison shows that the placeholder is still returned.
  EXPECT_EQ(social().GetUserHighScore(VXLeaderBoardID::DEFAULT_HIGH_SCORE), placeholder);
  social().AddScoreToLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE, mine);
  const VXSocial::Score own = social().GetUserHighScore(VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  EXPECT_EQ(own->rank, 2);
  EXPECT_EQ(own->score_formatted, "01h 05m");
  EXPECT_EQ(own->score_number, 3900);
  EXPECT_EQ(own->userName, "Player");
  // The look-up due 2 s after sign-in has not run yet, so the safe form of the id comes from
  // handling the score itself.
  EXPECT_EQ(own->safeUserID, "g_0001");
  EXPECT_TRUE(own->mySelf);
  EXPECT_EQ(social().safeUserID, "g_0001");
  // The placeholder stays in the list beside the two added entries.
  EXPECT_EQ(social().GetScores(VXLeaderBoardID::DEFAULT_HIGH_SCORE).size(), 3u);
}

TEST_F(VXSocialTest, EntriesWithoutAnIdAreNotThePlayersWhileSignedOut) {
  social().AwakeCustom();
  // An entry without an id must not match a player who has no id yet, or a stranger's score would
  // be shown as the player's own.
  social().AddScoreToLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE, {kBoardId, "", 5, "00h 00m", 3, {}});
  auto scores = social().GetScores(VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_FALSE(scores[1]->mySelf);
}

TEST_F(VXSocialTest, ReportedFlightTimeComesBackAsTheOwnEntryWithProfiles) {
  auto otherFace = picture(2, 2, {1, 1, 1});
  service().controls.others = {{"g:0002", " Wingman ", otherFace}};
  startSignedIn();
  // Two flights: 25 min, then 40 min more. The service keeps the best value, so the game reports the
  // accumulated total.
  social().ReportScore(25 * 60, VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  // Lets the service answer before the next report, so the reports are stored one after the other.
  advance(0.2);
  social().ReportScore(65 * 60, VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  advance(0.2);
  // The simulated player is swapped for a moment, so that 50 minutes are stored under the second
  // id, and is then changed back to make the first id the player again.
  service().controls.player = {"g:0002", "Wingman", otherFace};
  social().ReportScore(50 * 60, VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  advance(0.2);
  service().controls.player = {"g:0001", "Pilot", nullptr};

  const auto board = service().storedScores(kBoardId);
  ASSERT_EQ(board.size(), 2u);
  for (const auto& score : board) social().AddScoreToLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE, score);
  // Ids are kept in the order their scores were added, and the board gives the 65-minute entry
  // before the 50-minute one.
  EXPECT_EQ(social().allUsers, (std::vector<std::string>{"g:0001", "g:0002"}));

  int updates = 0;
  social().addOnUpdatedLeaderboardInformation([&] { ++updates; });
  social().LoadUsers();
  advance(0.2);
  // Two users are loaded, yet the update is raised once for the whole load.
  EXPECT_EQ(updates, 1);
  const VXSocial::Score own = social().GetUserHighScore(VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  // 65 minutes are 3900 s, shown as one hour and five minutes; the first report of 25 minutes has
  // been replaced.
  EXPECT_EQ(own->score_formatted, "01h 05m");
  EXPECT_EQ(own->rank, 1);
  EXPECT_EQ(own->userName, "Pilot");
  const auto scores = social().GetScores(VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  // The placeholder comes first, then the player's entry, then the other one at index 2, whose
  // profile name has lost its blanks.
  ASSERT_EQ(scores.size(), 3u);
  EXPECT_EQ(scores[2]->userName, "Wingman");
  EXPECT_EQ(scores[2]->userImage, otherFace);
  EXPECT_FALSE(scores[2]->mySelf);
}

TEST_F(VXSocialTest, ReportsAreDroppedSignedOutOrForABoardWithoutAnId) {
  social().AwakeCustom();
  social().ReportScore(100, VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  EXPECT_EQ(service().requestCount(), 0);
  advance(0.8);
  ASSERT_TRUE(service().isSignedIn());
  // The sign-in has made requests of its own, so the report is measured against this count and not
  // against 0.
  const int before = service().requestCount();
  auto noBoard = std::make_shared<VXBuildConfig>(*buildConfig);
  noBoard->GooglePlay.LEADERBOARD.clear();
  VXTools::Instance()->buildConfig = noBoard;
  // The table is kept once built, so without this reset the report would still find the old board
  // id.
  VXLeaderBoardConfig::resetToDefaults();
  social().ReportScore(100, VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  EXPECT_EQ(service().requestCount(), before);
}

TEST_F(VXSocialTest, ShowLeaderboardSignsInFirstThenOpensTheAskedScreen) {
  // The service was not started with AwakeCustom(), so the sign-in comes from this call alone.
  social().ShowLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE, true);
  EXPECT_TRUE(service().shownScreens().empty());
  EXPECT_TRUE(social().signingIn());
  advance(0.2);
  social().ShowLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE, true);
  // The flag chooses the screen: true opens all boards, false the one board by its id.
  social().ShowLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE, false);
  EXPECT_EQ(service().shownScreens(), (std::vector<std::string>{"ALL", kBoardId}));
}

TEST_F(VXSocialTest, RemoveSpecialCharactersTrims) {
  // Only blanks, tabs and line breaks at the ends are removed; the colon inside stays, unlike in
  // the safe id.
  EXPECT_EQ(VXSocial::RemoveSpecialCharacters(" \t Ace:1 \n"), "Ace:1");
  EXPECT_EQ(VXSocial::RemoveSpecialCharacters("   "), "");
}

}  // namespace
