#pragma once
// The chase camera: behind and above the aircraft's centre of gravity, farther back the faster it
// flies (up to a distance set by the model's size), lifted clear of the ground near it, swung around
// the aircraft by the on-screen drag, and smoothed with a critically damped spring. Moves in physics
// steps. World units, seconds, degrees.

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/session/VXCamera.h"

class VXAeromodeloInterface;

class VXCameraFollow : public VXCamera {
 public:
  static constexpr float kFullSpeed = 30;          // world units per second: distanceBySpeed from here on
  static constexpr float kGroundCheckHeight = 10;  // the clearance is re-evaluated below this target height

  float distance = 13;         // behind the aircraft at rest
  float distanceBySpeed = 13;  // behind it at kFullSpeed and above; recomputed at every set-up
  float height = 3;            // above the aircraft at `distance`; scaled with the distance
  float smoothSpeed = 0.35f;   // smoothing time of the position (seconds)
  float minHeightFromGround = 11;
  eng::Vector3 smoothVel;
  float originalHeight = 3;  // `height` before the first frame
  eng::Ref<VXAeromodeloInterface> aeromodelo;
  float hLimitDeg = 45;  // orbit about the aircraft's up axis at full horizontal drag
  float vLimitDeg = 20;  // orbit about its right axis at full vertical drag

  // The chase distance at full speed for a model of that wingspan and length: 5 for wingspan ×
  // length up to 20, growing to 13 at 100 and above.
  static float distanceForSize(float wingspan, float lenght);
  // The chase distance at that speed, between `distance` at rest and distanceBySpeed at kFullSpeed.
  float distanceAtSpeed(float speed) const;

  void closeCameraCustom() override {}
  void initCameraCustom() override;
  void StartCustom() override;
  void UpdateCustom() override {}
  void FixedUpdateCustom() override;

 private:
  void keepClearOfGround();
};
