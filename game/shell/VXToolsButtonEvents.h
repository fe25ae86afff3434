#pragma once
// Button actions that reach the ads, the more-games page, the rating and the feedback mail through
// the toolkit.

#include "engine/scene/Behaviour.h"

class VXToolsButtonEvents : public eng::Behaviour {
 public:
  void ShowMoreGames();
  // An interstitial (no reward).
  void ShowInterstitial();
  void ShowRateApp();
  // A feedback mail tagged "[REVIEW] ".
  void ShowEmailFeedback();
  void ShowBanner();
  void HideBanner();
};
