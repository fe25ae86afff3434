#pragma once
// What the toolkit and the shell's UI helpers ask of the ads facade, the games service and the
// outside links. The toolkit holds one (its object model sets it); this base does nothing, so every
// call site runs and has no effect until those services plug in their own subclass.

#include <functional>
#include <string>

#include "engine/core/Event.h"

class VXToolsServices {
 public:
  virtual ~VXToolsServices() = default;

  // The online services' start-up for `environment` ("production", "editor" in a debug build).
  // `done` runs on the main thread with an empty text on success, or the reason of the failure. The
  // base completes at once.
  virtual void startOnlineServices(const std::string& environment, std::function<void(const std::string&)> done);
  // The ads facade's and the games service's own starts, once the online services are up.
  virtual void startAds() {}
  virtual void startSocial() {}

  virtual void showBanner() {}
  virtual void hideBanner() {}
  // A full-screen interstitial (no reward).
  virtual void showInterstitial() {}
  // Height of the top banner in screen pixels (0 while none shows).
  virtual float bannerHeight() const { return 0; }
  // Raised with the new banner height whenever it changes.
  eng::Event<float> onBannerHeightChanged;

  virtual void showMoreGames() {}
  virtual void showRateApp() {}
  // A support mail whose subject starts with `subjectTag` ("[REVIEW] ").
  virtual void sendEmail(const std::string& subjectTag) { (void)subjectTag; }
};
