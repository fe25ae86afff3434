#pragma once
// One leaderboard entry. Entries are shared: the lists of the games service hold them and the widgets
// read the same objects, so a profile fetched later shows in every place at once.

#include <chrono>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "game/services/VXLeaderBoardID.h"

struct VXSocialScore {
  // The rank of an entry the service has not ranked.
  static constexpr int kUnranked = INT_MAX;

  std::string userID;
  std::string safeUserID;  // userID with every ':' replaced by '_'
  std::shared_ptr<eng::Texture2D> userImage;
  std::string userName;
  VXLeaderBoardID leaderBoardID = VXLeaderBoardID::DEFAULT_HIGH_SCORE;
  std::string score_formatted = "0";
  std::int64_t score_number = 0;
  int rank = kUnranked;
  std::chrono::system_clock::time_point date{};  // unset: the epoch
  bool mySelf = false;  // the signed-in player's own entry
};
