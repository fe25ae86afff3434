/*
 * Connects the game to the mediation for full-screen ads and the banner. ShowFullAd stores the
 * promised currency and routes the request; the completion pays it out through
 * OnRewardedCompleted, and an abort forgets it. Banner requests are delayed and merged, checked
 * against the scene and the configuration, and each height report resizes the background.
 * AwakeCustom subscribes to the mediation and has to run before its events can arrive here.
 */
#include "game/services/VXAds.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "game/shell/VXTools.h"

namespace {

constexpr const char* kShowBannerInvoke = "ShowBannerInvoke";
// Frames of game time a banner request waits, so that several requests give one show.
constexpr float kBannerDelayFrames = 5;
// The house banner's height in pixels.
constexpr float kHouseBannerHeight = 100;

}  // namespace

void VXAds::setActive(const eng::Ref<eng::GameObject>& object, bool active) {
  if (eng::GameObject* go = object.get()) go->setActive(active);
}

void VXAds::AwakeCustom() {
  // A second pass would subscribe again, and each completion would then be handled twice.
  if (started_) return;
  started_ = true;
  const VXTools* tools = VXTools::existing();
  const VXPlatformTarget platform = tools && tools->buildConfig ? tools->buildConfig->GameConfig.BUILD_PLATFORM
                                                                : VXPlatformTarget::ANDROID_GOOGLEPLAY;
  const std::string platformName = eng::text::enumName(platform);
  // A button stays active only if its object name equals the platform's enum name, so renaming the
  // object hides it.
  for (const eng::Ref<eng::GameObject>& button : storeButtons)
    if (eng::GameObject* go = button.get()) go->setActive(go->name() == platformName);
  eng::Settings& prefs = eng::settings();
  // A store without a file (no data folder) stays in memory.
  if (!prefs.file().empty()) prefs.save();
  if (eng::Canvas* canvas = interstitialCanvas.get()) canvas->gameObject().setActive(false);
  VXAdMediation* mediation = adMediation.get();
  if (!mediation) return;
  mediation->AwakeCustom();
  eng::Ref<VXAds> self(this);
  mediation->OnRewardedCompleted.add([self] {
    if (VXAds* ads = self.get()) ads->VXAdMediation_FullAdCompleted();
  });
  mediation->OnFullAdAborted.add([self] {
    if (VXAds* ads = self.get()) ads->VXAdMediation_FullAdAborted();
  });
  mediation->OnRewardedAvailable.add([self](bool available) {
    if (VXAds* ads = self.get()) ads->VXAdMediation_OnRewardedAvailable(available);
  });
  mediation->OnBannerHeightChanged.add([self](float height) {
    if (VXAds* ads = self.get()) ads->AdMediation_OnBannerHeightChanged(height);
  });
}

bool VXAds::ShowFullAd(VXInAppsCurrencyName currencyName, float currencyAmount) {
  HideBanner();
  VXAdMediation* mediation = adMediation.get();
  const bool interstitial = currencyName == VXInAppsCurrencyName::EMPTY;
  // A reward is remembered only for an ad that is actually routed, so a refused request leaves
  // nothing behind for a later, unrelated completion to pay.
  if (!interstitial && !RewardedAvailable()) return false;
  // Stored before Show, because an abort is relayed at once: if one came from inside that call,
  // storing afterwards would bring back a promise already dropped.
  currencyNameDisplayed = currencyName;
  currencyAmountDisplayed = interstitial ? 0 : currencyAmount;
  fullAdUnderWay_ = true;
  if (mediation) mediation->Show(interstitial ? VXAdMediation::AdType::INTERSTITIAL : VXAdMediation::AdType::REWARDED);
  return true;
}

bool VXAds::RewardedAvailable() const {
  const VXAdMediation* mediation = adMediation.get();
  return mediation && mediation->RewardedAvailable();
}

void VXAds::VXAdMediation_FullAdCompleted() {
  VXTools::PauseGame(false, true);
  ShowBanner();
  // A completion without an ad under way pays nothing: the listeners get EMPTY and 0.
  if (!fullAdUnderWay_) forgetFullAd();
  // Copied and cleared before the event, so a listener that starts another full-screen ad does not
  // have its new promise erased afterwards.
  const VXInAppsCurrencyName name = currencyNameDisplayed;
  const float amount = currencyAmountDisplayed;
  forgetFullAd();
  OnRewardedCompleted.invoke(name, amount);
}

