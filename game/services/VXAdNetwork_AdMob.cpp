/*
 * Runs the advertising SDK from consent to reload. SetNetworkStarted leads through Initialize,
 * onConsentGathered and startSdk to onSdkStarted, which makes the first requests. Each ad kind
 * then cycles through request, load result, show and the next request, with a requesting flag that
 * blocks a second load while one is in flight. The readiness flags steer the mediation, so they
 * are cleared before a load and set once an ad is held. SDK callbacks capture a Ref and check it
 * when they run, because they may arrive after the component is gone.
 */
#include "game/services/VXAdNetwork_AdMob.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/services/VXAdMob_AppOpen.h"
#include "game/shell/VXTools.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/consent/ConsentInformation.h"

namespace {

// The switch has no default, so a value outside the named ones, such as an integer cast to the
// enum, falls through to false.
bool knownConsentStatus(sdk::consent::ConsentStatus status) {
  switch (status) {
    case sdk::consent::ConsentStatus::Unknown:
    case sdk::consent::ConsentStatus::Required:
    case sdk::consent::ConsentStatus::NotRequired:
    case sdk::consent::ConsentStatus::Obtained:
      return true;
  }
  return false;
}

}  // namespace

// Called by StartNetwork after networkConfig and the flags are set. The network counts as started
// before consent or the SDK is ready, but its flags are still false, so the mediation passes it
// over until an ad has loaded.
void VXAdNetwork_AdMob::SetNetworkStarted() {
  networkStarted = true;
  Initialize();
}

// ---- start-up: consent, then the SDK ----

void VXAdNetwork_AdMob::Initialize() {
  // A repeated start must not gather consent twice. The flag is released again only when the SDK
  // reports no status.
  if (admobInitialized) return;
  admobInitialized = true;
  VXAdMob_ConsentController* consent = getComponent<VXAdMob_ConsentController>();
  if (!consent) consent = &gameObject().addComponent<VXAdMob_ConsentController>();
  _consentController = consent;
  sdk::ads::AdsSdk::setPauseOnBackground(true);
  sdk::ads::AdsSdk::setRaiseEventsOnMainThread(true);
  sdk::ads::AdsSdk::setRequestConfiguration({testDeviceIds});
  eng::Ref<VXAdNetwork_AdMob> self(this);
  consent->GatherConsent([self](std::optional<std::string> error) {
    if (VXAdNetwork_AdMob* network = self.get()) network->onConsentGathered(error);
  });
}

// An error or an unknown status is only logged; CanRequestAds alone decides. If it refuses,
// nothing is requested, the flags stay false and requests fall to the last network.
void VXAdNetwork_AdMob::onConsentGathered(const std::optional<std::string>& error) {
  if (error) eng::log::error("[VXAdNetwork_AdMob|Initialize] consent error: " + *error);
  const sdk::consent::ConsentStatus status = sdk::consent::ConsentInformation::consentStatus();
  if (!knownConsentStatus(status))
    eng::log::error("[VXAdNetwork_AdMob|Initialize] unknown consent status: " +
                    std::to_string(static_cast<int>(status)));
  VXAdMob_ConsentController* consent = _consentController.get();
  if (consent && consent->CanRequestAds()) startSdk();
}

void VXAdNetwork_AdMob::startSdk() {
  sdk::ads::AdsSdk::setAdapterConsent("Pangle", "GDPRConsent", "1");
  sdk::ads::AdsSdk::setAdapterConsent("MetaData", "gdpr.consent", "true");
  sdk::ads::AdsSdk::setAdapterConsent("AppLovin", "HasUserConsent", "true");
  eng::Ref<VXAdNetwork_AdMob> self(this);
  // The status object is only tested for null, which stands for a failed start.
  sdk::ads::AdsSdk::initialize([self](std::shared_ptr<const sdk::ads::InitializationStatus> status) {
    if (VXAdNetwork_AdMob* network = self.get()) network->onSdkStarted(status != nullptr);
  });
}

