/*
 * Spins the propeller models and swaps between a sharp and a blurred set by engine speed.
 * UpdatePropeller advances by one fixed time step per call, so it belongs in the physics step.
 */
#include "game/flight/AirplanePropeller.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/flight/AirplaneEngine.h"

namespace Ventrix {

namespace math = eng::math;
using eng::Vector3;

namespace {

void show(std::vector<eng::Ref<eng::GameObject>>& models, bool visible) {
  for (auto& model : models) {
    if (!model) continue;
    model->setActive(visible);
    model->transform().setLocalScale(visible ? Vector3::one() : Vector3::zero());
  }
}

void turn(std::vector<eng::Ref<eng::GameObject>>& models, const Vector3& axis, float degrees) {
  for (auto& model : models)
    if (model) model->transform().rotate(axis, degrees, eng::Space::Self);
}

}  // namespace

void AirplanePropeller::start() {
  currentIdleRPM = 0;
  // Set directly because SwapPropellers does nothing when the blur state is unchanged.
  for (auto& model : primaryPropeller)
    if (model) model->setActive(true);
  for (auto& model : blurredPropeller)
    if (model) model->setActive(false);
  SwapPropellers(0);
}

void AirplanePropeller::UpdatePropeller(const AirplaneEngine& engine) {
  const float rpm = engine.RPM();
  // The idle value moves by a fixed amount per call, then settles exactly on minRotationRPM or 0
  // once it is within 0.1 or past it.
  if (!engine.EngineOff())
    currentIdleRPM = currentIdleRPM < minRotationRPM - 0.1f ? currentIdleRPM + rotationSpeedChange : minRotationRPM;
  else
    currentIdleRPM = currentIdleRPM > 0.1f ? currentIdleRPM - rotationSpeedChange : 0;

  // The idle spin caps the step's angle, so a stopped engine winds its propeller down to rest.
  const float dt = eng::Time::fixedDeltaTime();
  // One RPM is 6 degrees per second. At 1000 RPM, idle 10 and a 0.02 s step, 120.2 degrees is
  // capped to 10.
  const float degrees = math::clamp((rpm * 360 / 60 + currentIdleRPM) * dt, 0.0f, currentIdleRPM);
  turn(primaryPropeller, rotationAxis, degrees);
  turn(blurredPropeller, rotationAxisBlurred, 0.1f * degrees);
  SwapPropellers(rpm);
}

void AirplanePropeller::SwapPropellers(float currentRPM) {
  const bool nowBlurry = currentRPM > minBlurRPM;
  // Models are touched only when the threshold is crossed, not on every step.
  if (nowBlurry == blurry) return;
  blurry = nowBlurry;
  show(primaryPropeller, !blurry);
  show(blurredPropeller, blurry);
}

}  // namespace Ventrix
