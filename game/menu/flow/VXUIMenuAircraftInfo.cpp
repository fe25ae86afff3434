/*
 * Turns the aircraft's fields into label texts, after placing the panel for the screen's shape.
 * Missing labels are skipped one by one, so a scene may show only some of the lines.
 */
#include "game/menu/flow/VXUIMenuAircraftInfo.h"

#include "engine/core/TextFormat.h"
#include "engine/render/Screen.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VX_STATICS.h"

namespace {

void setText(const eng::Ref<eng::Text>& label, const std::string& text) {
  if (eng::Text* t = label.get()) t->setText(text);
}

// For "Length: " and 1.5 the result is "Length: 1.50 m - 59.06 in".
std::string measure(const char* name, float metres) {
  return std::string(name) + eng::text::formatF(metres, 2) + " m - " +
         VXUIMenuAircraftInfo::MetrosParaPolegadas(metres);
}

}  // namespace

void VXUIMenuAircraftInfo::updateAircraftInfo(VXAeromodeloInterface& aeromodelo) {
  // The cast gives null for a transform that is not a rectangle; the move is then skipped and the
  // labels are still filled.
  if (!painelInfo) painelInfo = dynamic_cast<eng::RectTransform*>(&transform());
  const int width = eng::Screen::width();
  if (eng::RectTransform* panel = painelInfo.get();
      panel && width > 0 && static_cast<float>(eng::Screen::height()) / static_cast<float>(width) < 0.5f) {
    const eng::Vector3 p = panel->anchoredPosition3D();
    // An absolute x, so filling the panel again for another aircraft does not shift it further.
    panel->setAnchoredPosition3D({kWideScreenX, p.y, p.z});
  }
  setText(textAircraftName, aeromodelo.aircraftName);
  // The aircraft's sizes are in world units; dividing by the units per metre gives metres.
  const float metre = VX_STATICS::WORLD_METER;
  setText(textAircraftWingspan, measure("Wingspan: ", aeromodelo.Wingspan / metre));
  setText(textAircraftLength, measure("Length: ", aeromodelo.Lenght / metre));
  setText(textAircraftSmoke, "Smoke Available");
  // Gear counts as retractable as soon as the aircraft has one gear animation.
  setText(textAircraftGear, aeromodelo.lstGearAnimation.empty() ? "Landing Gear: Fixed" : "Landing Gear: Retractable");
  setText(textAircraftFlap, aeromodelo.flaps <= 0 ? "Flaps: None" : "Flaps: " + std::to_string(aeromodelo.flaps));
}

std::string VXUIMenuAircraftInfo::MetrosParaPolegadas(float metres) {
  return eng::text::formatF(static_cast<double>(metres) * 39.3701, 2) + " in";
}
