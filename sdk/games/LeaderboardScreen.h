#pragma once
// The stand-in games service's leaderboard screen, drawn over the app as the real service's would be:
// a panel naming the service and the board, the board's best entries (rank, player, flight time) and
// a close button. It is made the first time a leaderboard screen is asked for and lives with the
// engine, on a canvas of the persistent scene above the app's own.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

namespace sdk::games {

class LeaderboardScreen : public eng::Behaviour {
 public:
  static constexpr const char* kObjectName = "GamesServiceScreen";
  static constexpr const char* kCloseButton = "GamesServiceClose";
  static constexpr int kSortingOrder = 4500;  // above the app, below the ads SDK's own screen
  static constexpr std::size_t kMaxLines = 8;

  // Shows the screen with `heading` and one line per entry (at most kMaxLines).
  static LeaderboardScreen& show(const std::string& heading, const std::vector<std::string>& lines);
  // The screen when one was made; never makes it.
  static LeaderboardScreen* existing();

  bool shown() const;
  void close();
  // What the screen shows: the heading, then the lines.
  std::vector<std::string> shownText() const;

  std::string typeName() const override { return "LeaderboardScreen"; }

 private:
  void build();

  eng::Ref<eng::GameObject> panel_;
  eng::Ref<eng::Text> heading_;
  std::vector<eng::Ref<eng::Text>> lines_;
};

}  // namespace sdk::games
