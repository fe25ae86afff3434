/*
 * Gives each leaderboard a number and, through the EnumNames table, a text name; a new value needs
 * an entry there too.
 */
#pragma once
// The game's leaderboards.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/TextFormat.h"

enum class VXLeaderBoardID : std::int32_t {
  DEFAULT_HIGH_SCORE = 0,
};

template <>
struct eng::text::EnumNames<VXLeaderBoardID> {
  using E = VXLeaderBoardID;
  static constexpr std::array entries{
      std::pair{E::DEFAULT_HIGH_SCORE, std::string_view("DEFAULT_HIGH_SCORE")},
  };
};
