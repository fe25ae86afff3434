/*
 * Clears two rendering flags once, in awake, and tolerates an unset camera.
 */
#include "game/session/ChangeCameraSettingsPCMobile.h"

void ChangeCameraSettingsPCMobile::awake() {
  if (!cam) return;
  cam->allowMSAA = false;
  cam->allowHDR = false;
}
