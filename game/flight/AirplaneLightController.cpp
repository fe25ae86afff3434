/*
 * Varies a light's intensity over repeated pulses. The start step records the light and its full
 * intensity, which later updates scale without reading the light back.
 */
#include "game/flight/AirplaneLightController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Ventrix {

AirplaneLightController::AirplaneLightController() : pulseCurve(eng::AnimationCurve::easeInOut(0, 1, 1, 1)) {}
AirplaneLightController::~AirplaneLightController() = default;

void AirplaneLightController::start() {
  auto* light = getComponent<eng::Light>();
  if (!light) return;
  attachedLight = light;
  maxIntensity = light->intensity;
  // Keeps the low end from exceeding the light's own intensity, which would invert the pulse.
  if (maxIntensity < minIntensity) minIntensity = maxIntensity;
  if (pulseTime < 0) pulseTime = 0.1f;
  lastTime = eng::Time::time();
}

void AirplaneLightController::update() {
  if (attachedLight && enablePulse) UpdateIntensityPulse();
}

void AirplaneLightController::UpdateIntensityPulse() {
  const float now = eng::Time::time();
  const float elapsed = now - lastTime;
  // A pulse of no length sits at its end.
  const float a = pulseCurve.evaluate(pulseTime > 0 ? elapsed / pulseTime : 1.0f);
  // Restarts after the curve was sampled, so the frame that passes the end still shows the end
  // value.
  if (elapsed > pulseTime) lastTime = now;
  attachedLight->intensity = minIntensity + eng::math::clamp01(a) * (maxIntensity - minIntensity);
}

}  // namespace Ventrix
