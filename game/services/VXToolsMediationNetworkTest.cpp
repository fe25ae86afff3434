/*
 * Drives a single ad network by hand from a row of buttons. Initialize runs once, after adNetwork
 * has been set, and either names the row or switches it off. From then on update polls the
 * network's availability on a timer, while the press handlers look the network up again and call
 * it directly. A network that has gone turns the buttons off at the next refresh and makes presses
 * do nothing.
 */
#include "game/services/VXToolsMediationNetworkTest.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace {

// Tolerates an unset button, so a row may lack some of its three.
void setInteractable(const eng::Ref<eng::Button>& button, bool interactable) {
  if (eng::Button* b = button.get()) b->setInteractable(interactable);
}

}  // namespace

std::string VXToolsMediationNetworkTest::describeNetwork(const VXAdNetwork& network) {
  return network.gameObject().name() + " (" + network.typeName() + ")";
}

void VXToolsMediationNetworkTest::Initialize() {
  VXAdNetwork* network = adNetwork.get();
  if (!network) {
    if (eng::Text* label = networkName.get()) label->setText(kErrorLabel);
    setInteractable(interstitialButton, false);
    setInteractable(rewardedButton, false);
    setInteractable(bannerbutton, false);
    setEnabled(false);
    eng::log::error("[VXToolsMediationNetworkTest] NULL on Initialize: " + describe());
    return;
  }
  const std::string name = describeNetwork(*network);
  gameObject().setName(name);
  if (eng::Text* label = networkName.get()) label->setText(name);
}

// The time beyond the period is dropped, not carried over. With frames of 0.125 s the sum reaches
// 0.375 on the third frame, which refreshes and starts again from 0.
void VXToolsMediationNetworkTest::update() {
  t += eng::Time::deltaTime();
  if (t <= kRefreshPeriod) return;
  refreshButtons();
  t = 0;
}

void VXToolsMediationNetworkTest::refreshButtons() {
  const VXAdNetwork* network = adNetwork.get();
  using AdType = VXAdNetwork::AdType;
  setInteractable(interstitialButton, network && network->AdAvailable(AdType::INTERSTITIAL));
  setInteractable(rewardedButton, network && network->AdAvailable(AdType::REWARDED));
  setInteractable(bannerbutton, network && network->AdAvailable(AdType::BANNER));
}

void VXToolsMediationNetworkTest::ShowInterstitial() {
  if (VXAdNetwork* network = adNetwork.get()) network->Show(VXAdNetwork::AdType::INTERSTITIAL);
}

void VXToolsMediationNetworkTest::ShowRewarded() {
  if (VXAdNetwork* network = adNetwork.get()) network->Show(VXAdNetwork::AdType::REWARDED);
}

// showBanner records what was last asked for, not whether a banner is on screen. It flips only
// after the network check, so a press without a network does not put the toggle out of step.
void VXToolsMediationNetworkTest::ShowHideBanner() {
  VXAdNetwork* network = adNetwork.get();
  if (!network) return;
  const bool wasShown = showBanner;
  showBanner = !showBanner;
  if (wasShown)
    network->Hide(VXAdNetwork::AdType::BANNER);
  else
    network->Show(VXAdNetwork::AdType::BANNER);
}
