/*
 * Checks the table that gives the game's leaderboard its id on each platform. The tests change the
 * build configuration, or take the toolkit away, between two reads, which tells a kept table from
 * a rebuilt one.
 */
#include "game/services/VXLeaderBoardConfig.h"

#include <gtest/gtest.h>

#include "game/services/VXSocial.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using balsa::test::ServicesFixture;

class VXLeaderBoardConfigTest : public ServicesFixture {};

TEST_F(VXLeaderBoardConfigTest, TheTableTakesItsIdsFromTheBuildConfiguration) {
  const auto& table = VXLeaderBoardConfig::LEADERBOARDS();
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].leaderBoardID, VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  EXPECT_EQ(table[0].iOSLeaderBoard, "com.example.glider.ios");
  EXPECT_EQ(table[0].macOSLeaderBoard, "");
  EXPECT_EQ(table[0].gPlayLeaderBoard, kBoardId);
  EXPECT_EQ(table[0].steamLeaderBoard, "steam-board");
  EXPECT_EQ(table[0].maxLoadedScores, 5);
  EXPECT_EQ(VXSocial::GetPlatformLeaderBoardID(VXLeaderBoardID::DEFAULT_HIGH_SCORE), kBoardId);
  // The table has no entry for 7, so the look-up gives an empty id.
  EXPECT_EQ(VXSocial::GetPlatformLeaderBoardID(static_cast<VXLeaderBoardID>(7)), "");
}

TEST_F(VXLeaderBoardConfigTest, TheTableIsBuiltOnceAndOnlyFromARealConfiguration) {
  ASSERT_EQ(VXLeaderBoardConfig::LEADERBOARDS()[0].gPlayLeaderBoard, kBoardId);
  // The edit goes into a copy and leaves the fixture's own configuration as it was.
  auto edited = std::make_shared<VXBuildConfig>(*buildConfig);
  edited->GooglePlay.LEADERBOARD = "changed";
  VXTools::Instance()->buildConfig = edited;
  EXPECT_EQ(VXLeaderBoardConfig::LEADERBOARDS()[0].gPlayLeaderBoard, kBoardId);

  // Without a toolkit the ids are empty for now, and the table is built once one exists.
  restart();
  {
    // The read inside this block must not fix the empty ids in the table, or the last check would
    // still find them.
    eng::Engine bare;  // no toolkit model
    EXPECT_EQ(VXLeaderBoardConfig::LEADERBOARDS()[0].gPlayLeaderBoard, "");
  }
  EXPECT_EQ(VXLeaderBoardConfig::LEADERBOARDS()[0].gPlayLeaderBoard, kBoardId);
}

}  // namespace
