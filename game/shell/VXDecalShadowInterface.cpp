/*
 * Switches component and object on before handing over to the subclass's initOnMenuCustom.
 */
#include "game/shell/VXDecalShadowInterface.h"

#include "engine/scene/GameObject.h"

void VXDecalShadowInterface::initOnMenu() {
  setEnabled(true);
  gameObject().setActive(true);
  initOnMenuCustom();
}
