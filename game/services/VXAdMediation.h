#pragma once
// The game's ad networks in priority order. Every request goes to the first started network that has
// that kind ready, else to the last network of the list (the house network, which always answers).
// A network's completion is handed on in the next physics step, never inside the network's event.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/services/VXAdNetwork.h"

class VXAdMediation : public eng::Behaviour {
 public:
  using AdType = VXAdNetwork::AdType;
  // Adds one network component to the mediation's object and returns it.
  using NetworkRegistration = std::function<VXAdNetwork*(eng::GameObject&)>;

  std::vector<eng::Ref<VXAdNetwork>> adNetworks;  // priority order; empty until the start
  eng::Event<> OnRewardedCompleted;
  // A network's full-screen ad ended without a completion; relayed at once.
  eng::Event<> OnFullAdAborted;
  eng::Event<bool> OnRewardedAvailable;
  eng::Event<float> OnBannerHeightChanged;  // pixels
  bool awaked = false;
  bool giveUserReward = false;  // a completion waits for the next physics step

  // The networks the start adds, in priority order: the advertising-SDK network first, the house
  // network last.
  std::vector<NetworkRegistration> networkRegistrations = gameNetworks();

  // Creates, starts and subscribes to the networks; called by the facade's start. A second call does
  // nothing.
  void AwakeCustom();
  // A network other than the last has a rewarded ad ready (false with fewer than two networks).
  bool RewardedAvailable() const;
  // Banners are allowed and some network, the last included, has one ready.
  bool BannerAvailable() const;
  VXAdNetwork* GetNextNetwork(AdType kind) const;
  // Ignored before the start.
  void Show(AdType kind);
  void Hide(AdType kind);

  void VXAdMediation_OnRewardedCompleted();
  void VXAdMediation_OnFullAdAborted();
  void VXAdMediation_OnRewardedAvailable(bool available);
  void VXAdMediation_OnBannerHeightChanged(float height);

  void fixedUpdate() override;

  // The advertising-SDK network, then the house network.
  static std::vector<NetworkRegistration> gameNetworks();
  template <class T>
  static VXAdNetwork* addNetwork(eng::GameObject& object) {
    return &object.addComponent<T>();
  }
};
