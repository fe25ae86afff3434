/*
 * Switches the three button objects from the aircraft's flags and sizes the row to match.
 */
#include "game/session/VXUIControlPanel.h"

void VXUIControlPanel::updateButtons(bool hasSmoke, bool hasGear, bool hasFlap) {
  if (eng::GameObject* o = objGear.get()) o->setActive(hasGear);
  if (eng::GameObject* o = objSmoke.get()) o->setActive(hasSmoke);
  if (eng::GameObject* o = objFlap.get()) o->setActive(hasFlap);
  // Gear and flaps without smoke count as 2, a width of 400.
  const int shown = (hasSmoke ? 1 : 0) + (hasGear ? 1 : 0) + (hasFlap ? 1 : 0);
  if (eng::RectTransform* rt = myRect.get())
    rt->setSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, kButtonWidth * static_cast<float>(shown));
}
