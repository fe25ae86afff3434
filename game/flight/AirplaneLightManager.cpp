/*
 * Applies one shared on/off state to a list of lights, at start and whenever the input's toggle is
 * set.
 */
#include "game/flight/AirplaneLightManager.h"

#include "game/flight/AirplaneInput.h"

namespace Ventrix {

void AirplaneLightManager::start() { SetLightState(lightState); }

void AirplaneLightManager::update() {
  if (input && input->LightToggle()) SetLightState(lightState == LightState::ON ? LightState::OFF : LightState::ON);
}

// Stores the state even with no lights; empty entries are skipped.
void AirplaneLightManager::SetLightState(LightState state) {
  lightState = state;
  for (auto& light : lights)
    if (light) light->setEnabled(state == LightState::ON);
}

}  // namespace Ventrix
