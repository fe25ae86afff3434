#pragma once
// The games-service platform component. Only a scene carries it (no operation creates it): before its
// first frame it signs in through the service's own sign-in, and a refused sign-in makes the next
// leaderboard request start the manual one instead.

#include "engine/core/Routine.h"
#include "game/services/VXSocial_Platform.h"
#include "sdk/games/SignInStatus.h"

class VXSocial_GooglePlay : public VXSocial_Platform {
 public:
  // Its own event, which the first two accessors reach in place of the base's.
  eng::Event<Picture, std::string, std::string> onUpdatedSocialInformation;
  bool requiresLogin = false;

  eng::EventToken addOnUpdatedSocialInformation(SocialHandler fn) override {
    return onUpdatedSocialInformation.add(std::move(fn));
  }
  void removeOnUpdatedSocialInformation(eng::EventToken token) override { onUpdatedSocialInformation.remove(token); }

  void start() override;
  void ProcessAuthentication(sdk::games::SignInStatus status);
  Picture GetAvatarImage() override;
  std::string GetUserID() override;
  std::string GetUserName() override;
  void ReportScore(std::int64_t score, VXLeaderBoardID board) override;
  void ShowLeaderboard(VXLeaderBoardID board, bool showAllLeaderboards) override;
  // Checks the player's picture at the end of every frame; once there is one, raises
  // onUpdatedSocialInformation(avatar, id, name) and ends.
  eng::Routine GetUserData();

 private:
  // The board's games-service id, the table indexed by the board's value; empty outside the table.
  static std::string boardId(VXLeaderBoardID board);
};
