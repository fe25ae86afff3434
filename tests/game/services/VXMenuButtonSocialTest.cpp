/*
 * Drives the menu card that shows the player's name, avatar and rank line. A test builds the card
 * with card(), then either lets the social service run or invokes its two update events directly,
 * and reads the card's labels. The later tests cover the leaderboard button and the end of the
 * card's life, where it must drop its subscriptions whether or not the toolkit still exists.
 */
#include "game/services/VXMenuButtonSocial.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using balsa::test::ServicesFixture;

class VXMenuButtonSocialTest : public ServicesFixture {
 protected:
  // A card with all its parts, or without the ones asked; its first frame has run.
  VXMenuButtonSocial& card(bool withParts = true) {
    eng::GameObject& root = eng::GameObject::create("SocialCard");
    VXMenuButtonSocial& c = root.addComponent<VXMenuButtonSocial>();
    if (withParts) {
      c.userName = &root.addChild("Name").addComponent<eng::Text>();
      c.userScore = &root.addChild("Score").addComponent<eng::Text>();
      c.userAvatar = &root.addChild("Avatar").addComponent<eng::RawImage>();
      // The leftover text shows that the card itself clears the score line; a new label might be
      // empty anyway.
      c.userScore->setText("stale");
    }
    engine->frame(0.1);
    return c;
  }
};

TEST_F(VXMenuButtonSocialTest, OpenedBeforeSignInItShowsTheDefaultsThenThePlayer) {
  auto face = picture(2, 2, {5, 5, 5});
  // One pixel has to differ, because a picture of a single colour counts as not loaded yet and the
  // default avatar would stay.
  face->setPixel32(1, 1, {6, 5, 5});
  service().controls.player = {"g:7", "Skipper", face};
  social().AwakeCustom();
  VXMenuButtonSocial& c = card();
  EXPECT_EQ(c.userName->text(), "Player");
  EXPECT_EQ(c.userScore->text(), "");
  EXPECT_EQ(c.userAvatar->texture(), defaultAvatar);
  advance(3);  // sign-in at 0.5 s, look-ups 2 s after its answer
  EXPECT_EQ(c.userName->text(), "Skipper");
  EXPECT_EQ(c.userAvatar->texture(), face);
}

struct RankCase {
  int rank;
  const char* line;
};

class MenuCardRank : public VXMenuButtonSocialTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(MenuCardRank, ALeaderboardUpdateWritesTheRankLineAndLogsTheScores) {
  startSignedIn();
  VXMenuButtonSocial& c = card();
  // For the unranked row nothing is added, so the list holds only the service's placeholder and
  // the card must write UNRANKED instead of its rank number.
  if (GetParam().rank != VXSocialScore::kUnranked)
    social().AddScoreToLeaderboard(VXLeaderBoardID::DEFAULT_HIGH_SCORE,
                                   {kBoardId, service().controls.player.id, 300, "00h 05m", GetParam().rank, {}});
  eng::log::Capture log;
  social().onUpdatedLeaderboardInformation.invoke();
  EXPECT_EQ(c.userScore->text(), GetParam().line);
  // The placeholder's rank is the largest int and it comes first, as it was in the list before the
  // added score. Rank 42 then adds the line "#42 Player = 00h 05m".
  std::string expected = "SCORES:\n#2147483647 Player = Loading...\n";
  if (GetParam().rank != VXSocialScore::kUnranked) expected += "#" + std::to_string(GetParam().rank) + " Player = 00h 05m\n";
  EXPECT_TRUE(log.contains(eng::log::Level::Info, expected));
}

INSTANTIATE_TEST_SUITE_P(Table, MenuCardRank,
                         ::testing::Values(RankCase{VXSocialScore::kUnranked, "UNRANKED"}, RankCase{1, "RANKED AT #1"},
                                           RankCase{42, "RANKED AT #42"}));

TEST_F(VXMenuButtonSocialTest, ANameArrivesOnlyOnANameLabelThatHoldsText) {
  social().AwakeCustom();
  VXMenuButtonSocial& c = card();
  auto face = picture(1, 1, {1, 1, 1});
  // A label holding only blanks counts as empty: its name is not written, yet the avatar from the
  // same event is.
  c.userName->setText("  ");
  social().onUpdatedSocialInformation.invoke(face, "Skipper");
  EXPECT_EQ(c.userName->text(), "  ");
  EXPECT_EQ(c.userAvatar->texture(), face);
  c.userName->setText("Player");
  social().onUpdatedSocialInformation.invoke(nullptr, " ");
  EXPECT_EQ(c.userName->text(), "Player") << "a blank name would blank the label for good";
  social().onUpdatedSocialInformation.invoke(nullptr, "Skipper");
  EXPECT_EQ(c.userName->text(), "Skipper");
  EXPECT_EQ(c.userAvatar->texture(), face) << "a missing avatar leaves the shown one";
}

TEST_F(VXMenuButtonSocialTest, MissingPartsAreSkipped) {
  social().AwakeCustom();
  eng::log::Capture log;
  card(false);
  social().onUpdatedSocialInformation.invoke(defaultAvatar, "Skipper");
  social().onUpdatedLeaderboardInformation.invoke();
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);
  EXPECT_EQ(log.count(eng::log::Level::Warning), 0);
}

TEST_F(VXMenuButtonSocialTest, TheButtonSignsInFirstThenOpensAllLeaderboards) {
  // This flag holds back the automatic sign-in, so the sign-in seen below can only come from the
  // button.
  eng::settings().setInt("VXSOCIAL_STOP_ASK_AUTO_LOGIN", 1);
  social().AwakeCustom();
  VXMenuButtonSocial& c = card();
  c.ShowLeaderboard();
  EXPECT_TRUE(service().shownScreens().empty());
  advance(0.2);
  ASSERT_TRUE(service().isSignedIn());
  // The first press is used up by the sign-in and opens nothing afterwards, so a second one is
  // needed. The list would hold "ALL" twice if the first had been remembered.
  c.ShowLeaderboard();
  EXPECT_EQ(service().shownScreens(), (std::vector<std::string>{"ALL"}));
}

TEST_F(VXMenuButtonSocialTest, DestroyingTheCardUnsubscribesWhileTheToolkitLives) {
  social().AwakeCustom();
  // The social event is compared with its count before the card, so listeners that were already
  // there do not matter; the leaderboard event is checked for exactly one and then none.
  const std::size_t before = social().onUpdatedSocialInformation.listenerCount();
  VXMenuButtonSocial& c = card();
  EXPECT_EQ(social().onUpdatedSocialInformation.listenerCount(), before + 1);
  EXPECT_EQ(social().onUpdatedLeaderboardInformation.listenerCount(), 1u);
  eng::destroy(&c.gameObject());
  engine->frame(0.1);
  EXPECT_EQ(social().onUpdatedSocialInformation.listenerCount(), before);
  EXPECT_EQ(social().onUpdatedLeaderboardInformation.listenerCount(), 0u);
}

TEST_F(VXMenuButtonSocialTest, DestroyingTheCardAfterTheToolkitIsGoneDoesNothing) {
  social().AwakeCustom();
  VXMenuButtonSocial& c = card();
  eng::destroy(&VXTools::Instance()->gameObject());
  engine->frame(0.1);
  // Confirms that the toolkit is really gone; otherwise the destroy below would only repeat the
  // test above.
  ASSERT_EQ(VXTools::existing(), nullptr);
  eng::log::Capture log;
  eng::destroy(&c.gameObject());
  engine->frame(0.1);
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);
}

}  // namespace