void VXAds::VXAdMediation_FullAdAborted() { forgetFullAd(); }

void VXAds::forgetFullAd() {
  currencyNameDisplayed = VXInAppsCurrencyName::EMPTY;
  currencyAmountDisplayed = 0;
  fullAdUnderWay_ = false;
}

void VXAds::VXAdMediation_OnRewardedAvailable(bool available) { OnRewardedAvailable.invoke(available); }

// ---- banner ----

void VXAds::ShowBanner() {
  // Dropping the pending call makes repeated requests end in one show, counted from the latest. At
  // a frame time of 0.02 s the wait is 5 * 0.02 = 0.1 s.
  cancelInvoke(kShowBannerInvoke);
  invoke(kShowBannerInvoke, kBannerDelayFrames * eng::Time::deltaTime(), [this] { ShowBannerInvoke(); });
}

void VXAds::ShowBannerInvoke() {
  // Checked when the delay has run out, since the scene may have changed in the meantime.
  if (!ShouldShowBanner()) {
    HideBanner();
    return;
  }
  if (eng::Canvas* canvas = bannerCanvas.get()) canvas->gameObject().setActive(true);
  const VXAdConfig::VXCloseAdsButtonSide side = VXAdNetwork::currentAdConfig().CLOSE_AD;
  setActive(closeAdsButtonLeft, side == VXAdConfig::VXCloseAdsButtonSide::LEFT);
  setActive(closeAdsButtonRight, side == VXAdConfig::VXCloseAdsButtonSide::RIGHT);
  if (VXAdMediation* mediation = adMediation.get()) mediation->Show(VXAdMediation::AdType::BANNER);
  // Applies the last known height again, because a network may answer Show without a height event,
  // as the house network does for a banner.
  AdMediation_OnBannerHeightChanged(bannerHeight);
}

void VXAds::HideBanner() {
  // Otherwise a show still waiting would bring the banner back after it was hidden.
  cancelInvoke(kShowBannerInvoke);
  if (eng::Canvas* canvas = bannerCanvas.get()) canvas->gameObject().setActive(false);
  setActive(closeAdsButtonLeft, false);
  setActive(closeAdsButtonRight, false);
  if (VXAdMediation* mediation = adMediation.get()) mediation->Hide(VXAdMediation::AdType::BANNER);
}

// Without the toolkit, or when a standard exception is thrown, the answer is no banner.
bool VXAds::ShouldShowBanner() const {
  try {
    const VXTools* tools = VXTools::existing();
    if (!tools) return false;
    const bool allowed = VXAdNetwork::currentAdConfig().SHOW_BANNER;
    const bool shouldShow = !tools->isMenuOrLoadingScene && allowed;
    eng::log::warning("[VXAds|ShouldShowBanner] shouldShow: " + eng::text::formatBool(shouldShow) +
                      " | isMenuOrLoadingScene: " + eng::text::formatBool(tools->isMenuOrLoadingScene) +
                      " | bannerAllowed: " + eng::text::formatBool(allowed));
    return shouldShow;
  } catch (const std::exception& e) {
    eng::log::error(std::string("[VXAds|ShouldShowBanner] ") + e.what());
    return false;
  }
}

void VXAds::AdMediation_OnBannerHeightChanged(float newHeight) {
  const VXAdMediation* mediation = adMediation.get();
  // The house image stands in only when no network has a banner ready and the scene allows one;
  // its fixed height then replaces the reported one.
  const bool houseImage = !(mediation && mediation->BannerAvailable()) && ShouldShowBanner();
  setActive(bannerImage, houseImage);
  if (houseImage) newHeight = kHouseBannerHeight;
  bannerHeight = newHeight;
  if (eng::RectTransform* background = bannerBackground.get()) {
    const eng::Canvas* canvas = bannerCanvas.get();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    // Converts pixels to canvas units: 100 pixels at a scale of 2 give 50. A scale of 0 or less is
    // taken as 1 to avoid a division by zero.
    background->setOffsetMax({0, newHeight / (scale > 0 ? scale : 1)});
  }
  OnBannerHeightChanged.invoke(newHeight);
}
