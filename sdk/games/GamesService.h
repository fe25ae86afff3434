#pragma once
// Stand-in for the games service: sign-in, the local player's profile, leaderboards, player
// statistics and the service's leaderboard screens. Every answer is delivered on the main thread
// through the engine's delayed calls (after controls.answerDelay seconds of game time), never inside
// the request; like every delayed call, none arrives while the time scale is 0. Leaderboards keep
// each player's best value and persist, when the engine has a data folder, in "games_service.json"
// there.
//
// Two ways in, as the game uses them: the generic social calls (signIn with success and error text,
// profile look-ups, reportScore, loadUsers, loadScores) and the service's own (authenticate with a
// status, leaderboard screens, player statistics).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/GameObject.h"
#include "sdk/games/GamesServiceControls.h"
#include "sdk/games/LeaderboardScore.h"
#include "sdk/games/PlayerProfile.h"
#include "sdk/games/PlayerStats.h"
#include "sdk/games/SignInStatus.h"

namespace eng {
class Engine;
}

namespace sdk::games {

class GamesService : public eng::EngineSystem {
 public:
  // The stand-in of the running engine, plugged in (and its stored leaderboards read) on first use.
  static GamesService& instance();

  GamesServiceControls controls;

  void setDebugLog(bool on) { debugLog_ = on; }
  bool debugLog() const { return debugLog_; }
  // Makes this the platform the generic social calls go to.
  void activate() { active_ = true; }
  bool active() const { return active_; }

  bool isSignedIn() const { return signedIn_; }
  // Ends the session at once (no answer).
  void signOut() { signedIn_ = false; }

  // Generic sign-in: done(true, "") or done(false, controls.failureText). Signing in while signed in
  // answers success.
  void signIn(std::function<void(bool success, const std::string& error)> done);
  // The service's own sign-in and its manual variant (the one behind a button); same outcome as
  // signIn, told as a status.
  void authenticate(std::function<void(SignInStatus)> done);
  void manuallyAuthenticate(std::function<void(SignInStatus)> done);

  // The signed-in player (controls.player); an empty profile while signed out.
  PlayerProfile localUser() const;

  // Records `value` for the signed-in player on `leaderboardId`, keeping the higher of old and new.
  // Fails (done(false)) while signed out, for an empty id or when controls.reportSucceeds is false.
  void reportScore(std::int64_t value, const std::string& leaderboardId, std::function<void(bool success)> done);
  // The board's entries, best first, ranks from 1 (an unknown board gives none).
  void loadScores(const std::string& leaderboardId, std::function<void(std::vector<LeaderboardScore>)> done);
  // The profiles of the ids the service knows (the player and controls.others), in the order asked;
  // unknown ids are left out.
  void loadUsers(const std::vector<std::string>& ids, std::function<void(std::vector<PlayerProfile>)> done);
  // Status 0 with controls.stats, or controls.statsStatus (> 0) with empty values. Fails with status
  // 1 while signed out.
  void loadPlayerStats(std::function<void(int status, const PlayerStats&)> done);

  // The service's screens: the stand-in records them ("ALL" or the board's id) and draws them
  // (LeaderboardScreen) with the stored entries.
  void showLeaderboardUI();
  void showLeaderboardUI(const std::string& leaderboardId);
  const std::vector<std::string>& shownScreens() const { return shownScreens_; }

  // The board's entries as stored, best first (no delay; for checks and tools).
  std::vector<LeaderboardScore> storedScores(const std::string& leaderboardId) const;
  // How a value reads on the service's boards: whole hours and minutes, at least two digits each.
  static std::string formatFlightTime(std::int64_t seconds);

  // Requests made and answers still to come.
  int requestCount() const { return requests_; }
  int pendingAnswers() const { return pending_; }

  const std::filesystem::path& storeFile() const { return storeFile_; }

  // The object of the service's drawn screen (LeaderboardScreen), once made.
  eng::Ref<eng::GameObject> screen;

 private:
  struct StoredScore {
    std::string userId;
    std::int64_t value = 0;
    std::int64_t unixSeconds = 0;
  };

  void answer(std::function<void()> fn);
  std::string playerName(const std::string& id) const;
  std::vector<std::string> screenLines(const std::string& leaderboardId) const;
  bool finishSignIn();
  void loadStore();
  void saveStore() const;

  bool debugLog_ = false;
  bool active_ = false;
  bool signedIn_ = false;
  int requests_ = 0;
  int pending_ = 0;
  std::vector<std::string> shownScreens_;
  std::map<std::string, std::vector<StoredScore>> boards_;
  std::filesystem::path storeFile_;
  bool storeWritable_ = true;  // false: the file could be neither read nor moved aside
};

}  // namespace sdk::games
