#pragma once
// One leaderboard with its id on each platform. Only the games-service id (gPlayLeaderBoard) is used;
// the others and maxLoadedScores are carried.

#include <string>

#include "game/services/VXLeaderBoardID.h"

struct VXLeaderBoardData {
  VXLeaderBoardID leaderBoardID = VXLeaderBoardID::DEFAULT_HIGH_SCORE;
  std::string iOSLeaderBoard;
  std::string macOSLeaderBoard;
  std::string gPlayLeaderBoard;
  std::string steamLeaderBoard;
  int maxLoadedScores = 0;
};
