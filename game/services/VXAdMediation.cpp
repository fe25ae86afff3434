/*
 * Builds the list of networks, relays their events and picks one network for every show or hide.
 * AwakeCustom has to run first: until then the list is empty and Show and Hide return without
 * effect. Aborts, rewarded availability and banner heights pass straight through, while a
 * completion only sets giveUserReward, which fixedUpdate turns into the event.
 */
#include "game/services/VXAdMediation.h"

#include "game/services/VXAdNetwork_AdMob.h"
#include "game/services/VXAdNetwork_Corvanta.h"

// The order here is the routing priority. GetNextNetwork takes the first match and falls back to
// the last entry, and RewardedAvailable leaves the last entry out, so a further network belongs
// before the house network.
std::vector<VXAdMediation::NetworkRegistration> VXAdMediation::gameNetworks() {
  return {&VXAdMediation::addNetwork<VXAdNetwork_AdMob>, &VXAdMediation::addNetwork<VXAdNetwork_Corvanta>};
}

void VXAdMediation::AwakeCustom() {
  if (awaked) return;
  adNetworks.clear();
  // An empty registration is skipped, because calling an empty std::function throws.
  for (const NetworkRegistration& add : networkRegistrations)
    if (add) adNetworks.emplace_back(add(gameObject()));
  eng::Ref<VXAdMediation> self(this);
  for (const eng::Ref<VXAdNetwork>& ref : adNetworks) {
    VXAdNetwork* network = ref.get();
    if (!network) continue;
    network->StartNetwork();
    network->OnRewardedCompleted.add([self] {
      if (VXAdMediation* m = self.get()) m->VXAdMediation_OnRewardedCompleted();
    });
    network->OnFullAdAborted.add([self] {
      if (VXAdMediation* m = self.get()) m->VXAdMediation_OnFullAdAborted();
    });
    network->OnRewardedAvailable.add([self](bool available) {
      if (VXAdMediation* m = self.get()) m->VXAdMediation_OnRewardedAvailable(available);
    });
    network->OnBannerHeightChanged.add([self](float height) {
      if (VXAdMediation* m = self.get()) m->VXAdMediation_OnBannerHeightChanged(height);
    });
  }
  awaked = true;
}

// Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size: 0 networks give
// 1 < 0 and no pass, 2 networks check index 0 only.
bool VXAdMediation::RewardedAvailable() const {
  // The last network is the house network, whose own ad is no rewarded ad.
  for (std::size_t i = 0; i + 1 < adNetworks.size(); ++i) {
    const VXAdNetwork* network = adNetworks[i].get();
    if (network && network->AdAvailable(AdType::REWARDED)) return true;
  }
  return false;
}

bool VXAdMediation::BannerAvailable() const {
  if (!VXAdNetwork::currentAdConfig().SHOW_BANNER) return false;
  for (const eng::Ref<VXAdNetwork>& ref : adNetworks) {
    const VXAdNetwork* network = ref.get();
    if (network && network->AdAvailable(AdType::BANNER)) return true;
  }
  return false;
}

VXAdNetwork* VXAdMediation::GetNextNetwork(AdType kind) const {
  if (adNetworks.empty()) return nullptr;
  for (const eng::Ref<VXAdNetwork>& ref : adNetworks) {
    VXAdNetwork* network = ref.get();
    if (network && network->networkStarted && network->AdAvailable(kind)) return network;
  }
  // The fallback is returned without asking whether it is started or ready.
  return adNetworks.back().get();
}

void VXAdMediation::Show(AdType kind) {
  if (!awaked || adNetworks.empty()) return;
  if (VXAdNetwork* network = GetNextNetwork(kind)) network->Show(kind);
}

void VXAdMediation::Hide(AdType kind) {
  if (!awaked || adNetworks.empty()) return;
  if (VXAdNetwork* network = GetNextNetwork(kind)) network->Hide(kind);
}

void VXAdMediation::VXAdMediation_OnRewardedCompleted() { giveUserReward = true; }

void VXAdMediation::VXAdMediation_OnFullAdAborted() { OnFullAdAborted.invoke(); }

void VXAdMediation::VXAdMediation_OnRewardedAvailable(bool available) { OnRewardedAvailable.invoke(available); }

void VXAdMediation::VXAdMediation_OnBannerHeightChanged(float height) { OnBannerHeightChanged.invoke(height); }

void VXAdMediation::fixedUpdate() {
  if (!giveUserReward) return;
  // Cleared before the event, so a completion raised by a listener is kept for the next step
  // instead of being wiped.
  giveUserReward = false;
  OnRewardedCompleted.invoke();
}
