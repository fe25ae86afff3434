#pragma once
// Plugs the ads facade into the toolkit: the toolkit's ad hooks (start, banner, menu interstitial,
// banner height) go to the facade; everything else (the online start-up, the games service, the
// links) goes on to `others`, so the games-service side can be chained behind it.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/services/VXAds.h"
#include "game/shell/VXToolsServices.h"

class VXToolsAdsServices : public VXToolsServices {
 public:
  explicit VXToolsAdsServices(std::shared_ptr<VXToolsServices> others = std::make_shared<VXToolsServices>());
  ~VXToolsAdsServices() override;

  // The facade the ad hooks reach; its banner height is relayed through onBannerHeightChanged.
  void attach(VXAds& ads);
  VXAds* ads() const { return ads_.get(); }

  void startOnlineServices(const std::string& environment, std::function<void(const std::string&)> done) override;
  void startAds() override;
  void startSocial() override;
  void showBanner() override;
  void hideBanner() override;
  // The menu's interstitial: a full-screen ad without reward, amount 1.
  void showInterstitial() override;
  float bannerHeight() const override;
  void showMoreGames() override;
  void showRateApp() override;
  void sendEmail(const std::string& subjectTag) override;

 private:
  void detach();

  std::shared_ptr<VXToolsServices> others_;
  eng::Ref<VXAds> ads_;
  eng::EventToken heightToken_ = 0;
};
