/*
 * Adapts the shared load protocol to interstitials by supplying the factory and casting the result
 * back.
 */
#include "sdk/ads/InterstitialAd.h"

#include <utility>

namespace sdk::ads {

void InterstitialAd::load(const std::string& adUnitId, const AdRequest& request,
                          std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)> done) {
  (void)request;
  loadAs(
      AdKind::Interstitial, adUnitId, [adUnitId] { return std::make_shared<InterstitialAd>(adUnitId); },
      [done = std::move(done)](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        // The unchecked cast holds because the factory above makes an InterstitialAd; a null ad
        // stays null.
        if (done) done(std::static_pointer_cast<InterstitialAd>(ad), std::move(error));
      });
}

}  // namespace sdk::ads
