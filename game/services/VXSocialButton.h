#pragma once
// A player card with a flight-time score line and a world-rank line, for the games-service player.
// Like the menu card it shows the service's state at its first frame, follows the service's two update
// events until destroyed, and opens the service's leaderboard screen from its button. Any missing label
// or image is skipped.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class VXSocial;

class VXSocialButton : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> userName;
  eng::Ref<eng::Text> userScore;  // rich text
  eng::Ref<eng::Text> userRank;   // rich text
  eng::Ref<eng::RawImage> userAvatar;
  std::string scorePrefix = "Flight Time ";
  std::string rankPrefix = "- World Rank #";
  std::string rankSufix = " -";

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
