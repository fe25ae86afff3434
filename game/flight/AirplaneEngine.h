#pragma once
// A thrust source of the aircraft. Each physics step the controller passes it the engines' throttle;
// it turns that into a power value (0..1) through its power curve, or lets the power run down while
// the engine is off, drives its two looping sounds, spins its propeller, burns fuel and returns the
// thrust along its own object's nose. Forces in newtons, RPM in revolutions per minute.

#include "engine/audio/AudioSource.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Ventrix {

class AirplaneFuelTank;
class AirplanePropeller;

class AirplaneEngine : public eng::Behaviour {
 public:
  AirplaneEngine();
  ~AirplaneEngine() override;

  float maxForce = 200;  // thrust at power 1
  float maxRPM = 2550;   // at power 1
  // Fall of the power per second while the engine is off.
  float shutoffSpeed = 0.3f;
  // Power over throttle, both 0..1.
  eng::AnimationCurve powerCurve;
  eng::Ref<AirplanePropeller> propeller;
  eng::Ref<eng::AudioSource> idleSound;
  eng::Ref<eng::AudioSource> fullThrottleSound;
  float maxPitchShift = 1.2f;
  // Idle-volume change per physics step when there is no full-throttle sound.
  float volumeShutoffFadeSpeed = 0.02f;
  eng::Ref<AirplaneFuelTank> fuelTank;
  // The power of the last step, 0..1 (thrust / maxForce).
  float forceNormalizedMulti = 0;

  float RPM() const { return currentRPM; }
  bool EngineOff() const { return engineOff; }
  // World space, newtons.
  const eng::Vector3& LastForce() const { return lastForce; }

  // The step's thrust in world space for a throttle of 0..1 (clamped).
  eng::Vector3 CalculateForce(float throttle);
  // Inverts the on/off state when `cutoff` is set.
  void CheckCutoffSwitch(bool cutoff);
  // The stick throttle, -1 (down) .. 1, kept as 0..1 for the exhaust effects.
  void setRawInput(float rawInput);
  float getRawThrottle() const { return rawThrottle; }
  // Both sounds, those that exist.
  void setAudioDopplerLevel(float doppler);

  void start() override;
  void update() override;

 private:
  void UpdateAudio(float throttle);
  void HandleFuel(float finalThrottle);

  float maxVolumeEngine = 1;
  float finalIdleVolume = 0;
  float finalFullVolume = 0;
  float finalFullPitch = 0;
  float currentRPM = 0;
  bool engineOff = false;
  // The power while running; the decaying power input while off.
  float lastThrottleValue = 0;
  eng::Vector3 lastForce;
  // Power change over the last 0.2 s window of rendered frames.
  float previousThrottle = 0;
  float presentThrottle = 0;
  float difThrottle = 0;
  float timer = 0;
  float rawThrottle = 0;
};

}  // namespace Ventrix
