/*
 * Passes loading to the shared loadAs, supplying a factory for this ad type and turning the answer
 * back into an AppOpenAd.
 */
#include "sdk/ads/AppOpenAd.h"

#include <utility>

#include "sdk/ads/AdsSdk.h"

namespace sdk::ads {

void AppOpenAd::load(const std::string& adUnitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)> done) {
  (void)request;
  loadAs(
      AdKind::AppOpen, adUnitId, [adUnitId] { return std::make_shared<AppOpenAd>(adUnitId); },
      [done = std::move(done)](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        // The static cast holds because the factory above makes an AppOpenAd; a null ad stays
        // null.
        if (done) done(std::static_pointer_cast<AppOpenAd>(ad), std::move(error));
      });
}

bool AppOpenAd::canShow() const { return canShowAd() && AdsSdk::controls()[AdKind::AppOpen].canShow; }

}  // namespace sdk::ads
