/*
 * Serves the house ad on the facade's canvas. Show hides the close button, starts the countdown
 * and pauses the game; update then counts down, moves the clock and the heading, and reveals the
 * button below 0. The facade is looked up on the same object at each use, and its parts may be
 * absent.
 */
#include "game/services/VXAdNetwork_Corvanta.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "game/services/VXAdBackFill.h"
#include "game/services/VXAds.h"
#include "game/shell/VXTools.h"

namespace {

// Rounds up, so 4.2 reads "5 s"; negative values are held at "0 s".
std::string seconds(float s) { return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, s)))) + " s"; }

}  // namespace

VXAds* VXAdNetwork_Corvanta::ads() const { return gameObject().getComponent<VXAds>(); }

void VXAdNetwork_Corvanta::SetNetworkStarted() {
  VXAds* facade = ads();
  if (facade && facade->interstitialCloseButton) closeButton = &facade->interstitialCloseButton->gameObject();
  // These calls work only because StartNetwork has sized the flags beforehand. Nothing here clears
  // them again, which makes this network a dependable fallback.
  setReady(AdType::INTERSTITIAL, true);
  setReady(AdType::REWARDED, true);
  setReady(AdType::BANNER, true);
  networkConfig.NETWORK_NAME = "VXAdNetwork_Corvanta";
  networkStarted = true;
  // The house ad's content fetches its text now that the services are up.
  if (VXAdBackFill* content = gameObject().getComponent<VXAdBackFill>()) content->setEnabled(true);
}

void VXAdNetwork_Corvanta::Show(AdType kind) {
  if (!networkStarted) return;
  if (kind != AdType::INTERSTITIAL && kind != AdType::REWARDED) return;
  if (closeButton) closeButton->setActive(false);
  VXAds* facade = ads();
  if (facade && facade->interstitialCanvas) facade->interstitialCanvas->gameObject().setActive(true);
  float countdown = kind == AdType::INTERSTITIAL ? kInterstitialCountdown : kRewardedCountdown;
  // A debug build uses the short countdown for both kinds.
  if (kDebugBuild) countdown = kDebugCountdown;
  closeButtonTimeOut = countdown;
  maxCloseButtonTimeout = countdown;
  shownKind = kind;
  // Written after the kind and the countdown are set, so the first frame does not carry the
  // previous ad's text.
  if (facade) writeHeading(*facade);
  VXTools::PauseGame(true, true);
}

void VXAdNetwork_Corvanta::writeHeading(VXAds& facade) const {
  const bool rewarded = shownKind == AdType::REWARDED;
  if (eng::Text* title = facade.interstitialTitle.get())
    title->setText(std::string("HOUSE AD \xC2\xB7 ") + networkConfig.NETWORK_NAME + " \xC2\xB7 " +
                   (rewarded ? "Rewarded" : "Interstitial"));
  if (eng::Text* countdown = facade.interstitialCountdown.get()) {
    // The same test as for the close button in update: exactly 0 still counts as running and shows
    // "0 s".
    const bool over = closeButtonTimeOut < 0;
    countdown->setText(rewarded ? (over ? "Reward earned: close to collect it" : "Reward in " + seconds(closeButtonTimeOut))
                                : (over ? std::string() : "Close in " + seconds(closeButtonTimeOut)));
  }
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
  // Unscaled time keeps counting while Show has the game paused. With a 5 s countdown and 2 s
  // left, the clock above is filled to 1 - 2/5 = 0.6.
  closeButtonTimeOut -= eng::Time::unscaledDeltaTime();
  if (closeButtonTimeOut < 0 && closeButton && !closeButton->activeSelf()) closeButton->setActive(true);
  if (facade && facade->interstitialCanvas && facade->interstitialCanvas->gameObject().activeSelf())
    writeHeading(*facade);
}
