/*
 * Keeps the menu's label in step with JOYSTICK_MODE_SELECTED, which start loads from the store;
 * the label is rewritten when the panel is closed through its handler.
 */
#include "game/session/VXUIMenuModeButton.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/session/VXUIControllerConfig.h"
#include "game/shell/VX_STATICS.h"

void VXUIMenuModeButton::start() {
  // First-run setup goes before the stored mode is read, and the mode before the label that is
  // built from it.
  VX_STATICS::checkGameVirgin();
  VX_STATICS::JOYSTICK_MODE_SELECTED = VX_STATICS::storedJoystickMode();
  updateGraphics();
}

void VXUIMenuModeButton::updateGraphics() {
  // Repeated calls are harmless, as only the panel's first initialisation acts.
  if (VXUIControllerConfig* panel = painelModes.get()) panel->initControllerConfig();
  if (eng::Text* label = labelMode.get())
    label->setText("MODE " + std::to_string(static_cast<int>(VX_STATICS::JOYSTICK_MODE_SELECTED)));
}

void VXUIMenuModeButton::onButtonModeClick() {
  if (VXUIControllerConfig* panel = painelModes.get()) panel->gameObject().setActive(true);
}

void VXUIMenuModeButton::onClosePainelModeButtonClick() {
  if (VXUIControllerConfig* panel = painelModes.get()) panel->gameObject().setActive(false);
  updateGraphics();
}
