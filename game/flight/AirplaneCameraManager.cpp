/*
 * Steps through a list of cameras. Start and each switch turn the whole list off before turning
 * one entry on, so two entries are not left enabled together.
 */
#include "game/flight/AirplaneCameraManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/GameObject.h"
#include "game/flight/AirplaneInput.h"

namespace Ventrix {

namespace {

void setCameraEnabled(eng::Camera& camera, bool enabled) {
  camera.setEnabled(enabled);
  if (auto* listener = camera.getComponent<eng::AudioListener>()) listener->setEnabled(enabled);
}

}  // namespace

void AirplaneCameraManager::start() {
  DisableAllCameras();
  EnableCamera(0);
}

void AirplaneCameraManager::update() {
  if (input && input->CameraSwitch()) SwitchCamera();
}

void AirplaneCameraManager::SwitchCamera() {
  if (cameras.empty()) return;
  DisableAllCameras();
  ++cameraIndex;
  // With three cameras the index runs 0, 1, 2 and back to 0. An empty slot keeps its turn, and no
  // camera is on while it is current.
  if (cameraIndex >= static_cast<int>(cameras.size())) cameraIndex = 0;
  EnableCamera(cameraIndex);
}

void AirplaneCameraManager::EnableCamera(int index) {
  if (index < 0 || index >= static_cast<int>(cameras.size())) return;
  if (auto& camera = cameras[static_cast<std::size_t>(index)]) setCameraEnabled(*camera, true);
}

void AirplaneCameraManager::DisableAllCameras() {
  for (auto& camera : cameras)
    if (camera) setCameraEnabled(*camera, false);
}

}  // namespace Ventrix
