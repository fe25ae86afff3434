/*
 * One press flips the shared flag first; the label, the icon and the aircraft are then all set
 * from that single new value, and whichever of them is missing is skipped.
 */
#include "game/session/VXUIPlaneGear.h"

#include "engine/core/Color.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VX_STATICS.h"

void VXUIPlaneGear::onGearPressed() {
  VX_STATICS::GEAR_DOWN = !VX_STATICS::GEAR_DOWN;
  const bool down = VX_STATICS::GEAR_DOWN;
  if (eng::Text* label = text.get()) label->setText(down ? "GEAR DOWN" : "GEAR UP");
  if (eng::Image* icon = myIcon.get()) {
    eng::Color c = icon->color();
    c.a = down ? 1.0f : kDimmedAlpha;
    icon->setColor(c);
  }
  if (VXAeromodeloInterface* aircraft = eng::findObjectOfType<VXAeromodeloInterface>()) aircraft->setAllGears(!down);
}
