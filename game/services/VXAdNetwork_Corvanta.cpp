/*
 * Runs the house full-screen ad: it opens the facade's interstitial canvas, pauses the game and
 * counts down until the close button may appear. SetNetworkStarted() has to run first, since
 * Show(), Hide() and update() do nothing while networkStarted is false. Show() sets the countdown;
 * update() spends it frame by frame and draws it on the clock.
 */
#include "game/services/VXAdNetwork_Corvanta.h"

#include "engine/core/Time.h"
#include "game/services/VXAds.h"
#include "game/shell/VXTools.h"

VXAds* VXAdNetwork_Corvanta::ads() const { return gameObject().getComponent<VXAds>(); }

void VXAdNetwork_Corvanta::SetNetworkStarted() {
  VXAds* facade = ads();
  if (facade && facade->interstitialCloseButton) closeButton = &facade->interstitialCloseButton->gameObject();
  setReady(AdType::INTERSTITIAL, true);
  setReady(AdType::REWARDED, true);
  setReady(AdType::BANNER, true);
  networkConfig.NETWORK_NAME = "VXAdNetwork_Corvanta";
  networkStarted = true;
}

void VXAdNetwork_Corvanta::Show(AdType kind) {
  if (!networkStarted) return;
  if (kind != AdType::INTERSTITIAL && kind != AdType::REWARDED) return;
  // Hidden again for each ad, because update() leaves it active once a countdown has run out.
  if (closeButton) closeButton->setActive(false);
  VXAds* facade = ads();
  if (facade && facade->interstitialCanvas) facade->interstitialCanvas->gameObject().setActive(true);
  float countdown = kind == AdType::INTERSTITIAL ? kInterstitialCountdown : kRewardedCountdown;
  if (kDebugBuild) countdown = kDebugCountdown;
  closeButtonTimeOut = countdown;
  maxCloseButtonTimeout = countdown;
  VXTools::PauseGame(true, true);
}

void VXAdNetwork_Corvanta::Hide(AdType kind) {
  if (kind == AdType::BANNER && networkStarted) BannerHeightChanged(0);
}

void VXAdNetwork_Corvanta::update() {
  if (!networkStarted) return;
  VXAds* facade = ads();
  // Before the first show both values are 0: the clock stays empty rather than dividing by zero.
  if (facade && facade->interstitialClock && maxCloseButtonTimeout > 0)
    facade->interstitialClock->setFillAmount(1.0f - closeButtonTimeOut / maxCloseButtonTimeout);
  // Keeps falling below 0 after the button is up; the next Show() sets it afresh. With 5 s set and
  // 2 s left, the clock stands at 1 - 2/5 = 0.6.
  closeButtonTimeOut -= eng::Time::unscaledDeltaTime();
  if (closeButtonTimeOut < 0 && closeButton && !closeButton->activeSelf()) closeButton->setActive(true);
}
