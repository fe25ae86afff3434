/*
 * Steps VX_STATICS::FLAP on each press, wrapping to 0 past FLAP_MAX, then brings the label, icon
 * and aircraft into line; with FLAP_MAX 2, presses from 0 show "FLAP 1", "FLAP FULL" and "FLAP
 * OFF".
 */
#include "game/session/VXUIPlaneFlap.h"

#include "engine/core/Color.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VX_STATICS.h"

std::string VXUIPlaneFlap::labelFor(int flap, int flapMax) {
  // Tested first, so 0 reads as off even when flapMax is 0 too.
  if (flap == 0) return "FLAP OFF";
  if (flap == flapMax) return "FLAP FULL";
  return "FLAP " + std::to_string(flap);
}

void VXUIPlaneFlap::onFlaPressed() {
  const int next = VX_STATICS::FLAP + 1;
  VX_STATICS::FLAP = next > VX_STATICS::FLAP_MAX ? 0 : next;
  if (eng::Text* label = text.get()) label->setText(labelFor(VX_STATICS::FLAP, VX_STATICS::FLAP_MAX));
  if (eng::Image* icon = myIcon.get()) {
    eng::Color c = icon->color();
    c.a = VX_STATICS::FLAP != 0 ? 1.0f : kDimmedAlpha;
    icon->setColor(c);
  }
  // setFlap is given no value, so the static is updated before this call.
  if (VXAeromodeloInterface* aircraft = eng::findObjectOfType<VXAeromodeloInterface>()) aircraft->setFlap();
}
