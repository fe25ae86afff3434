#pragma once
// The fly-by intro: 8 s of game time at each airfield point in index order, then the next point,
// round and round until the camera manager takes the camera away. Each stay uses the next of four
// movement patterns (orbit, approach, orbit back, retreat) from where the last one ended, always
// looking at the point, with a fade in shortly before each switch and a fade out at it. The aircraft's
// sounds are off meanwhile.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/session/VXCamera.h"
#include "game/session/VXCameraOverviewTarget.h"

class VXAeromodeloInterface;

class VXCameraOverview : public VXCamera {
 public:
  static constexpr float kFadeInSeconds = 7;  // on a point, before the fade in
  static constexpr float kStaySeconds = 8;    // on a point
  static constexpr int kMovements = 4;
  // Where the camera starts, from the first point (world units).
  static constexpr eng::Vector3 kStartOffset{-110, 50, 80};

  int indexTarget = 0;  // into lstTargets
  std::vector<eng::Ref<VXCameraOverviewTarget>> lstTargets;
  float timerCamera = 0;  // seconds of game time on the present point
  float speed = 20;       // degrees per second when orbiting, world units per second when moving
  int movement = 0;       // 0 orbit, 1 approach, 2 orbit back, 3 retreat
  bool instantiateFadeIn = true;

  // Turns the aircraft's sounds back on.
  void closeCameraCustom() override;
  void initCameraCustom() override;
  void StartCustom() override {}
  void UpdateCustom() override;
  void FixedUpdateCustom() override {}

 private:
  void move(const eng::Vector3& point, float dt);
  void nextPoint();
  eng::Transform* pointAt(int index) const;

  eng::Ref<VXAeromodeloInterface> aircraft_;  // whose sounds the intro silenced
};