void VXAdNetwork_AdMob::onSdkStarted(bool withStatus) {
  if (!withStatus) {
    eng::log::error("[VXAdNetwork_AdMob|Initialize] the advertising SDK did not start");
    // Lets a later call of Initialize pass its guard and go through consent again.
    admobInitialized = false;
    return;
  }
  RequestInterstitial();
  RequestRewarded();
  RequestBanner();
  VXAdMob_AppOpen& appOpen = gameObject().addComponent<VXAdMob_AppOpen>();
  // Replaces the component's placeholder id with the configured one.
  appOpen._adUnitId = networkConfig.APPOPEN_ID;
}

// ---- routing ----

void VXAdNetwork_AdMob::Show(AdType kind) {
  if (!networkStarted) return;
  switch (kind) {
    case AdType::INTERSTITIAL:
      if (interstitialAd) interstitialAd->show();
      break;
    case AdType::REWARDED:
      if (rewardedAd) {
        eng::Ref<VXAdNetwork_AdMob> self(this);
        // Reset for every show. A value left from the previous ad would make the close handler
        // treat an early close as paid and skip FullAdAborted.
        rewardEarned_ = false;
        rewardedAd->show([self](sdk::ads::Reward) {
          // The game is resumed before the Ref is checked, so it does not stay paused when this
          // component no longer exists. The close and failure handlers keep the same order.
          VXTools::PauseGame(false, true);
          if (VXAdNetwork_AdMob* network = self.get()) {
            network->rewardEarned_ = true;
            network->RewardedCompleted();
          }
        });
      }
      break;
    case AdType::BANNER:
      if (bannerAd)
        ShowBanner();
      else
        RequestBanner();
      break;
    case AdType::APPOPEN:
    case AdType::NONE:
      break;
  }
}

void VXAdNetwork_AdMob::Hide(AdType kind) {
  if (kind == AdType::BANNER && networkStarted && bannerAd) HideBanner();
}

// ---- interstitial ----

void VXAdNetwork_AdMob::RequestInterstitial() {
  if (requestingInterstitial) return;
  requestingInterstitial = true;
  // Cleared before the old ad is destroyed, so the mediation does not choose this network while it
  // holds no ad.
  setReady(AdType::INTERSTITIAL, false);
  if (interstitialAd) interstitialAd->destroy();
  interstitialAd.reset();
  eng::Ref<VXAdNetwork_AdMob> self(this);
  sdk::ads::InterstitialAd::load(
      networkConfig.INTERSTITIAL_ID, sdk::ads::AdRequest{},
      [self](std::shared_ptr<sdk::ads::InterstitialAd> ad, std::optional<sdk::ads::AdError> error) {
        // An ad that arrives after the component is gone has no owner left to release it, so the
        // callback destroys it.
        if (VXAdNetwork_AdMob* network = self.get())
          network->onInterstitialLoaded(error ? nullptr : std::move(ad), error.has_value());
        else if (ad)
          ad->destroy();
      });
}

// An error and a missing ad are treated alike: the flag stays false and a new load follows after
// kRetrySeconds.
void VXAdNetwork_AdMob::onInterstitialLoaded(std::shared_ptr<sdk::ads::InterstitialAd> ad, bool failed) {
  if (failed || !ad) {
    requestingInterstitial = false;
    InvokeRequestInterstitial(kRetrySeconds);
  } else {
    interstitialAd = ad;
    // The handlers are attached before the ad is reported ready; shown without them it would
    // neither pause the game nor trigger the next load.
    RegisterInterstitialEvents(ad);
    setReady(AdType::INTERSTITIAL, true);
  }
  requestingInterstitial = false;
}

void VXAdNetwork_AdMob::RegisterInterstitialEvents(const std::shared_ptr<sdk::ads::InterstitialAd>& ad) {
  eng::Ref<VXAdNetwork_AdMob> self(this);
  ad->onAdFullScreenContentOpened.add([] { VXTools::PauseGame(true, true); });
  ad->onAdFullScreenContentClosed.add([self] {
    VXTools::PauseGame(false, true);
    VXAdNetwork_AdMob* network = self.get();
    if (!network) return;
    // An interstitial also ends in a completion, though it pays nothing. The facade relies on it
    // to bring the banner back and reports the currency EMPTY with amount 0.
    network->RewardedCompleted();
    network->RequestInterstitial();
  });
  // An ad that failed to open is spent: reported ready it would take every request for 30 s and show
  // nothing, so its flag is cleared at once and the house network serves until the next load.
  ad->onAdFullScreenContentFailed.add([self](sdk::ads::AdError) {
    VXTools::PauseGame(false, true);
    VXAdNetwork_AdMob* network = self.get();
    if (!network) return;
    network->setReady(AdType::INTERSTITIAL, false);
    network->FullAdAborted();
    network->InvokeRequestInterstitial(kRetrySeconds);
  });
}

