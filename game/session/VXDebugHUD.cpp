/*
 * Routes debug text through one static reference, which awake points at the newest instance.
 */
#include "game/session/VXDebugHUD.h"

void VXDebugHUD::awake() { instance = this; }

void VXDebugHUD::SetDebugText(const std::string& text) {
  if (VXDebugHUD* hud = instance.get(); hud && hud->debugText) hud->debugText->setText(text);
}
