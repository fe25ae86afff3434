/*
 * Puts a layer over another set of service hooks: online start-up goes to the inner set, while the
 * link hooks go to VXMoreGames and VXRateApp. Banner height changes travel the other way, from the
 * inner set's event to this object's own, through one subscription held from constructor to
 * destructor.
 */
#include "game/services/VXSocialLinksServices.h"

#include "engine/core/Log.h"
#include "game/services/VXMoreGames.h"
#include "game/services/VXRateApp.h"
#include "game/services/VXSocial.h"

// The listener captures this, so the destructor must remove it, or a shared inner set would call a
// dead object.
VXSocialLinksServices::VXSocialLinksServices(std::shared_ptr<VXToolsServices> inner)
    : inner_(inner ? std::move(inner) : std::make_shared<VXToolsServices>()) {
  // The banner height is the inner set's; its listeners subscribe here.
  bannerToken_ = inner_->onBannerHeightChanged.add([this](float height) { onBannerHeightChanged.invoke(height); });
}

// The inner set may be shared and outlive this one.
VXSocialLinksServices::~VXSocialLinksServices() { inner_->onBannerHeightChanged.remove(bannerToken_); }

void VXSocialLinksServices::startOnlineServices(const std::string& environment,
                                                std::function<void(const std::string&)> done) {
  inner_->startOnlineServices(environment, std::move(done));
}

void VXSocialLinksServices::startSocial() {
  inner_->startSocial();
  // Passing false keeps this step from creating a toolkit just to start its games service.
  if (VXSocial* social = VXSocial::Social(false)) {
    social->AwakeCustom();
  } else {
    eng::log::warning("[VXSocialLinksServices] the toolkit object has no games service to start");
  }
}

void VXSocialLinksServices::showMoreGames() { VXMoreGames::ShowMoreGames(); }

void VXSocialLinksServices::showRateApp() { VXRateApp::StartRateApp(); }

void VXSocialLinksServices::sendEmail(const std::string& subjectTag) { VXRateApp::SendEmail(subjectTag); }
