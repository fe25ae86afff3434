#pragma once
// The control record of the flight model: what the physics step and the parts it drives read every
// fixed step. Commands are normalised: pitch, roll and yaw -1..1, throttle and the engines' throttle
// 0..1, brake 0..1, flaps in whole notches. A plain record produces no input by itself; input modules
// derive from it and write it.

#include "engine/input/KeyCode.h"
#include "engine/scene/Behaviour.h"

namespace Ventrix {

class AirplaneInput : public eng::Behaviour {
 public:
  float throttle = 0;  // throttle command after the curve, 0..1
  int maxFlaps = 3;
  // Step of the key-driven axis ramp per call.
  float inputSensitivity = 0.1f;
  // Spool-rate factor; every spool update first sets it to 0.25.
  float throttleStepSize = 0.6f;
  // Engine throttle at start, applied when above 0.01.
  float startingThrottle = 0;
  // The sticks after mode mapping and keyboard, before the curves, -1..1 (throttle -1 is stick down).
  float throttleRaw = 0;
  float pitchRaw = 0;
  float rollRaw = 0;
  float yawRaw = 0;

  float Pitch() const { return pitch; }
  float Roll() const { return roll; }
  float Yaw() const { return yaw; }
  float Throttle() const { return throttle; }
  float Brake() const { return brake; }
  // The throttle the engines receive, 0..1.
  float StickyThrottle() const { return stickyThrottle; }
  bool CameraSwitch() const { return cameraSwitch; }
  bool EngineCutoff() const { return engineCutoff; }
  bool LightToggle() const { return lightToggle; }
  bool LandingGear() const { return landingGearToggle; }
  // Whole notches as a float.
  float Flaps() const { return static_cast<float>(flaps); }
  // flaps / maxFlaps clamped to 0..1; 0 without notches.
  float FlapsNormalized() const;

  void start() override;

 protected:
  // Eases the engines' throttle toward the command: it rises by at most 0.25 × the smoothed command
  // per second and falls at once with it. Time step: the calling frame's.
  void ApplyStickyThrottle();
  // Brake on whenever the throttle stick is in its lower half.
  void ApplyAutoBrake();
  // One call per frame ramps toward ±1 while a key is held and decays to 0 otherwise.
  float ApplyAxisInput(float axisValue, eng::KeyCode positiveKey, eng::KeyCode negativeKey) const;
  float ApplyAxisInputAI(float axisValue, bool positiveKey, bool negativeKey) const;

  float pitch = 0;
  float roll = 0;
  float yaw = 0;
  int flaps = 0;
  float brake = 0;
  float stickyThrottle = 0;
  bool cameraSwitch = false;
  bool engineCutoff = false;  // inverts the engines' on/off state
  bool lightToggle = false;
  bool landingGearToggle = false;  // asks for the gear to be up

 private:
  // The smoothed command, the ceiling of stickyThrottle.
  float throttleFixed = 0;
};

}  // namespace Ventrix
