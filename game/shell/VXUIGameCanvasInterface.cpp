/*
 * Runs the subclass's updateCustom each frame and passes button and label changes on, skipping a
 * reference that is not set.
 */
#include "game/shell/VXUIGameCanvasInterface.h"

void VXUIGameCanvasInterface::update() { updateCustom(); }

void VXUIGameCanvasInterface::enableRetryButton() {
  if (eng::CanvasGroup* group = retryButton.get()) group->gameObject().setActive(true);
}

void VXUIGameCanvasInterface::updateCameraName(const std::string& name) {
  if (eng::Text* label = cameraLabel.get()) label->setText(name);
}
