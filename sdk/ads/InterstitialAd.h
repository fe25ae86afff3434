#pragma once
// A full-screen ad shown between screens.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/FullScreenAd.h"

namespace sdk::ads {

class InterstitialAd : public FullScreenAd {
 public:
  explicit InterstitialAd(std::string adUnitId) : FullScreenAd(AdKind::Interstitial, std::move(adUnitId)) {}

  // `done` gets the ad or the error (or, when the controls say so, neither).
  static void load(const std::string& adUnitId, const AdRequest& request,
                   std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)> done);
  void show() { present(nullptr); }
};

}  // namespace sdk::ads
