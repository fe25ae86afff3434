/*
 * Leaves the object visible: it schedules an empty check and disables itself in its first
 * lateUpdate().
 */
#include "game/menu/HideOnDesktop.h"

#include "engine/core/Time.h"

void HideOnDesktop::start() {
  invoke("UpdateVisibility", eng::Time::unscaledDeltaTime(), [this] { UpdateVisibility(); });
}

void HideOnDesktop::UpdateVisibility() {}

void HideOnDesktop::lateUpdate() { setEnabled(false); }
