/*
 * Adapts the shared load protocol to rewarded ads by supplying the factory and casting the result
 * back.
 */
#include "sdk/ads/RewardedAd.h"

#include <utility>

namespace sdk::ads {

void RewardedAd::load(const std::string& adUnitId, const AdRequest& request,
                      std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)> done) {
  (void)request;
  loadAs(
      AdKind::Rewarded, adUnitId, [adUnitId] { return std::make_shared<RewardedAd>(adUnitId); },
      [done = std::move(done)](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        // The unchecked cast holds because the factory above makes a RewardedAd; null passes
        // through.
        if (done) done(std::static_pointer_cast<RewardedAd>(ad), std::move(error));
      });
}

}  // namespace sdk::ads
