/*
 * Switches the component's own object off as soon as it awakes.
 */
#include "game/menu/HideOnCreate.h"

#include "engine/scene/GameObject.h"

void HideOnCreate::awake() { gameObject().setActive(false); }
