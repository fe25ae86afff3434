#pragma once
// The leaderboard table, built on first use from the toolkit's build configuration (so the toolkit
// must exist by then; without one every id stays empty and nothing is reported).

#include <vector>

#include "game/services/VXLeaderBoardData.h"

class VXBuildConfig;

class VXLeaderBoardConfig {
 public:
  static const std::vector<VXLeaderBoardData>& LEADERBOARDS();

  // The table as a given build configuration makes it.
  static std::vector<VXLeaderBoardData> fromBuildConfig(const VXBuildConfig& config);
  // Forgets the built table, so the next use reads the configuration again (tests).
  static void resetToDefaults();
};
