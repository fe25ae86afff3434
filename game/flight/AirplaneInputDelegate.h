#pragma once
// An input module driven by setters. The setters store override values; only SetRawThrottle reaches
// the flight model, by writing the engines' throttle directly.

#include "game/flight/AirplaneInput.h"

namespace Ventrix {

class AirplaneInputDelegate : public AirplaneInput {
 public:
  float pitchOverride = 0;
  float rollOverride = 0;
  float yawOverride = 0;
  float throttleOverride = 0;
  int flapsOverride = 0;
  float brakeOverride = 0;
  bool cameraSwitchOverride = false;
  bool engineCutoffOverride = false;
  bool lightToggleOverride = false;
  bool landingGearToggleOverride = false;

  void SetPitch(float value);     // unchanged
  void SetRoll(float value);      // clamped to -1..1
  void SetYaw(float value);       // clamped to -1..1
  void SetThrottle(float value);  // clamped to -1..1
  // The engines' throttle itself, clamped to 0..1.
  void SetRawThrottle(float value);
  void SetBrake(float value);  // clamped to 0..1
  void SetFlaps(int value);
  void ToggleCamera();
  void ToggleEngine();
  void ToggleLights();
  void ToggleLandingGearAssembly();
  // Clears the four toggle overrides.
  void DisableToggles();
};

}  // namespace Ventrix
