/*
 * A press toggles the shared smoke flag and redraws label and icon from the new value; nothing is
 * called on the aircraft here.
 */
#include "game/session/VXUIPlaneSmoke.h"

#include "engine/core/Color.h"
#include "game/shell/VX_STATICS.h"

void VXUIPlaneSmoke::onSmokePressed() {
  VX_STATICS::SMOKE_ON = !VX_STATICS::SMOKE_ON;
  const bool on = VX_STATICS::SMOKE_ON;
  if (eng::Text* label = text.get()) label->setText(on ? "SMOKE ON" : "SMOKE OFF");
  if (eng::Image* icon = imgSmoke.get()) {
    eng::Color c = icon->color();
    c.a = on ? 1.0f : kDimmedAlpha;
    icon->setColor(c);
  }
}
