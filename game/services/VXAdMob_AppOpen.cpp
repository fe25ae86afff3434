/*
 * Holds one app-open ad at a time and shows it when the app comes to the foreground. awake
 * subscribes to the app state, start loads the first ad, and closing an ad loads the next. A
 * successful load stores the ad, stamps its expiry time and attaches the handlers; ShowAd then
 * checks all of this before it shows anything. onDestroy ends the subscription and destroys the ad
 * still held.
 */
#include "game/services/VXAdMob_AppOpen.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "sdk/ads/AppStateNotifier.h"

namespace {

// The SDK's messages carry escaped line breaks ("\n" as two characters); the log keeps one line.
std::string oneLine(std::string text) {
  // The search resumes one place after the match, just behind the space that replaced the two
  // characters.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, " ");
  return text;
}

}  // namespace

void VXAdMob_AppOpen::awake() {
  eng::Ref<VXAdMob_AppOpen> self(this);
  appStateToken_ = sdk::ads::AppStateNotifier::subscribe([self](sdk::ads::AppState state) {
    if (VXAdMob_AppOpen* appOpen = self.get()) appOpen->OnAppStateChanged(state);
  });
  subscribed_ = true;
}

// The ad unit id is read here for the first time, so whoever adds the component has to set
// _adUnitId before start runs.
void VXAdMob_AppOpen::start() { LoadAd(); }

void VXAdMob_AppOpen::onDestroy() {
  // The flag keeps an object whose awake never ran from giving up a token it was never handed.
  if (subscribed_) sdk::ads::AppStateNotifier::unsubscribe(appStateToken_);
  subscribed_ = false;
  DestroyAd();
}

void VXAdMob_AppOpen::DestroyAd() {
  if (_appOpenAd) _appOpenAd->destroy();
  _appOpenAd.reset();
}

void VXAdMob_AppOpen::LoadAd() {
  // The old ad goes before the new one is asked for, so until the load succeeds no ad is held and
  // ShowAd logs its warning instead.
  DestroyAd();
  eng::Ref<VXAdMob_AppOpen> self(this);
  sdk::ads::AppOpenAd::load(
      _adUnitId, sdk::ads::AdRequest{},
      [self](std::shared_ptr<sdk::ads::AppOpenAd> ad, std::optional<sdk::ads::AdError> error) {
        VXAdMob_AppOpen* appOpen = self.get();
        if (!appOpen) {
          // The component was destroyed during the load, so nothing will take this ad over and it
          // has to be destroyed here.
          if (ad) ad->destroy();
          return;
        }
        if (error) {
          eng::log::error("[VXAdMob_AppOpen|LoadAd] error: " + oneLine(error->message));
          return;
        }
        if (!ad) {
          eng::log::error(
              "[VXAdMob_AppOpen|LoadAd] Unexpected error: App open ad load event fired with  null ad and null error.");
          return;
        }
        appOpen->_appOpenAd = ad;
        // The age counts from the end of the load, not from the request. With the 4 hour TIMEOUT
        // an ad loaded at 10:00 is refused from 14:00 on, as ShowAd compares with a strict
        // less-than.
        appOpen->_expireTime = appOpen->now() + appOpen->TIMEOUT;
        appOpen->RegisterEventHandlers(ad);
      });
}

void VXAdMob_AppOpen::RegisterEventHandlers(const std::shared_ptr<sdk::ads::AppOpenAd>& ad) {
  eng::Ref<VXAdMob_AppOpen> self(this);
  ad->onAdPaid.add([](sdk::ads::AdValue value) {
    // The amount is in millionths of the currency unit: 1500000 stands for 1.5.
    eng::log::info("[VXAdMob_AppOpen|RegisterEventHandlers] App open ad paid " + std::to_string(value.valueMicros) +
                   " " + value.currencyCode + ".");
  });
  ad->onAdFullScreenContentClosed.add([self] {
    if (VXAdMob_AppOpen* appOpen = self.get()) appOpen->LoadAd();
  });
  ad->onAdFullScreenContentFailed.add([](sdk::ads::AdError error) {
    eng::log::error(
        "[VXAdMob_AppOpen|RegisterEventHandlers] App open ad failed to open full screen content with error : " +
        error.message);
  });
}

void VXAdMob_AppOpen::OnAppStateChanged(sdk::ads::AppState state) {
  if (state == sdk::ads::AppState::Foreground) ShowAd();
}

void VXAdMob_AppOpen::ShowAd() {
  if (_appOpenAd && _appOpenAd->canShow() && now() < _expireTime) {
    _appOpenAd->show();
    return;
  }
  eng::log::warning("[VXAdMob_AppOpen|ShowAd] App open ad is not ready yet.");
}

void VXAdMob_AppOpen::LogResponseInfo() {
  if (_appOpenAd) (void)_appOpenAd->responseInfo();
}
