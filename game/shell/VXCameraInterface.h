#pragma once
// A camera mode the camera manager drives: it takes an engine camera to steer and lets go of it again.
// Implemented by the camera base and every camera mode.

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

class VXCameraInterface : public eng::Behaviour {
 public:
  // `camera` is the scene camera this mode steers until closeCamera.
  virtual void initCamera(eng::Camera& camera) = 0;
  virtual void closeCameraCustom() = 0;

  void closeCamera() { closeCameraCustom(); }
};
