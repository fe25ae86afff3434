/*
 * Polls the held state of Escape, not the press, and does nothing without a Button.
 */
#include "game/shell/VXButtonCloseInvoke.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void VXButtonCloseInvoke::update() {
  if (!eng::Input::getKey(eng::KeyCode::Escape)) return;
  if (eng::Button* button = getComponent<eng::Button>()) button->onClick.invoke();
}
