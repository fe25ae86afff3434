/*
 * Presses the isolation button first, then lets the screen take the brush from that button's
 * target, and plays the sound last; a missing participant skips only its own step.
 */
#include "game/menu/flow/VXUICustomizationDecalButton.h"

#include "engine/scene/Engine.h"
#include "game/menu/flow/VXUICustomizationCanvasManager.h"
#include "game/shell/VXUISoundManagerInterface.h"

void VXUICustomizationDecalButton::onSelectToggle() {
  if (sdk::painting::IsolateButton* isolate = demoButton.get()) isolate->press();
  if (auto* screen = eng::findObjectOfType<VXUICustomizationCanvasManager>()) screen->onDecalImageSelected(*this);
  if (auto* sounds = eng::findObjectOfType<VXUISoundManagerInterface>()) sounds->playSelectButton();
}
