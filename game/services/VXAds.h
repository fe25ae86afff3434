#pragma once
// The one entry point through which the game shows ads: full-screen ads (an interstitial, or a
// rewarded ad paying a reward kind and an amount), the top banner and its area, and notifications.
// It sits on the toolkit object, owns the banner area and the house interstitial's canvas, and
// forwards every request to the mediation. It starts only when the toolkit calls AwakeCustom, once
// the online services are up; before that, banner requests switch only its own objects.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/VXInAppsCurrencyName.h"
#include "game/services/VXAdMediation.h"

class VXAds : public eng::Behaviour {
 public:
  // A full-screen ad ended and its reward is due: (kind, amount); an interstitial gives (EMPTY, 0).
  eng::Event<VXInAppsCurrencyName, float> OnRewardedCompleted;
  eng::Event<bool> OnRewardedAvailable;
  // Screen pixels; 0 when no banner shows.
  eng::Event<float> OnBannerHeightChanged;

  // Set by the toolkit object's model.
  eng::Ref<eng::GameObject> closeAdsButtonLeft;
  eng::Ref<eng::GameObject> closeAdsButtonRight;
  eng::Ref<eng::GameObject> bannerImage;  // the house banner image
  eng::Ref<eng::Canvas> bannerCanvas;
  eng::Ref<eng::RectTransform> bannerBackground;  // its top edge follows the banner height
  eng::Ref<VXAdMediation> adMediation;
  eng::Ref<eng::Canvas> interstitialCanvas;
  eng::Ref<eng::Button> interstitialCloseButton;
  eng::Ref<eng::Image> interstitialClock;
  // The house interstitial's heading (the network and the ad kind) and its close or reward countdown,
  // written by the house network while its ad shows.
  eng::Ref<eng::Text> interstitialTitle;
  eng::Ref<eng::Text> interstitialCountdown;
  // One per store target, each named after a VXPlatformTarget member.
  std::vector<eng::Ref<eng::GameObject>> storeButtons;

  // The full-screen ad under way (EMPTY and 0 between ads). A reward is remembered only once a
  // rewarded ad was actually routed for it, and forgotten when that ad ends without a completion.
  VXInAppsCurrencyName currencyNameDisplayed = VXInAppsCurrencyName::EMPTY;
  float currencyAmountDisplayed = 0;
  float bannerHeight = 0;  // last banner height in pixels

  // Called once by the toolkit; a second call does nothing.
  void AwakeCustom();
  // EMPTY: an interstitial, always counted as shown. Another kind: a rewarded ad, false when none is
  // ready (then nothing shows and nothing is remembered).
  bool ShowFullAd(VXInAppsCurrencyName currencyName, float currencyAmount);
  bool RewardedAvailable() const;
  // After five frames' worth of game time, if the banner decision allows it; several calls within
  // the delay give one show.
  void ShowBanner();
  void HideBanner();
  bool ShouldShowBanner() const;
  void AdMediation_OnBannerHeightChanged(float newHeight);
  void VXAdMediation_OnRewardedAvailable(bool available);
  // Ends the full-screen ad under way: the game resumes, the banner is asked back and the reward is
  // raised. Public without arguments so that a button can call it. A completion while no ad of the
  // facade is under way (a network shown directly) pays nothing: it is raised as (EMPTY, 0).
  void VXAdMediation_FullAdCompleted();
  // The ad under way ended without a completion: its reward is forgotten.
  void VXAdMediation_FullAdAborted();
  // A full-screen ad requested through ShowFullAd is on its way or on screen.
  bool fullAdUnderWay() const { return fullAdUnderWay_; }

  void ShowBannerInvoke();

 private:
  void setActive(const eng::Ref<eng::GameObject>& object, bool active);
  void forgetFullAd();

  bool started_ = false;
  bool fullAdUnderWay_ = false;
};
