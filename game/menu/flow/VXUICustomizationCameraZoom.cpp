/*
 * Copies the main camera's field of view to the slider and back, so 0.75 means 45 degrees; without
 * a slider or camera nothing happens.
 */
#include "game/menu/flow/VXUICustomizationCameraZoom.h"

#include "engine/render/Camera.h"

void VXUICustomizationCameraZoom::initSlider() {
  eng::Camera* camera = eng::Camera::main();
  if (slider && camera) slider->setValue(camera->fieldOfView / 60.0f);
}

void VXUICustomizationCameraZoom::onSliderChange() {
  eng::Camera* camera = eng::Camera::main();
  if (slider && camera) camera->fieldOfView = slider->value() * 60.0f;
}
