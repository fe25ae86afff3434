/*
 * Exercises the games service by setting its controls, making a request and running engine frames
 * until the callback answers. A temporary folder holds the score file, and destroying and
 * rebuilding the engine on that folder plays the part of an app restart. The tests follow sign-in,
 * the timing of answers, score ranking and storage, damaged files, profile and statistics
 * requests, and the leaderboard screen drawn from the stored entries.
 */
#include "sdk/games/GamesService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "sdk/games/LeaderboardScreen.h"
#include "tests/support/TempDir.h"

namespace {

using sdk::games::LeaderboardScreen;

using sdk::games::GamesService;
using sdk::games::LeaderboardScore;
using sdk::games::PlayerProfile;
using sdk::games::SignInStatus;

class GamesServiceTest : public ::testing::Test {
 protected:
  static eng::EngineConfig config(const balsa::test::TempDir& dir) {
    eng::EngineConfig c;
    c.dataDir = dir.path();
    return c;
  }

  void frames(int n) { engine->runFrames(n, 0.1); }
  GamesService& service() { return GamesService::instance(); }

  // The ASSERT leaves only this helper when it fails; the calling test carries on. The null
  // callback shows that a sign-in completes without anyone listening.
  void signIn() {
    service().signIn(nullptr);
    frames(1);
    ASSERT_TRUE(service().isSignedIn());
  }

  // Reports and waits for the answer.
  bool report(std::int64_t value, const std::string& board = "board-1") {
    // The optional separates a report that was refused from one that was not answered at all,
    // which a plain bool would hide.
    std::optional<bool> result;
    service().reportScore(value, board, [&](bool ok) { result = ok; });
    frames(1);
    EXPECT_TRUE(result.has_value());
    return result.value_or(false);
  }

  // Must stay declared before the engine: members are built in this order, so config can read the
  // path, and destroyed in reverse, so the engine is gone before its folder object.
  balsa::test::TempDir dir;
  std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>(config(dir));
};

struct SignInCase {
  bool succeeds;
  // Has no effect when the sign-in succeeds: the first row sets Canceled here and still expects
  // Success with an empty error.
  SignInStatus failureStatus;
  SignInStatus expectedStatus;
  std::string expectedError;
};

class GamesServiceSignIn : public GamesServiceTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(GamesServiceSignIn, BothSignInsAnswerAfterTheRequestWithTheControlledOutcome) {
  const SignInCase& c = GetParam();
  service().controls.signInSucceeds = c.succeeds;
  service().controls.failureStatus = c.failureStatus;
  service().controls.failureText = "no account";

  std::optional<std::pair<bool, std::string>> generic;
  std::optional<SignInStatus> own;
  service().signIn([&](bool ok, const std::string& error) { generic.emplace(ok, error); });
  // Both requests are made before any frame runs, so two answers must be waiting together and the
  // single frame below must deliver both.
  service().authenticate([&](SignInStatus s) { own = s; });
  EXPECT_FALSE(generic.has_value()) << "answered inside the request";
  EXPECT_FALSE(own.has_value());
  EXPECT_EQ(service().pendingAnswers(), 2);

