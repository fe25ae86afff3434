/*
 * Switches modes by reparenting the single main camera: it is unparented, the losing mode is
 * closed and deactivated, then configMainCamera activates the new mode and hangs the camera under
 * it. Which mode has the camera is read back from the camera's parent, not from a stored flag.
 * currentIndex and activeCamera follow the game modes alone; the intro and end-of-mission modes
 * leave them untouched.
 */
#include "game/session/VXCameraManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/shell/VXGameManagerInterface.h"
#include "game/shell/VXUIGameCanvasInterface.h"

// Only a direct parent counts: with the camera under a deeper child of the mode, nextCamera would
// miss its intro and end-of-mission cases.
bool VXCameraManager::ownsMainCamera(const VXCameraInterface* mode) {
  const eng::Camera* camera = eng::Camera::main();
  return mode && camera && mode->gameObject().activeInHierarchy() && camera->transform().parent() == &mode->transform();
}

void VXCameraManager::detachMainCamera() {
  if (eng::Camera* camera = eng::Camera::main()) camera->transform().setParent(nullptr, true);
}

void VXCameraManager::configMainCamera(VXCameraInterface* mode) {
  eng::Camera* camera = eng::Camera::main();
  if (!mode || !camera) {
    eng::log::warning(std::string("[VXCameraManager] no ") + (mode ? "main camera" : "camera mode") + " to configure");
    return;
  }
  mode->gameObject().setActive(true);
  // Runs before the local pose is reset below, so a position or rotation given to the camera
  // itself here does not last.
  mode->initCamera(*camera);
  eng::Transform& carrier = camera->transform();
  carrier.setParent(&mode->transform(), true);
  carrier.setLocalPosition(eng::Vector3::zero());
  carrier.setLocalRotation(eng::Quaternion::identity());
}

void VXCameraManager::SetActiveCamera(int index) {
  if (index < 0 || index >= static_cast<int>(lstCamera.size())) {
    eng::log::error("[VXCameraManager] no game camera " + std::to_string(index) + " of " +
                    std::to_string(lstCamera.size()));
    return;
  }
  currentIndex = index;
  // Must precede the loop: a camera still parented to a mode object would go inactive with it.
  detachMainCamera();
  for (std::size_t i = 0; i < lstCamera.size(); ++i) {
    VXCameraInterface* mode = lstCamera[i].get();
    if (!mode) continue;
    // The chosen mode is closed too if it was active, so reloadPresentCamera restarts it in full.
    if (mode->gameObject().activeInHierarchy()) mode->closeCamera();
    mode->gameObject().setActive(static_cast<int>(i) == index);
  }
  activeCamera = lstCamera[static_cast<std::size_t>(currentIndex)];
  configMainCamera(activeCamera.get());
  if (auto* canvas = eng::findObjectOfType<VXUIGameCanvasInterface>())
    if (VXCameraInterface* mode = activeCamera.get()) canvas->updateCameraName(mode->gameObject().name());
}

void VXCameraManager::nextCamera() {
  if (ownsMainCamera(finishCamera.get())) return;
  if (ownsMainCamera(overviewCamera.get())) {
    if (auto* session = eng::findObjectOfType<VXGameManagerInterface>()) {
      session->startAirplane();
      return;
    }
  }
  // With three modes, index 2 gives 3, which wraps to 0. An empty list also asks for 0, which
  // SetActiveCamera refuses.
  const int next = currentIndex + 1;
  SetActiveCamera(next >= static_cast<int>(lstCamera.size()) ? 0 : next);
}

void VXCameraManager::reloadPresentCamera() { SetActiveCamera(currentIndex); }

void VXCameraManager::beginCameraGame() {
  detachMainCamera();
  if (VXCameraInterface* intro = overviewCamera.get()) {
    intro->gameObject().setActive(false);
    intro->closeCamera();
  }
  SetActiveCamera(0);
}

void VXCameraManager::beginFinishGameCamera() {
  detachMainCamera();
  if (VXCameraInterface* game = activeCamera.get()) {
    game->closeCamera();
    game->gameObject().setActive(false);
  }
  VXCameraInterface* finish = finishCamera.get();
  if (!finish) {
    eng::log::error("[VXCameraManager] no end-of-mission camera");
    return;
  }
  finish->gameObject().setActive(true);
  configMainCamera(finish);
}
