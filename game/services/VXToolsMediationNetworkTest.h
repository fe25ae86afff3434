#pragma once
// One row of the developer scene's network panel: the network's name and three buttons that call the
// network directly, past the mediation and the facade. Every 0.3 s of game time each button is made
// interactable exactly when the network has that kind ready.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/VXAdNetwork.h"

class VXToolsMediationNetworkTest : public eng::Behaviour {
 public:
  static constexpr float kRefreshPeriod = 0.3f;  // seconds of game time
  static inline const std::string kErrorLabel = "ERROR";

  eng::Ref<eng::Text> networkName;
  eng::Ref<VXAdNetwork> adNetwork;  // set by the panel before Initialize
  bool showBanner = false;
  eng::Ref<eng::Button> interstitialButton;
  eng::Ref<eng::Button> rewardedButton;
  eng::Ref<eng::Button> bannerbutton;
  float t = 0;  // seconds since the last refresh

  // Without a network the row shows the error label, its buttons go dead and it disables itself.
  void Initialize();
  void update() override;
  void ShowInterstitial();
  void ShowRewarded();
  // The first press shows this network's banner, the next hides it, and so on.
  void ShowHideBanner();

  // The network component's text form: its object's name, then its class name in brackets.
  static std::string describeNetwork(const VXAdNetwork& network);

  std::string typeName() const override { return "VXToolsMediationNetworkTest"; }

 private:
  void refreshButtons();
};
