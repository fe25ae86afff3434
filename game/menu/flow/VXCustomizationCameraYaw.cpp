/*
 * Copies yaw between camera and slider; without either, nothing happens.
 */
#include "game/menu/flow/VXCustomizationCameraYaw.h"

void VXCustomizationCameraYaw::initSlider() {
  if (slider && dragYaw) slider->setValue(dragYaw->yaw);
}

void VXCustomizationCameraYaw::onSliderChange() {
  if (slider && dragYaw) dragYaw->yaw = slider->value();
}
