#pragma once
// The end-of-mission camera: the aircraft is frozen (kinematic), the camera glides from where the
// main camera was to a point ahead of, above and to the right of it over `duration`, then circles it
// slowly, always looking at it. The end screens stop game time, so this mode runs on real (unscaled)
// time. It runs once per scene: a second set-up does not restart the glide.

#include "engine/core/Vector3.h"
#include "game/session/VXCamera.h"

class VXCameraFinishMission : public VXCamera {
 public:
  static constexpr float kFieldOfView = 35;               // degrees
  static constexpr float kOrbitDegreesPerSecond = 1.2f;   // about world up, real time
  static constexpr float kTiltDegreesPerSecond = -0.35f;  // about the camera's own right axis
  static constexpr float kLowestEnd = 1;                  // an end point lower than this world height ...
  static constexpr float kLiftedEnd = 5;                  // ... is lifted to this one

  eng::Vector3 finalPosition;  // end of the glide (world)
  float elapsed = 0;           // real seconds of glide so far
  float duration = 3;          // real seconds of the whole glide (scene data)
  eng::Vector3 startPos;       // the main camera's world position at the set-up
  bool moving = true;          // gliding; false: circling

  // The glide's end for an aircraft whose centre of gravity is `target`.
  static eng::Vector3 endPointFor(const eng::Transform& target);

  void closeCameraCustom() override {}
  void initCameraCustom() override;
  void StartCustom() override {}
  void UpdateCustom() override;
  void FixedUpdateCustom() override {}

 private:
  void glide(float dt);
  void circle(float dt);
};