// ---- rewarded ----

void VXAdNetwork_AdMob::RequestRewarded() {
  if (requestingRewarded) return;
  requestingRewarded = true;
  // The flag changes before the event, so a listener that asks RewardedAvailable from within it
  // gets the matching answer. The loaded and failed paths keep this order.
  setReady(AdType::REWARDED, false);
  RewardedAvailable(false);
  if (rewardedAd) rewardedAd->destroy();
  rewardedAd.reset();
  eng::Ref<VXAdNetwork_AdMob> self(this);
  sdk::ads::RewardedAd::load(networkConfig.REWARDED_ID, sdk::ads::AdRequest{},
                             [self](std::shared_ptr<sdk::ads::RewardedAd> ad, std::optional<sdk::ads::AdError> error) {
                               if (VXAdNetwork_AdMob* network = self.get())
                                 network->onRewardedLoaded(error ? nullptr : std::move(ad), error.has_value());
                               else if (ad)
                                 ad->destroy();
                             });
}

// There are three outcomes: an error, a usable ad, or neither. The last two differ from the first
// in that no second "unavailable" event is raised when the ad is merely missing, since
// RequestRewarded has already announced it.
void VXAdNetwork_AdMob::onRewardedLoaded(std::shared_ptr<sdk::ads::RewardedAd> ad, bool failed) {
  if (failed) {
    RewardedAvailable(false);
    requestingRewarded = false;
    InvokeRequestRewarded(kRetrySeconds);
  } else if (ad) {
    rewardedAd = ad;
    RegisterRewardedEvents(ad);
    setReady(AdType::REWARDED, true);
    RewardedAvailable(true);
  } else {
    InvokeRequestRewarded(kRetrySeconds);
  }
  requestingRewarded = false;
}

void VXAdNetwork_AdMob::RegisterRewardedEvents(const std::shared_ptr<sdk::ads::RewardedAd>& ad) {
  eng::Ref<VXAdNetwork_AdMob> self(this);
  ad->onAdFullScreenContentOpened.add([] { VXTools::PauseGame(true, true); });
  // Closing does not complete the ad: only the reward-earned callback of the show does. A close before
  // the reward was earned ends the ad with nothing due.
  ad->onAdFullScreenContentClosed.add([self] {
    VXTools::PauseGame(false, true);
    VXAdNetwork_AdMob* network = self.get();
    if (!network) return;
    // If the reward was earned, the show callback has already reported the completion, and an
    // abort on top would contradict it. If not, the abort makes the facade drop the promised
    // currency.
    if (!network->rewardEarned_) network->FullAdAborted();
    network->RequestRewarded();
  });
  ad->onAdFullScreenContentFailed.add([self](sdk::ads::AdError) {
    VXTools::PauseGame(false, true);
    VXAdNetwork_AdMob* network = self.get();
    if (!network) return;
    network->setReady(AdType::REWARDED, false);
    network->RewardedAvailable(false);
    network->FullAdAborted();
    network->InvokeRequestRewarded(kRetrySeconds);
  });
}

// ---- banner ----

