#pragma once
// What a test (or a developer run) decides about the stand-in service: who signs in, what fails, and
// how long every answer takes.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/games/PlayerProfile.h"
#include "sdk/games/PlayerStats.h"
#include "sdk/games/SignInStatus.h"

namespace sdk::games {

// The ways an operator steers the stand-in in the running game (balsa --signin MODE): "ok", the
// player signs in; "fail", every sign-in is refused.
inline constexpr std::array<std::string_view, 2> kSignInModes{"ok", "fail"};

struct GamesServiceControls {
  // Seconds of game time between a request and its answer (0: the answer comes in the next run of
  // delayed calls, never inside the request).
  float answerDelay = 0;

  bool signInSucceeds = true;
  // How a refused sign-in is reported: the status of the service's own sign-in and the error text of
  // the generic one.
  SignInStatus failureStatus = SignInStatus::Canceled;
  std::string failureText = "Sign-in canceled by the player";

  // The player who signs in. Read live while signed in, so a test can let the picture or the name
  // arrive later by changing it.
  PlayerProfile player{"g:0001", "Pilot", nullptr};
  // Further players the service can describe (leaderboard neighbours).
  std::vector<PlayerProfile> others;

  bool reportSucceeds = true;
  // Above 0: the statistics request fails with that code.
  int statsStatus = 0;
  PlayerStats stats;

  // The controls of one of kSignInModes; nullopt for another name.
  static std::optional<GamesServiceControls> forMode(std::string_view mode) {
    GamesServiceControls c;
    if (mode == "ok") return c;
    if (mode == "fail") {
      c.signInSucceeds = false;
      return c;
    }
    return std::nullopt;
  }
};

}  // namespace sdk::games
