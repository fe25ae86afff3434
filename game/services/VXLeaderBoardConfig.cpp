#include "game/services/VXLeaderBoardConfig.h"

#include <optional>

#include "engine/core/Log.h"
#include "game/shell/VXBuildConfig.h"
#include "game/shell/VXTools.h"

namespace {

// Built once per process as the table is meant to be; tests rebuild it through resetToDefaults.
std::optional<std::vector<VXLeaderBoardData>>& table() {
  static std::optional<std::vector<VXLeaderBoardData>> built;
  return built;
}

}  // namespace

std::vector<VXLeaderBoardData> VXLeaderBoardConfig::fromBuildConfig(const VXBuildConfig& config) {
  VXLeaderBoardData highScore;
  highScore.leaderBoardID = VXLeaderBoardID::DEFAULT_HIGH_SCORE;
  highScore.iOSLeaderBoard = config.iOS.BUNDLE_ID;
  highScore.macOSLeaderBoard = config.MacOS.BUNDLE_ID;
  highScore.gPlayLeaderBoard = config.GooglePlay.LEADERBOARD;
  highScore.steamLeaderBoard = config.Steam.LEADERBOARD;
  highScore.maxLoadedScores = 5;
  return {highScore};
}

const std::vector<VXLeaderBoardData>& VXLeaderBoardConfig::LEADERBOARDS() {
  auto& built = table();
  if (!built) {
    VXTools* tools = VXTools::Instance();
    if (tools && tools->buildConfig) {
      built = fromBuildConfig(*tools->buildConfig);
    } else {
      // Not kept: a later use, once the toolkit exists, builds the real table.
      static std::vector<VXLeaderBoardData> empty;
      eng::log::warning("[VXLeaderBoardConfig] no build configuration yet; leaderboard ids are empty");
      empty = fromBuildConfig(VXBuildConfig{});
      return empty;
    }
  }
  return *built;
}

void VXLeaderBoardConfig::resetToDefaults() { table().reset(); }
