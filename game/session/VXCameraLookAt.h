#pragma once
// The observer camera: at the pilot figure's eye, looking at the aircraft and zooming in with the
// distance, from 35 degrees at the eye to 10 degrees from 600 world units on.

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/session/VXCamera.h"

class VXAeromodeloInterface;

class VXCameraLookAt : public VXCamera {
 public:
  static constexpr float kNearFieldOfView = 35;  // degrees, at the eye
  static constexpr float kFarFieldOfView = 10;   // degrees, from kZoomDistance on
  static constexpr float kZoomDistance = 600;    // world units

  eng::Ref<eng::Transform> eyePosition;
  eng::Ref<VXAeromodeloInterface> aeromodelo;

  // The field of view for the aircraft `distance` world units away.
  static float fieldOfViewAt(float distance);

  void closeCameraCustom() override {}
  void initCameraCustom() override;
  void StartCustom() override {}
  void UpdateCustom() override;
  void FixedUpdateCustom() override {}
};
