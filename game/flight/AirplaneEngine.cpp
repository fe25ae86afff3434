/*
 * Derives everything the engine shows and delivers from one power value per physics step: sound,
 * RPM, propeller, fuel use and thrust. CalculateForce() runs that chain, while update() only
 * samples how fast the power changes, for the pitch of the full-throttle sound. The engineOff flag
 * links the steps: the cut-off switch inverts it and an empty tank sets it. Switching on with an
 * empty tank therefore lasts a single step.
 */
#include "game/flight/AirplaneEngine.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/flight/AirplaneFuelTank.h"
#include "game/flight/AirplanePropeller.h"
#include "game/shell/VX_STATICS.h"

namespace Ventrix {

namespace math = eng::math;

namespace {

void startLooping(eng::AudioSource& sound) {
  sound.setLoop(true);
  if (sound.isActiveAndEnabled() && !sound.isPlaying()) sound.play();
}

}  // namespace

// The default curve is a straight line, so power equals throttle until another curve is assigned.
AirplaneEngine::AirplaneEngine() : powerCurve(eng::AnimationCurve::linear(0, 0, 1, 1)) {}
AirplaneEngine::~AirplaneEngine() = default;

void AirplaneEngine::start() {
  if (idleSound) {
    startLooping(*idleSound);
    if (idleSound->volume() > maxVolumeEngine) {
      finalIdleVolume = maxVolumeEngine;
      idleSound->setVolume(maxVolumeEngine);
    }
  }
  if (fullThrottleSound) {
    fullThrottleSound->setVolume(0);
    startLooping(*fullThrottleSound);
  }
  if (fuelTank) fuelTank->InitFuel();
}

void AirplaneEngine::update() {
  timer += eng::Time::deltaTime();
  if (timer > 0.2f) {
    timer = 0;
    // A rise from 0.50 to 0.53 within one window gives 0.03, which adds 0.15 to the pitch target
    // in UpdateAudio().
    difThrottle = presentThrottle - previousThrottle;
    previousThrottle = presentThrottle;
  }
}

eng::Vector3 AirplaneEngine::CalculateForce(float throttle) {
  const float dt = eng::Time::fixedDeltaTime();
  const float x = math::clamp01(throttle);
  float power = 0;
  if (engineOff) {
    // From 0.6 at the default 0.3 per second, the value reaches 0 after two seconds.
    lastThrottleValue = math::clamp01(lastThrottleValue - dt * shutoffSpeed);
    power = powerCurve.evaluate(lastThrottleValue);
  } else {
    power = powerCurve.evaluate(x);
    lastThrottleValue = power;
  }
  UpdateAudio(power);
  // Set before the propeller is given this engine, so that RPM() already returns this step's
  // value.
  currentRPM = power * maxRPM;
  if (propeller) propeller->UpdatePropeller(*this);
  // A tank that runs dry here still gets this step's thrust; the run-down starts with the next
  // step.
  HandleFuel(power);

  const float thrust = power * maxForce;
  // Thrust over maxForce is the power itself; an engine without thrust still reports its power.
  forceNormalizedMulti = power;
  lastForce = transform().forward() * thrust;
  return lastForce;
}

void AirplaneEngine::CheckCutoffSwitch(bool cutoff) {
  if (cutoff) engineOff = !engineOff;
}

// Maps -1 to 0, 0 to 0.5 and 1 to 1, without clamping.
void AirplaneEngine::setRawInput(float rawInput) { rawThrottle = (rawInput + 1) * 0.5f; }

void AirplaneEngine::setAudioDopplerLevel(float doppler) {
  if (idleSound) idleSound->setDopplerLevel(doppler);
  if (fullThrottleSound) fullThrottleSound->setDopplerLevel(doppler);
}

void AirplaneEngine::UpdateAudio(float throttle) {
  presentThrottle = throttle;
  const float suppression = VX_STATICS::SUPRESS_AIRCRAFT_AUDIO ? 0.1f : 1.0f;
  if (fullThrottleSound) {
    const float dt = eng::Time::fixedDeltaTime();
    finalFullVolume = math::clamp01(throttle) * maxVolumeEngine * suppression;
    // The pitch leads while the power changes: up to ±0.2 over the 0.2 s window's change.
    const float target = 0.9f + 0.2f * throttle + math::clamp(5 * difThrottle, -0.2f, 0.2f);
    const float current = fullThrottleSound->pitch();
    // Closes only a dt-sized share of the gap, 2% in a 0.02 s step, so the pitch glides rather
    // than jumps.
    finalFullPitch = current + (target - current) * math::clamp01(dt);
    fullThrottleSound->setVolume(finalFullVolume);
    fullThrottleSound->setPitch(finalFullPitch);
    // The idle sound fills what the full-throttle sound leaves: at power 0.3, unsuppressed, they
    // play at 0.7 and 0.3. Above 0.4 the idle sound is silent.
    if (idleSound)
      idleSound->setVolume(throttle <= 0.4f ? suppression * math::clamp01(1 - fullThrottleSound->volume()) : 0.0f);
  } else if (idleSound) {
    // The comparisons make the fade end exactly at 0 or at the maximum instead of stepping past
    // it.
    if (engineOff)
      finalIdleVolume = finalIdleVolume > volumeShutoffFadeSpeed ? finalIdleVolume - volumeShutoffFadeSpeed : 0;
    else
      finalIdleVolume = finalIdleVolume < maxVolumeEngine - volumeShutoffFadeSpeed
                            ? finalIdleVolume + volumeShutoffFadeSpeed
                            : maxVolumeEngine;
    idleSound->setVolume(finalIdleVolume);
  }
}

void AirplaneEngine::HandleFuel(float finalThrottle) {
  if (!fuelTank) return;
  fuelTank->UpdateFuel(finalThrottle);
  if (fuelTank->CurrentFuel() <= 0) engineOff = true;
}

}  // namespace Ventrix
