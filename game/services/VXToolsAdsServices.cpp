/*
 * Splits the toolkit's service calls between an ads facade and a second services object. The
 * facade is optional: attach stores a Ref and subscribes to its banner height, and the ad calls
 * look the Ref up each time and do nothing while it is empty. The remaining calls pass straight to
 * others_, which the constructor guarantees to be set, so they need no check.
 */
#include "game/services/VXToolsAdsServices.h"

#include <utility>

VXToolsAdsServices::VXToolsAdsServices(std::shared_ptr<VXToolsServices> others)
    : others_(others ? std::move(others) : std::make_shared<VXToolsServices>()) {}

VXToolsAdsServices::~VXToolsAdsServices() { detach(); }

// Detaching first keeps at most one height subscription, even when the same facade is attached
// twice, and keeps heightToken_ paired with the facade in ads_.
void VXToolsAdsServices::attach(VXAds& ads) {
  detach();
  ads_ = &ads;
  // The services object may outlive the facade or the other way round; neither holds the other.
  heightToken_ = ads.OnBannerHeightChanged.add([this](float height) { onBannerHeightChanged.invoke(height); });
}

// The token must be removed while ads_ still names the facade that issued it. The destructor comes
// through here too, because the height handler captures this.
void VXToolsAdsServices::detach() {
  if (VXAds* ads = ads_.get()) ads->OnBannerHeightChanged.remove(heightToken_);
  ads_.reset();
}

void VXToolsAdsServices::startOnlineServices(const std::string& environment,
                                             std::function<void(const std::string&)> done) {
  others_->startOnlineServices(environment, std::move(done));
}

void VXToolsAdsServices::startAds() {
  if (VXAds* ads = ads_.get()) ads->AwakeCustom();
}

void VXToolsAdsServices::startSocial() { others_->startSocial(); }

void VXToolsAdsServices::showBanner() {
  if (VXAds* ads = ads_.get()) ads->ShowBanner();
}

void VXToolsAdsServices::hideBanner() {
  if (VXAds* ads = ads_.get()) ads->HideBanner();
}

void VXToolsAdsServices::showInterstitial() {
  if (VXAds* ads = ads_.get()) ads->ShowFullAd(VXInAppsCurrencyName::EMPTY, 1);
}

// Without a facade the height is 0, so a layout reserves no room for a banner.
float VXToolsAdsServices::bannerHeight() const {
  const VXAds* ads = ads_.get();
  return ads ? ads->bannerHeight : 0;
}

void VXToolsAdsServices::showMoreGames() { others_->showMoreGames(); }
void VXToolsAdsServices::showRateApp() { others_->showRateApp(); }
void VXToolsAdsServices::sendEmail(const std::string& subjectTag) { others_->sendEmail(subjectTag); }
