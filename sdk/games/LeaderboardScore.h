#pragma once
// One entry of a leaderboard as the games service returns it. Values are whole seconds of flight
// time; `formatted` is the service's display text for them ("01h 05m").

#include <chrono>
#include <cstdint>
#include <string>

namespace sdk::games {

struct LeaderboardScore {
  std::string leaderboardId;
  std::string userId;
  std::int64_t value = 0;
  std::string formatted = "00h 00m";
  int rank = 0;  // 1 for the best entry
  std::chrono::system_clock::time_point date{};
};

}  // namespace sdk::games
