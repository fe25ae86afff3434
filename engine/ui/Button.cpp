/*
 * Sends pointer clicks and calls from code through the same check.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::press() {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  onClick.invoke();
}

void Button::onPointerClick(PointerEventData&) { press(); }

}  // namespace eng
