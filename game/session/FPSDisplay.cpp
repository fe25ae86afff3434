/*
 * Shows the counter's FPS in a label, setting the text only when the number differs from what is
 * shown.
 */
#include "game/session/FPSDisplay.h"

#include "engine/scene/GameObject.h"

#include <string>

void FPSDisplay::start() {
  // An unset counter is looked up on the same object.
  if (!fpsCounter) fpsCounter = getComponent<FPSCounter>();
}

void FPSDisplay::update() {
  if (!fpsLabel || !fpsCounter) return;
  std::string text = std::to_string(fpsCounter->FPS);
  if (fpsLabel->text() != text) fpsLabel->setText(std::move(text));
}
