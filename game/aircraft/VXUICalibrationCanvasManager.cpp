/*
 * Looks for an aircraft each frame until one exists, binds the panel's sliders to it and then
 * stops looking.
 */
#include "game/aircraft/VXUICalibrationCanvasManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/aircraft/VXUISliderCalibration.h"

void VXUICalibrationCanvasManager::lateUpdate() {
  if (started) return;
  VXAeromodeloInterface* aircraft = eng::findObjectOfType<VXAeromodeloInterface>();
  if (!aircraft) return;
  started = true;
  // Inactive sliders are included, so one hidden at this moment is bound too.
  for (VXUISliderCalibration* slider : gameObject().getComponentsInChildren<VXUISliderCalibration>(true))
    slider->initCalibration(*aircraft);
}

void VXUICalibrationCanvasManager::onResetToDefault() {
  for (VXUISliderCalibration* slider : gameObject().getComponentsInChildren<VXUISliderCalibration>(true))
    slider->onResetToDefault();
}