void VXAdNetwork_AdMob::RequestBanner() {
  // The configuration is read on every request, so with banners switched off no view is created
  // and a pending retry ends here.
  if (!currentAdConfig().SHOW_BANNER || requestingBanner) return;
  requestingBanner = true;
  setReady(AdType::BANNER, false);
  if (bannerAd) bannerAd->destroy();
  bannerAd = std::make_shared<sdk::ads::BannerView>(networkConfig.BANNER_ID, sdk::ads::AdSize::fullWidthAdaptive(),
                                                    sdk::ads::AdPosition::Top);
  eng::Ref<VXAdNetwork_AdMob> self(this);
  // Both handlers are added before loadAd, so a result that comes at once is not missed.
  bannerAd->onBannerAdLoaded.add([self] {
    if (VXAdNetwork_AdMob* network = self.get()) network->OnBannerAdLoaded();
  });
  bannerAd->onBannerAdLoadFailed.add([self](sdk::ads::AdError error) {
    if (VXAdNetwork_AdMob* network = self.get()) network->OnBannerAdLoadFailed(error);
  });
  bannerAd->loadAd(sdk::ads::AdRequest{});
}

void VXAdNetwork_AdMob::OnBannerAdLoaded() {
  // Set before showing or hiding, because both raise a height event on which the facade asks
  // BannerAvailable.
  setReady(AdType::BANNER, true);
  if (shouldShowBannerOnLoading)
    ShowBanner();
  else
    HideBanner();
  requestingBanner = false;
}

void VXAdNetwork_AdMob::OnBannerAdLoadFailed(const sdk::ads::AdError& error) {
  (void)error;
  setReady(AdType::BANNER, false);
  bannerHeight = 0;
  BannerHeightChanged(0);
  // Released before the retry is arranged: with a timer of 0 the request would run inside this
  // call and be turned away by its own guard.
  requestingBanner = false;
  InvokeRequestBanner(kRetrySeconds);
}

// Also records the wish for later: a banner still loading, or loaded again after a failure,
// follows the last ShowBanner or HideBanner.
void VXAdNetwork_AdMob::ShowBanner() {
  shouldShowBannerOnLoading = true;
  try {
    if (bannerAd) {
      bannerAd->show();
      bannerAd->setPosition(sdk::ads::AdPosition::Top);
      // Read only after show and setPosition succeeded; if one throws, bannerHeight keeps its
      // earlier value and that is what gets reported.
      bannerHeight = bannerAd->heightInPixels();
    } else {
      RequestBanner();
    }
  } catch (const std::exception&) {
    // A view that cannot show reports its last height all the same.
  }
  BannerHeightChanged(bannerHeight);
}

void VXAdNetwork_AdMob::HideBanner() {
  shouldShowBannerOnLoading = false;
  if (bannerAd) bannerAd->hide();
  // Reports 0 but leaves bannerHeight alone; the next successful ShowBanner reads it afresh.
  BannerHeightChanged(0);
}

// ---- delayed loads ----

void VXAdNetwork_AdMob::InvokeRequestInterstitial(int timer) { invokeRequest(AdType::INTERSTITIAL, timer); }
void VXAdNetwork_AdMob::InvokeRequestRewarded(int timer) { invokeRequest(AdType::REWARDED, timer); }
void VXAdNetwork_AdMob::InvokeRequestBanner(int timer) { invokeRequest(AdType::BANNER, timer); }

// With 0 the request runs before this returns; any other value starts a coroutine and returns at
// once.
void VXAdNetwork_AdMob::invokeRequest(AdType kind, int timer) {
  if (timer == 0) {
    request(kind);
    return;
  }
  startCoroutine(requestAfter(kind, timer));
}

eng::Routine VXAdNetwork_AdMob::requestAfter(AdType kind, int seconds) {
  co_await eng::seconds(static_cast<float>(seconds));
  // The request checks its own flag again, so a retry that wakes while another load of that kind
  // is in flight does nothing.
  request(kind);
}

void VXAdNetwork_AdMob::request(AdType kind) {
  switch (kind) {
    case AdType::INTERSTITIAL:
      return RequestInterstitial();
    case AdType::REWARDED:
      return RequestRewarded();
    case AdType::BANNER:
      return RequestBanner();
    case AdType::APPOPEN:
    case AdType::NONE:
      return;
  }
}

// Covers only the ads held now. A full-screen ad still loading is destroyed by its load callback
// once the Ref no longer resolves.
void VXAdNetwork_AdMob::onDestroy() {
  if (interstitialAd) interstitialAd->destroy();
  if (rewardedAd) rewardedAd->destroy();
  if (bannerAd) bannerAd->destroy();
}
