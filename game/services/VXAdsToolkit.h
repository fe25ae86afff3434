#pragma once
// The ads part of the toolkit object's model: the mediation, the facade with its banner area (a top
// strip whose height follows the banner, the house banner with the advertised game's name, the two
// close-ads buttons), the house interstitial's canvas (a heading naming the network and the ad kind
// with its countdown, the advertised game's picture, icon and name, the countdown clock and the close
// button), the house ad's content (started by the house network), one store button per store target,
// and the services that plug the facade into the toolkit. The close button hides the house
// interstitial and ends the ad through the facade; the close-ads buttons carry no action here. Picture
// slots stay transparent over their placeholders until a downloaded picture arrives.

#include <memory>

#include "engine/scene/GameObject.h"
#include "game/services/VXAds.h"
#include "game/shell/VXTools.h"
#include "game/shell/VXToolsServices.h"

class VXAdsToolkit {
 public:
  // Adds the ads to `root`, whose toolkit is `tools`; non-ad hooks of the toolkit go on to `others`.
  static VXAds& addTo(eng::GameObject& root, VXTools& tools,
                      std::shared_ptr<VXToolsServices> others = std::make_shared<VXToolsServices>());
  // The facade on the toolkit object (created on first use, as the toolkit is); null without one.
  static VXAds* Ads();
};
