#pragma once
// Switches between the package's cameras on the control record's camera toggle: one camera (with its
// audio listener) enabled at a time.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace Ventrix {

class AirplaneInput;

class AirplaneCameraManager : public eng::Behaviour {
 public:
  eng::Ref<AirplaneInput> input;
  std::vector<eng::Ref<eng::Camera>> cameras;

  int CameraIndex() const { return cameraIndex; }

  // The next camera, wrapping after the last; nothing without cameras.
  void SwitchCamera();
  void start() override;
  // Switches on every frame while the record's toggle is set.
  void update() override;

 private:
  void EnableCamera(int cameraIndex);
  void DisableAllCameras();

  int cameraIndex = 0;
};

}  // namespace Ventrix
