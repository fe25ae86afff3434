/*
 * The static calls play through the instance that woke last.
 */
#include "game/session/VXUISoundManager.h"

void VXUISoundManager::awake() { Instance = this; }

void VXUISoundManager::onDisable() {
  // An older manager being disabled must not clear a newer one's registration.
  if (Instance.get() == this) Instance = nullptr;
}

void VXUISoundManager::playSelectButtonAudio() {
  if (Instance && Instance->audioSelectButton) Instance->audioSelectButton->play();
}

void VXUISoundManager::playApplyCustomAudio() {
  if (Instance && Instance->audioApplyCustom) Instance->audioApplyCustom->play();
}
