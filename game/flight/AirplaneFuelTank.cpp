/*
 * Keeps a fuel level between empty and capacity and lowers it in proportion to engine power.
 */
#include "game/flight/AirplaneFuelTank.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Ventrix {

namespace math = eng::math;

void AirplaneFuelTank::InitFuel() {
  currentFuel = fuelCapacity;
  inited = true;
}

void AirplaneFuelTank::AddFuel(float fuelAmount) {
  currentFuel = math::clamp(currentFuel + fuelAmount, 0.0f, fuelCapacity);
}

void AirplaneFuelTank::UpdateFuel(float throttle) {
  if (!inited) InitFuel();
  const float dt = eng::Time::fixedDeltaTime();
  // The 3600 turns the hourly rate into seconds: at power 0.5, a rate of 6.1 uses about 3.05 in an
  // hour.
  currentFuel = math::clamp(currentFuel - dt * fuelBurnRate * throttle / 3600, 0.0f, fuelCapacity);
  normalizedFuel = fuelCapacity > 0 ? currentFuel / fuelCapacity : 0;
}

}  // namespace Ventrix
