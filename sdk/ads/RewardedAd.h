#pragma once
// A full-screen ad that pays a reward once the player has watched it.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/FullScreenAd.h"

namespace sdk::ads {

class RewardedAd : public FullScreenAd {
 public:
  explicit RewardedAd(std::string adUnitId) : FullScreenAd(AdKind::Rewarded, std::move(adUnitId)) {}

  static void load(const std::string& adUnitId, const AdRequest& request,
                   std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)> done);
  // `earned` runs while the ad is still on screen, before its closed event, if the reward is earned.
  void show(std::function<void(Reward)> earned) { present(std::move(earned)); }
};

}  // namespace sdk::ads
