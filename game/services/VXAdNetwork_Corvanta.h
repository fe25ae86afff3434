#pragma once
// The house network, last in the mediation and always ready for the interstitial, the rewarded ad
// and the banner. Its full-screen ad is the facade's house interstitial: the close button shows once
// a countdown of real time has run out, so it runs while the game stands paused; the heading names
// the network and the ad kind and counts the close (or, for a rewarded ad, the reward) down. It has
// no banner of its own; hiding the banner reports height 0. Its start also starts the house ad's
// content (VXAdBackFill on the same object), which fetches its configuration text.

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/services/VXAdNetwork.h"

class VXAds;

class VXAdNetwork_Corvanta : public VXAdNetwork {
 public:
#ifdef NDEBUG
  static constexpr bool kDebugBuild = false;
#else
  static constexpr bool kDebugBuild = true;
#endif
  // Seconds of real time before the close button shows.
  static constexpr float kInterstitialCountdown = 5;
  static constexpr float kRewardedCountdown = 20;
  static constexpr float kDebugCountdown = 1;

  float closeButtonTimeOut = 0;     // seconds left before the close button shows
  float maxCloseButtonTimeout = 0;  // length of the current countdown, seconds
  eng::Ref<eng::GameObject> closeButton;
  AdType shownKind = AdType::NONE;  // the kind of the house ad shown last

  void SetNetworkStarted() override;
  void Show(AdType kind) override;
  void Hide(AdType kind) override;

  void update() override;

 private:
  // The facade beside the mediation on the toolkit object.
  VXAds* ads() const;
  void writeHeading(VXAds& facade) const;
};
