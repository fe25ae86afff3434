/*
 * Drives the social button, which shows name, avatar, score and rank on separate parts and opens
 * the leaderboards. A test creates it with button(), brings the service to the state it needs, and
 * invokes the update events to see which lines change. Parts may be missing and several buttons
 * may listen at once, so the tests also cover a button without parts and the removal of one button
 * among two.
 */
#include "game/services/VXSocialButton.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using balsa::test::ServicesFixture;

class VXSocialButtonTest : public ServicesFixture {
 protected:
  VXSocialButton& button(bool withParts = true) {
    eng::GameObject& root = eng::GameObject::create("SocialButton");
    VXSocialButton& b = root.addComponent<VXSocialButton>();
    if (withParts) {
      b.userName = &root.addChild("Name").addComponent<eng::Text>();
      b.userScore = &root.addChild("Score").addComponent<eng::Text>();
      b.userRank = &root.addChild("Rank").addComponent<eng::Text>();
      b.userAvatar = &root.addChild("Avatar").addComponent<eng::RawImage>();
      // Leftover text in both lines shows that the button clears them itself when it starts.
      b.userScore->setText("stale");
      b.userRank->setText("stale");
    }
    engine->frame(0.1);
    return b;
  }
};

TEST_F(VXSocialButtonTest, StartsWithTheDefaultsAndEmptyLines) {
  social().AwakeCustom();
  VXSocialButton& b = button();
  EXPECT_EQ(b.userName->text(), "Player");
  EXPECT_EQ(b.userScore->text(), "");
  EXPECT_EQ(b.userRank->text(), "");
  EXPECT_EQ(b.userAvatar->texture(), defaultAvatar);
  EXPECT_EQ(b.scorePrefix, "Flight Time ");
  EXPECT_EQ(b.rankPrefix, "- World Rank #");
  EXPECT_EQ(b.rankSufix, " -");
}

// One row of the table: the rank to add and the two lines expected from it.
struct LinesCase {
  int rank;  // kUnranked: only the placeholder
  std::string scorePrefix;
  const char* scoreLine;
  const char* rankLine;
};

class SocialButtonLines : public VXSocialButtonTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(SocialButtonLines, ALeaderboardUpdateWritesTheScoreAndRankLines) {
  const LinesCase& c = GetParam();
  startSignedIn();
  VXSocialButton& b = button();
  // The prefix is set before the update is invoked, because the line is put together when the
  // event arrives.
  b.scorePrefix = c.scorePrefix;
  if (c.rank != VXSocialScore::kUnranked)
    social().AddScoreToLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE,
                                   {kBoardId, service().controls.player.id, 3900, "01h 05m", c.rank, {}});
  eng::log::Capture log;
  social().onUpdatedLeaderboardInformation.invoke();
  EXPECT_EQ(b.userScore->text(), c.scoreLine);
  EXPECT_EQ(b.userRank->text(), c.rankLine);
  // The placeholder is logged as "Loading..." in each row, although the button itself never shows
  // that text.
  EXPECT_TRUE(log.contains(eng::log::Level::Info, "SCORES:\n#2147483647 Player = Loading...\n"));
}

// Without a rank the score line falls back to 00h 00m and the rank line stays empty. With rank 4
// the parts join as "Flight Time " + "01h 05m" + " -" and "- World Rank #" + "4", so the suffix
// ends the score line and not the rank line. An empty prefix leaves just the time and the suffix.
INSTANTIATE_TEST_SUITE_P(
    Table, SocialButtonLines,
    ::testing::Values(LinesCase{VXSocialScore::kUnranked, "Flight Time ", "Flight Time 00h 00m", ""},
                      LinesCase{4, "Flight Time ", "Flight Time 01h 05m -", "- World Rank #4"},
                      LinesCase{1, "", "01h 05m -", "- World Rank #1"}));

TEST_F(VXSocialButtonTest, FollowsThePlayerUpdatesAndSkipsMissingParts) {
  social().AwakeCustom();
  VXSocialButton& b = button();
  auto face = picture(1, 1, {1, 1, 1});
  social().onUpdatedSocialInformation.invoke(face, "Skipper");
  EXPECT_EQ(b.userName->text(), "Skipper");
  EXPECT_EQ(b.userAvatar->texture(), face);
  // A missing avatar and an empty name leave both parts as they were.
  social().onUpdatedSocialInformation.invoke(nullptr, "");
  EXPECT_EQ(b.userName->text(), "Skipper");
  EXPECT_EQ(b.userAvatar->texture(), face);

  eng::log::Capture log;
  // This second button has no parts at all, and it hears the same events as the complete one,
  // which is still subscribed.
  button(false);
  social().onUpdatedSocialInformation.invoke(face, "Skipper");
  social().onUpdatedLeaderboardInformation.invoke();
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);
}

TEST_F(VXSocialButtonTest, TheButtonOpensAllLeaderboardsOnceSignedIn) {
  startSignedIn();
  // The player is signed in already, so a single press opens the screen.
  button().ShowLeaderboard();
  EXPECT_EQ(service().shownScreens(), (std::vector<std::string>{"ALL"}));
}

TEST_F(VXSocialButtonTest, DestroyingUnsubscribesAndIsHarmlessWithoutTheToolkit) {
  social().AwakeCustom();
  VXSocialButton& first = button();
  // Two buttons show that destroying one removes only its own listener: the count goes from 2 to
  // 1.
  VXSocialButton& second = button();
  EXPECT_EQ(social().onUpdatedLeaderboardInformation.listenerCount(), 2u);
  eng::destroy(&first.gameObject());
  engine->frame(0.1);
  EXPECT_EQ(social().onUpdatedLeaderboardInformation.listenerCount(), 1u);
  // The toolkit goes first here, so the second button is destroyed with no service left to
  // unsubscribe from.
  eng::destroy(&VXTools::Instance()->gameObject());
  engine->frame(0.1);
  eng::log::Capture log;
  eng::destroy(&second.gameObject());
  engine->frame(0.1);
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);
}

}  // namespace