  frames(1);
  ASSERT_TRUE(generic.has_value());
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(generic->first, c.succeeds);
  EXPECT_EQ(generic->second, c.expectedError);
  EXPECT_EQ(*own, c.expectedStatus);
  EXPECT_EQ(service().isSignedIn(), c.succeeds);
  EXPECT_EQ(service().localUser().id, c.succeeds ? service().controls.player.id : "");
  EXPECT_EQ(service().pendingAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GamesServiceSignIn,
    ::testing::Values(SignInCase{true, SignInStatus::Canceled, SignInStatus::Success, ""},
                      SignInCase{false, SignInStatus::Canceled, SignInStatus::Canceled, "no account"},
                      SignInCase{false, SignInStatus::NetworkError, SignInStatus::NetworkError, "no account"}));

TEST_F(GamesServiceTest, AnswersWaitTheControlledDelayInGameTime) {
  service().controls.answerDelay = 0.5f;
  bool answered = false;
  service().signIn([&](bool, const std::string&) { answered = true; });
  // The checks fall at 0.4 s and 0.6 s, either side of the 0.5 s delay, so rounding in the summed
  // frame times cannot decide the result.
  frames(4);  // 0.4 s
  EXPECT_FALSE(answered);
  frames(2);
  EXPECT_TRUE(answered);
}

TEST_F(GamesServiceTest, TheProfileIsReadLiveWhileSignedIn) {
  EXPECT_TRUE(service().localUser().id.empty());
  signIn();
  auto picture = std::make_shared<eng::Texture2D>(2, 2);
  // The player is changed after signing in and read back without a frame, so localUser cannot be a
  // copy taken at sign-in.
  service().controls.player.picture = picture;
  service().controls.player.name = "Later Name";
  EXPECT_EQ(service().localUser().picture, picture);
  EXPECT_EQ(service().localUser().name, "Later Name");
  service().signOut();
  EXPECT_EQ(service().localUser().picture, nullptr);
}

TEST_F(GamesServiceTest, ReportsKeepEachPlayersBestAndRankThePlayers) {
  signIn();
  EXPECT_TRUE(report(600));
  EXPECT_TRUE(report(3900));
  // The report is still answered with success; only the stored best of 3900 stays as it was.
  EXPECT_TRUE(report(1200));  // lower than the best: kept out
  // Switching the player needs no new sign-in: the next report is credited to the new id.
  service().controls.player = {"g:0002", "Other", nullptr};
  EXPECT_TRUE(report(60));

  std::optional<std::vector<LeaderboardScore>> loaded;
  service().loadScores("board-1", [&](std::vector<LeaderboardScore> s) { loaded = std::move(s); });
  frames(1);
  ASSERT_TRUE(loaded.has_value());
  ASSERT_EQ(loaded->size(), 2u);
  EXPECT_EQ((*loaded)[0].userId, "g:0001");
  EXPECT_EQ((*loaded)[0].value, 3900);
  // 3900 s is one hour and 300 s, which is five minutes.
  EXPECT_EQ((*loaded)[0].formatted, "01h 05m");
  EXPECT_EQ((*loaded)[0].rank, 1);
  EXPECT_EQ((*loaded)[0].leaderboardId, "board-1");
  EXPECT_EQ((*loaded)[1].userId, "g:0002");
  EXPECT_EQ((*loaded)[1].rank, 2);
  EXPECT_TRUE(service().storedScores("another board").empty());
}

TEST_F(GamesServiceTest, ReportsFailWhileSignedOutForAnEmptyIdOrWhenToldTo) {
  EXPECT_FALSE(report(10));
  signIn();
  EXPECT_FALSE(report(10, ""));
  service().controls.reportSucceeds = false;
  EXPECT_FALSE(report(10));
  // None of the three refused reports may leave an entry behind.
  EXPECT_TRUE(service().storedScores("board-1").empty());
}

TEST_F(GamesServiceTest, BoardsSurviveARestartAndADamagedFileIsIgnored) {
  signIn();
  ASSERT_TRUE(report(720));
  ASSERT_TRUE(std::filesystem::exists(service().storeFile()));
  // The old engine is destroyed before the new one is created. Assigning the new one directly
  // would build it while the old one was still alive on the same folder.
  engine.reset();
  engine = std::make_unique<eng::Engine>(config(dir));
  auto kept = service().storedScores("board-1");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].value, 720);
  EXPECT_EQ(kept[0].userId, "g:0001");

  engine.reset();
  balsa::test::writeFile(dir / "games_service.json", "{\"leaderboards\": [not json");
  engine = std::make_unique<eng::Engine>(config(dir));
  // The capture starts after the engine is built, so the expected warning has to come from the
  // storedScores call, where the damaged file is first read.
  eng::log::Capture log;
  EXPECT_TRUE(service().storedScores("board-1").empty());
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "games_service.json"));
}

// The damaged file is not lost to the next report: it is moved aside before the new one is written.
TEST_F(GamesServiceTest, ADamagedFileIsKeptAsideBeforeTheNextWrite) {
  engine.reset();
  const std::string damaged = "{\"leaderboards\": [not json";
  balsa::test::writeFile(dir / "games_service.json", damaged);
  engine = std::make_unique<eng::Engine>(config(dir));
  signIn();
  // Reporting has to get past the damaged file and then write, which is the moment when the old
  // content could be lost.
  ASSERT_TRUE(report(99));
  const auto aside = balsa::test::corruptCopiesIn(dir.path(), "games_service.json");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(balsa::test::readFile(aside[0]), damaged);
  engine.reset();
  engine = std::make_unique<eng::Engine>(config(dir));
  // A third engine reads the folder again, proving that the file written after the damaged one is
  // itself readable.
  ASSERT_EQ(service().storedScores("board-1").size(), 1u);
  EXPECT_EQ(service().storedScores("board-1")[0].value, 99);
}

