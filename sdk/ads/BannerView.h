#pragma once
// A banner view: created with its ad unit, size and position, loaded, then shown and hidden at will.
// A loaded view starts shown, as the SDK's does; callers that want it hidden hide it.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/AdError.h"
#include "sdk/ads/AdPosition.h"
#include "sdk/ads/AdRequest.h"
#include "sdk/ads/AdSize.h"

namespace sdk::ads {

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  eng::Event<> onBannerAdLoaded;
  eng::Event<AdError> onBannerAdLoadFailed;

  // The answer follows the banner controls; the view must be owned by a shared_ptr.
  void loadAd(const AdRequest& request);
  // Throws when the view is destroyed, or when the banner controls say failToShow.
  void show();
  void hide();
  void setPosition(AdPosition position) { position_ = position; }
  AdPosition position() const { return position_; }
  float heightInPixels() const { return size_.heightInPixels(); }
  const std::string& adUnitId() const { return adUnitId_; }
  bool loaded() const { return loaded_; }
  bool visible() const { return visible_ && loaded_ && !destroyed_; }
  void destroy();
  bool destroyed() const { return destroyed_; }

 private:
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  bool loaded_ = false;
  bool visible_ = true;
  bool destroyed_ = false;
};

}  // namespace sdk::ads
