/*
 * Prepares a camera and forwards start, update and fixed update to the Custom hooks, the last two
 * only while ready() holds. The sound and panel helpers skip a null target.
 */
#include "game/session/VXCamera.h"

#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VXUIGameCanvasInterface.h"

void VXCamera::initCamera(eng::Camera& camera) {
  myCamera = &camera;
  camera.fieldOfView = kDefaultFieldOfView;
  // Taken before the local position is zeroed, which would lose where the camera stood.
  handoverPosition = camera.transform().position();
  camera.transform().setLocalPosition(eng::Vector3::zero());
  // Runs last, so the hook can override the defaults set above.
  initCameraCustom();
}

void VXCamera::start() { StartCustom(); }

void VXCamera::update() {
  if (ready()) UpdateCustom();
}

void VXCamera::fixedUpdate() {
  if (ready()) FixedUpdateCustom();
}

VXAeromodeloInterface* VXCamera::anyAircraft() { return eng::findObjectOfType<VXAeromodeloInterface>(); }

VXUIGameCanvasInterface* VXCamera::gameCanvas() { return eng::findObjectOfType<VXUIGameCanvasInterface>(); }

void VXCamera::setDoppler(VXAeromodeloInterface* aircraft, float level) {
  if (aircraft) aircraft->setAirplaneSoundsDooplerLevel(level);
}

void VXCamera::setObjectActive(const eng::Ref<eng::GameObject>& panel, bool active) {
  if (eng::GameObject* object = panel.get()) object->setActive(active);
}
