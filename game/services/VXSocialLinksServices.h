#pragma once
// The toolkit's service hooks for the games service and the outside links, laid over another set of
// hooks (normally the ads facade's) that keeps the online start-up, the banner and the interstitials:
// startSocial starts the toolkit's VXSocial, the rating, mail and more-games hooks open their links,
// and every other hook goes to the inner set.

#include <memory>

#include "game/shell/VXToolsServices.h"

class VXSocialLinksServices : public VXToolsServices {
 public:
  // A null `inner` is replaced by the base hooks (which do nothing).
  explicit VXSocialLinksServices(std::shared_ptr<VXToolsServices> inner = nullptr);
  ~VXSocialLinksServices() override;
  VXSocialLinksServices(const VXSocialLinksServices&) = delete;
  VXSocialLinksServices& operator=(const VXSocialLinksServices&) = delete;

  void startOnlineServices(const std::string& environment, std::function<void(const std::string&)> done) override;
  void startAds() override { inner_->startAds(); }
  // The toolkit's games service; without one on the toolkit object a warning is logged.
  void startSocial() override;

  void showBanner() override { inner_->showBanner(); }
  void hideBanner() override { inner_->hideBanner(); }
  void showInterstitial() override { inner_->showInterstitial(); }
  float bannerHeight() const override { return inner_->bannerHeight(); }

  void showMoreGames() override;
  void showRateApp() override;
  void sendEmail(const std::string& subjectTag) override;

  VXToolsServices& inner() const { return *inner_; }

 private:
  std::shared_ptr<VXToolsServices> inner_;
  eng::EventToken bannerToken_ = 0;
};
