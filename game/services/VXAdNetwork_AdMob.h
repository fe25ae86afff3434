#pragma once
// The advertising-SDK network, first in the mediation: interstitials, rewarded ads and a top banner,
// after the user's consent has been gathered. Once the SDK has started it adds the app-open ad
// component. It pauses the game while its full-screen ads cover the screen. A failed load is retried
// after 30 s of game time (so the wait stands still while the game is paused); an ad that fails to
// open is no longer reported ready, so requests go to the house network until the next load.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/services/VXAdMob_ConsentController.h"
#include "game/services/VXAdNetwork.h"
#include "sdk/ads/AdError.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"

class VXAdNetwork_AdMob : public VXAdNetwork {
 public:
  std::shared_ptr<sdk::ads::BannerView> bannerAd;
  std::shared_ptr<sdk::ads::InterstitialAd> interstitialAd;
  std::shared_ptr<sdk::ads::RewardedAd> rewardedAd;
  bool admobInitialized = false;
  bool requestingInterstitial = false;
  bool requestingRewarded = false;
  bool requestingBanner = false;
  // What a banner that finishes loading does: show (true) or stay hidden (false).
  bool shouldShowBannerOnLoading = false;
  eng::Ref<VXAdMob_ConsentController> _consentController;
  // Devices that get test ads; handed to the SDK's request configuration.
  std::vector<std::string> testDeviceIds;

  // Seconds of game time a failed load waits before the next.
  static constexpr int kRetrySeconds = 30;

  void SetNetworkStarted() override;
  void Show(AdType kind) override;
  void Hide(AdType kind) override;

  void Initialize();
  void RequestInterstitial();
  void RequestRewarded();
  void RequestBanner();
  // 0: load at once; else after that many whole seconds of game time.
  void InvokeRequestInterstitial(int timer);
  void InvokeRequestRewarded(int timer);
  void InvokeRequestBanner(int timer);
  void ShowBanner();
  void HideBanner();
  void OnBannerAdLoaded();
  void OnBannerAdLoadFailed(const sdk::ads::AdError& error);
  void RegisterInterstitialEvents(const std::shared_ptr<sdk::ads::InterstitialAd>& ad);
  void RegisterRewardedEvents(const std::shared_ptr<sdk::ads::RewardedAd>& ad);

  void onDestroy() override;

 private:
  void onConsentGathered(const std::optional<std::string>& error);
  void startSdk();
  void onSdkStarted(bool withStatus);
  void onInterstitialLoaded(std::shared_ptr<sdk::ads::InterstitialAd> ad, bool failed);
  void onRewardedLoaded(std::shared_ptr<sdk::ads::RewardedAd> ad, bool failed);
  void invokeRequest(AdType kind, int timer);
  eng::Routine requestAfter(AdType kind, int seconds);
  void request(AdType kind);

  bool rewardEarned_ = false;  // the rewarded ad on screen has paid its reward
};
