/*
 * Holds the start sequence, the readiness flags and the event helpers shared by the networks.
 * StartNetwork stores the configuration entry, sizes the flags and then hands over to the virtual
 * SetNetworkStarted, where a subclass begins its own work.
 */
#include "game/services/VXAdNetwork.h"

#include "game/shell/VXTools.h"

namespace {

// Has to cover the highest AdType value: NONE is 4, so 5 flags are needed.
constexpr int kAdTypeCount = 5;

}  // namespace

void VXAdNetwork::SetNetworkStarted() { networkStarted = true; }

// False before the start, when the vector is still empty, and for values outside it.
bool VXAdNetwork::AdAvailable(AdType kind) const {
  const auto index = static_cast<std::size_t>(kind);
  return index < adTypeIsReady.size() && adTypeIsReady[index];
}

void VXAdNetwork::Show(AdType kind) { (void)kind; }
void VXAdNetwork::Hide(AdType kind) { (void)kind; }

void VXAdNetwork::StartNetwork() {
  const VXAdConfig config = currentAdConfig();
  networkConfig = config.GetNetworkConfig(typeName());
  // Must come before SetNetworkStarted: setReady ignores an index beyond the vector, so flags set
  // by an override would be lost.
  adTypeIsReady.assign(kAdTypeCount, false);
  SetNetworkStarted();
}

VXAdConfig VXAdNetwork::currentAdConfig() {
  const VXTools* tools = VXTools::existing();
  if (!tools || !tools->buildConfig) return {};
  return tools->buildConfig->GetAdConfig();
}

void VXAdNetwork::BannerHeightChanged(float height) {
  if (!OnBannerHeightChanged.empty()) OnBannerHeightChanged.invoke(height);
}

void VXAdNetwork::RewardedCompleted() {
  if (!OnRewardedCompleted.empty()) OnRewardedCompleted.invoke();
}

void VXAdNetwork::FullAdAborted() {
  if (!OnFullAdAborted.empty()) OnFullAdAborted.invoke();
}

void VXAdNetwork::RewardedAvailable(bool available) {
  if (!OnRewardedAvailable.empty()) OnRewardedAvailable.invoke(available);
}

void VXAdNetwork::setReady(AdType kind, bool ready) {
  const auto index = static_cast<std::size_t>(kind);
  if (index < adTypeIsReady.size()) adTypeIsReady[index] = ready;
}
