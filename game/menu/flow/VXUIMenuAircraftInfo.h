#pragma once
// The panel beside the aircraft on display: name, wingspan and length in metres and inches, smoke,
// landing gear and flaps. The aircraft fills it when it becomes a display model.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/aircraft/VXUIMenuAircraftInfoInterface.h"

class VXUIMenuAircraftInfo : public VXUIMenuAircraftInfoInterface {
 public:
  // On screens wider than twice their height the panel moves to this x (canvas units).
  static constexpr float kWideScreenX = 470;

  // Scene data; each label optional.
  eng::Ref<eng::Text> textAircraftName;
  eng::Ref<eng::Text> textAircraftWingspan;
  eng::Ref<eng::Text> textAircraftLength;
  eng::Ref<eng::Text> textAircraftSmoke;
  eng::Ref<eng::Text> textAircraftGear;
  eng::Ref<eng::Text> textAircraftFlap;
  eng::Ref<eng::RectTransform> painelInfo;  // the component's own rectangle when not set

  void updateAircraftInfo(VXAeromodeloInterface& aeromodelo) override;

  // Metres to inches with two decimals and " in": 1.5 -> "59.06 in".
  static std::string MetrosParaPolegadas(float metres);

  std::string typeName() const override { return "VXUIMenuAircraftInfo"; }
};