TEST_F(GamesServiceTest, WithoutADataFolderNothingIsWritten) {
  engine.reset();
  // The default configuration names no data folder, so the store file path is empty and scores
  // live in memory only.
  engine = std::make_unique<eng::Engine>();
  EXPECT_TRUE(service().storeFile().empty());
  signIn();
  EXPECT_TRUE(report(5));
  EXPECT_EQ(service().storedScores("board-1").size(), 1u);
}

TEST_F(GamesServiceTest, LoadUsersGivesTheKnownProfilesInTheOrderAsked) {
  service().controls.others = {{"g:0009", "Nine", nullptr}, {"g:0005", "Five", nullptr}};
  std::vector<PlayerProfile> found;
  // Unknown ids are left out instead of being filled with blanks, so four ids give three profiles.
  // The id g:0001 is the controlled player, who is found although nobody has signed in.
  service().loadUsers({"g:0005", "nobody", "g:0001", "g:0009"}, [&](std::vector<PlayerProfile> p) { found = p; });
  frames(1);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].name, "Five");
  EXPECT_EQ(found[1].name, "Pilot");
  EXPECT_EQ(found[2].name, "Nine");
}

TEST_F(GamesServiceTest, PlayerStatisticsFailSignedOutOrWithTheControlledCode) {
  service().controls.stats.churnProbability = 0.25f;
  std::vector<int> statuses;
  std::vector<float> churn;
  auto ask = [&] {
    service().loadPlayerStats([&](int status, const sdk::games::PlayerStats& s) {
      statuses.push_back(status);
      churn.push_back(s.churnProbability);
    });
    frames(1);
  };
  ask();
  signIn();
  ask();
  service().controls.statsStatus = 3;
  ask();
  // Signed out gives 1, success gives 0, and otherwise the controlled code is passed on. Both
  // failures carry a churn of 0 instead of the controlled 0.25.
  EXPECT_EQ(statuses, (std::vector<int>{1, 0, 3}));
  EXPECT_EQ(churn, (std::vector<float>{0, 0.25f, 0}));
}

TEST_F(GamesServiceTest, ScreensAreRecorded) {
  service().showLeaderboardUI();
  service().showLeaderboardUI("board-1");
  // A call without a board id is recorded as ALL.
  EXPECT_EQ(service().shownScreens(), (std::vector<std::string>{"ALL", "board-1"}));
}

// The screens are drawn over the app with the stored entries, best first, and close from their button.
TEST_F(GamesServiceTest, ScreensShowTheBoardsEntriesUntilClosed) {
  service().showLeaderboardUI("board-1");
  LeaderboardScreen* screen = LeaderboardScreen::existing();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->shownText(), (std::vector<std::string>{"Leaderboard board-1", "No scores yet"}));
  signIn();
  EXPECT_TRUE(report(3900));
  service().controls.player = {"g:0002", "Other", nullptr};
  // With the current player switched to Other, the first player has to be listed here for the
  // screen to have the name Pilot for g:0001.
  service().controls.others = {{"g:0001", "Pilot", nullptr}};
  EXPECT_TRUE(report(60));
  // The screen object found earlier is used again; showing the board once more replaces its text
  // with the new entries.
  service().showLeaderboardUI("board-1");
  EXPECT_EQ(screen->shownText(),
            (std::vector<std::string>{"Leaderboard board-1", "#1   Pilot   01h 05m", "#2   Other   00h 01m"}));
  service().showLeaderboardUI();
  EXPECT_EQ(screen->shownText(), (std::vector<std::string>{"All leaderboards", "board-1:", "  #1   Pilot   01h 05m",
                                                           "  #2   Other   00h 01m"}));
  eng::Button* close = nullptr;
  for (eng::Button* b : eng::findObjectsOfType<eng::Button>(true))
    if (b->gameObject().name() == LeaderboardScreen::kCloseButton) close = b;
  ASSERT_NE(close, nullptr);
  close->press();
  EXPECT_FALSE(screen->shown());
}

// Seconds are dropped, not rounded, so 3599 gives 00h 59m. Hours keep counting past two digits
// instead of wrapping into days, and a negative time reads as zero.
TEST(GamesServiceFormat, FlightTimeReadsAsHoursAndMinutes) {
  const struct {
    std::int64_t seconds;
    const char* text;
  } cases[] = {{0, "00h 00m"}, {59, "00h 00m"}, {60, "00h 01m"}, {3599, "00h 59m"},
               {3600, "01h 00m"}, {36000 + 65 * 60, "11h 05m"}, {360000, "100h 00m"}, {-5, "00h 00m"}};
  for (const auto& c : cases) EXPECT_EQ(GamesService::formatFlightTime(c.seconds), c.text) << c.seconds;
}

}  // namespace
