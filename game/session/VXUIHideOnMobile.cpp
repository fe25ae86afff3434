/*
 * Each enabling repeats the device check, so the object hides again.
 */
#include "game/session/VXUIHideOnMobile.h"

#include "engine/scene/GameObject.h"
#include "game/shell/VX_STATICS.h"

void VXUIHideOnMobile::onEnable() {
  if (VX_STATICS::getDevice() == VX_STATICS::DEVICE::MOBILE) gameObject().setActive(false);
}
