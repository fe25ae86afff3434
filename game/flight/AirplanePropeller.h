#pragma once
// Spins an engine's propeller models and swaps the solid ones for the motion-blurred ones above a
// threshold of engine RPM. Spin rates are in degrees per second.

#include "game/shell/VXAirplanePropellerInterface.h"

namespace Ventrix {

class AirplaneEngine;

class AirplanePropeller : public VXAirplanePropellerInterface {
 public:
  // Spin added while the engine runs (the idle spin), degrees per second.
  float minRotationRPM = 1100;
  // Engine RPM above which the blurred models show.
  float minBlurRPM = 300;
  // Change of the idle spin per physics step.
  float rotationSpeedChange = 20;

  void start() override;
  // Once per physics step from the engine's force calculation.
  void UpdatePropeller(const AirplaneEngine& engine);
  // Shows the blurred models above minBlurRPM, the solid ones otherwise; nothing when unchanged.
  void SwapPropellers(float currentRPM);

  bool Blurry() const { return blurry; }
  float CurrentIdleRPM() const { return currentIdleRPM; }

 private:
  float currentIdleRPM = 0;
  bool blurry = false;
};

}  // namespace Ventrix
