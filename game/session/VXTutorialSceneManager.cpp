/*
 * Requests the opening scene in start and once more from update after a delay. The repeat reads
 * IS_TUTORIAL instead of running the first-run and device checks again, so it follows the flag set
 * by the first request. Disabling the component afterwards stops further repeats.
 */
#include "game/session/VXTutorialSceneManager.h"

#include "engine/scene/GameObject.h"

#include "engine/core/Time.h"
#include "game/shell/VX_STATICS.h"

void VXTutorialSceneManager::start() {
  // The tutorial flag goes up after the request: the request itself only publishes a message.
  if (VX_STATICS::checkGameVirgin() && VX_STATICS::getDevice() == VX_STATICS::DEVICE::MOBILE) {
    VX_STATICS::changeScene(VX_STATICS::SCENES::SCENE_MAP_1);
    VX_STATICS::IS_TUTORIAL = true;
  } else {
    VX_STATICS::changeScene(VX_STATICS::SCENES::MENU_SCENE);
  }
}

void VXTutorialSceneManager::update() {
  timer += eng::Time::deltaTime();
  if (timer <= kRepeatSeconds) return;
  requestScene();
  setEnabled(false);
}

void VXTutorialSceneManager::requestScene() {
  VX_STATICS::changeScene(VX_STATICS::IS_TUTORIAL ? VX_STATICS::SCENES::SCENE_MAP_1 : VX_STATICS::SCENES::MENU_SCENE);
}
