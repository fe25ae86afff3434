#pragma once
// Switches a set of lights on and off with the control record's light toggle.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/scene/Behaviour.h"

namespace Ventrix {

class AirplaneInput;

class AirplaneLightManager : public eng::Behaviour {
 public:
  enum class LightState { ON = 0, OFF = 1 };

  eng::Ref<AirplaneInput> input;
  LightState lightState = LightState::OFF;
  std::vector<eng::Ref<eng::Light>> lights;

  void start() override;
  // Flips the state on every frame while the record's toggle is set.
  void update() override;
  void SetLightState(LightState state);
};

}  // namespace Ventrix
