#pragma once
// The menu's player card: the games-service player's avatar and name and a ranked or unranked line.
// It shows the service's state at its first frame and follows the service's two update events until
// it is destroyed; its button action opens the service's leaderboard screen. Any missing label or
// image is skipped.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class VXSocial;

class VXMenuButtonSocial : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> userName;
  eng::Ref<eng::Text> userScore;
  eng::Ref<eng::RawImage> userAvatar;

  void awake() override;
  void start() override;
  void onDestroy() override;

  void VXSocial_OnUpdatedSocialInformation(std::shared_ptr<eng::Texture2D> avatar, const std::string& name);
  void VXSocial_OnUpdatedLeaderboardInformation();
  // Button action: the screen of all leaderboards (a sign-in while signed out).
  void ShowLeaderboard();

 private:
  eng::Ref<VXSocial> social_;
  eng::EventToken socialToken_ = 0;
  eng::EventToken leaderboardToken_ = 0;
  bool subscribed_ = false;
};
