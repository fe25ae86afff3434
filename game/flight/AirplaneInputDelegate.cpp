/*
 * Stores commands handed in by other code, limiting most analogue values as they arrive. Apart
 * from the raw throttle, values land in override fields that are separate from the record's own.
 */
#include "game/flight/AirplaneInputDelegate.h"

#include "engine/core/Math.h"

namespace Ventrix {

namespace math = eng::math;

void AirplaneInputDelegate::SetPitch(float value) { pitchOverride = value; }
void AirplaneInputDelegate::SetRoll(float value) { rollOverride = math::clamp(value, -1.0f, 1.0f); }
void AirplaneInputDelegate::SetYaw(float value) { yawOverride = math::clamp(value, -1.0f, 1.0f); }
void AirplaneInputDelegate::SetThrottle(float value) { throttleOverride = math::clamp(value, -1.0f, 1.0f); }
// Writes the spooled value itself, so the new throttle applies at once, without the gradual rise
// of ApplyStickyThrottle.
void AirplaneInputDelegate::SetRawThrottle(float value) { stickyThrottle = math::clamp01(value); }
void AirplaneInputDelegate::SetBrake(float value) { brakeOverride = math::clamp01(value); }
void AirplaneInputDelegate::SetFlaps(int value) { flapsOverride = value; }
// Each call flips the stored state, so two calls cancel out.
void AirplaneInputDelegate::ToggleCamera() { cameraSwitchOverride = !cameraSwitchOverride; }
void AirplaneInputDelegate::ToggleEngine() { engineCutoffOverride = !engineCutoffOverride; }
void AirplaneInputDelegate::ToggleLights() { lightToggleOverride = !lightToggleOverride; }
void AirplaneInputDelegate::ToggleLandingGearAssembly() { landingGearToggleOverride = !landingGearToggleOverride; }

// Sets a known state, however many flips came before.
void AirplaneInputDelegate::DisableToggles() {
  cameraSwitchOverride = false;
  engineCutoffOverride = false;
  lightToggleOverride = false;
  landingGearToggleOverride = false;
}

}  // namespace Ventrix
