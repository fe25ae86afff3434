#pragma once
// A per-platform games-service component: the player's avatar, id and name, score reports and the
// leaderboard screens. The base answers nothing and does nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "game/services/VXLeaderBoardID.h"

class VXSocial_Platform : public eng::Behaviour {
 public:
  using Picture = std::shared_ptr<eng::Texture2D>;
  using SocialHandler = std::function<void(Picture avatar, std::string id, std::string name)>;

  // (avatar, id, name) once the player's data is known.
  eng::Event<Picture, std::string, std::string> onUpdatedSocialInformation;
  eng::Event<> onUpdatedLeaderboardInformation;

  virtual eng::EventToken addOnUpdatedSocialInformation(SocialHandler fn) {
    return onUpdatedSocialInformation.add(std::move(fn));
  }
  virtual void removeOnUpdatedSocialInformation(eng::EventToken token) { onUpdatedSocialInformation.remove(token); }
  virtual eng::EventToken addOnUpdatedLeaderboardInformation(std::function<void()> fn) {
    return onUpdatedLeaderboardInformation.add(std::move(fn));
  }
  virtual void removeOnUpdatedLeaderboardInformation(eng::EventToken token) {
    onUpdatedLeaderboardInformation.remove(token);
  }
  virtual Picture GetAvatarImage() { return nullptr; }
  virtual std::string GetUserID() { return {}; }
  virtual std::string GetUserName() { return {}; }
  virtual void ReportScore(std::int64_t score, VXLeaderBoardID board) {
    (void)score;
    (void)board;
  }
  virtual void ShowLeaderboard(VXLeaderBoardID board, bool showAllLeaderboards) {
    (void)board;
    (void)showAllLeaderboards;
  }
};
