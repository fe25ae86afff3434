#pragma once
// The base of an ad network on the toolkit object: its entry of the ad configuration and one
// readiness flag per ad kind. The mediation adds, starts and routes to the networks; subclasses fill
// the flags as their ads load, show and fail, and raise the three events.

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "game/shell/VXAdConfig.h"

class VXAdNetwork : public eng::Behaviour {
 public:
  // Indexes adTypeIsReady.
  enum class AdType : int { INTERSTITIAL = 0, REWARDED = 1, BANNER = 2, APPOPEN = 3, NONE = 4 };

  // The network's full-screen ad ended and its completion is due.
  eng::Event<> OnRewardedCompleted;
  // The network's full-screen ad ended without a completion: it failed to open, or a rewarded ad was
  // closed before its reward was earned. Nothing is due for it.
  eng::Event<> OnFullAdAborted;
  eng::Event<bool> OnRewardedAvailable;
  // Pixels.
  eng::Event<float> OnBannerHeightChanged;

  bool networkStarted = false;
  // One flag per AdType member (NONE included) from the start on; empty before it.
  std::vector<bool> adTypeIsReady;
  float bannerHeight = 0;  // pixels
  VXAdConfig::AdNetworkConfigType networkConfig;

  virtual void SetNetworkStarted();
  virtual bool AdAvailable(AdType kind) const;
  virtual void Show(AdType kind);
  virtual void Hide(AdType kind);

  // Takes this network's entry (by its class name) from the Google Play ad configuration, clears the
  // flags and calls SetNetworkStarted.
  void StartNetwork();

  // The Google Play ad configuration of the toolkit's build configuration; the defaults when there
  // is no toolkit.
  static VXAdConfig currentAdConfig();

 protected:
  void BannerHeightChanged(float height);
  void RewardedCompleted();
  void FullAdAborted();
  void RewardedAvailable(bool available);
  void setReady(AdType kind, bool ready);
};
