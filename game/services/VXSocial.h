#pragma once
// The games service of the game: signs the player in, finds their name, id and avatar, keeps a list
// of score entries per leaderboard for the widgets, reports scores, opens the service's leaderboard
// screens and logs the player statistics. It sits on the persistent toolkit object and starts from
// AwakeCustom, which the toolkit calls once the online services are up.
//
// After a successful sign-in the avatar, name and id are polled (delayed calls by name, game time):
// first 2 s after the answer, then every 5 s, each poll stopping itself once it found its value.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "game/services/VXLeaderBoardID.h"
#include "game/services/VXSocialScore.h"

namespace sdk::games {
struct LeaderboardScore;
}

class VXSocial : public eng::Behaviour {
 public:
  using Picture = std::shared_ptr<eng::Texture2D>;
  using Score = std::shared_ptr<VXSocialScore>;

  // StoredKeys::kSocialStopAskAutoLogin = 1 stops the automatic sign-in at start; only a failed
  // sign-in writes it.
  // What the name and the id read until the player's own are found.
  static constexpr const char* kDefaultName = "Player";

  Picture userAvatar;
  std::string userName;
  std::string safeUserID;
  Picture appleDefaultAvatar;   // carried; nothing reads it
  Picture googleDefaultAvatar;  // shown until the player's own avatar is found
  eng::Event<Picture, std::string> onUpdatedSocialInformation;
  eng::Event<> onUpdatedLeaderboardInformation;
  std::map<VXLeaderBoardID, std::vector<Score>> allScores;
  std::vector<std::string> allUsers;

  // The games service of the toolkit object: the toolkit's (created on demand when `create`) and its
  // VXSocial component; null when either is missing.
  static VXSocial* Social(bool create = true);

  void AwakeCustom();
  void Login();
  Picture GetUserAvatar();
  std::string GetUserName();
  std::string GetUserID();
  Picture TryGetUserAvatar();
  std::string TryGetUserName();
  std::string TryGetUserID();
  void NotifyUsernameAndAvatar(Picture avatar, const std::string& name);
  void UpdateUserStats();
  Score GetEmptyUser();
  // The player's own entry from the service when the list has one, else the list's placeholder (or a
  // new one, not added, when the list has none).
  Score GetUserHighScore(VXLeaderBoardID board);
  std::vector<Score> GetScores(VXLeaderBoardID board) const;
  static std::string GetPlatformLeaderBoardID(VXLeaderBoardID board);
  void ReportScore(std::int64_t score, VXLeaderBoardID board);
  void ShowLeaderboard(VXLeaderBoardID board, bool showAllLeaderboards);
  void LoadScoreTable() {}
  void LoadUsers();
  void AddScoreToLeaderboard(VXLeaderBoardID board, const sdk::games::LeaderboardScore& score);
  static std::string RemoveSpecialCharacters(const std::string& text);

  eng::EventToken addOnUpdatedSocialInformation(std::function<void(Picture, std::string)> fn) {
    return onUpdatedSocialInformation.add(std::move(fn));
  }
  void removeOnUpdatedSocialInformation(eng::EventToken token) { onUpdatedSocialInformation.remove(token); }
  eng::EventToken addOnUpdatedLeaderboardInformation(std::function<void()> fn) {
    return onUpdatedLeaderboardInformation.add(std::move(fn));
  }
  void removeOnUpdatedLeaderboardInformation(eng::EventToken token) { onUpdatedLeaderboardInformation.remove(token); }

  // A sign-in was asked and has not been answered yet.
  bool signingIn() const { return signingIn_; }

 private:
  static bool signedIn();
  void onLoginAnswer(bool success, const std::string& error);
  void startPolls();

  bool signingIn_ = false;
  // The placeholder each list starts with. It is marked as the player's own, so an own entry from the
  // service must be preferred to it, not found after it.
  std::map<VXLeaderBoardID, Score> placeholders_;
};
