/*
 * Copies the camera's pitch to the slider and slider changes back to the camera.
 */
#include "game/menu/flow/VXCustomizationCameraPitch.h"

void VXCustomizationCameraPitch::initSlider() {
  if (slider && dragYaw) slider->setValue(dragYaw->pitch);
}

void VXCustomizationCameraPitch::onSliderChange() {
  if (slider && dragYaw) dragYaw->pitch = slider->value();
}
