#pragma once
// An engine's simulated fuel. Fuel amounts are in the tank's own unit; the burn rate is per hour of
// game time at power 1.

#include "engine/scene/Behaviour.h"

namespace Ventrix {

class AirplaneFuelTank : public eng::Behaviour {
 public:
  float fuelCapacity = 26;
  float fuelBurnRate = 6.1f;

  float CurrentFuel() const { return currentFuel; }
  // currentFuel / fuelCapacity as of the last burn.
  float NormalizedFuel() const { return normalizedFuel; }

  // Fills the tank.
  void InitFuel();
  // Clamped to the capacity; NormalizedFuel follows at the next burn.
  void AddFuel(float fuelAmount);
  // Burns one physics step's fuel at `throttle` (the engine's power, 0..1), filling first if the tank
  // was never filled.
  void UpdateFuel(float throttle);

 private:
  float currentFuel = 0;
  float normalizedFuel = 0;
  bool inited = false;
};

}  // namespace Ventrix
