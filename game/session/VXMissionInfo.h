#pragma once
// The descriptor on a mission layout's root: what the menu shows of the mission and its category,
// which decides the HUD panel. Placing a layout resets VX_STATICS::MISSION_CHECKPOINT_AMOUNT before
// the layout's first frame.

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Sprite.h"
#include "game/shell/VX_STATICS.h"

class VXMissionInfo : public eng::Behaviour {
 public:
  using MISSION_CATEGORY_TYPE = VX_STATICS::MISSION_CATEGORY_TYPE;

  MISSION missionPrefab = MISSION::NONE;
  std::string missionName;
  std::string description;
  int menuIndex = 0;
  MISSION_CATEGORY_TYPE category = MISSION_CATEGORY_TYPE::NONE;
  SCENES scenary = SCENES::NONE;
  std::shared_ptr<const eng::Sprite> icon;

  void awake() override;

  // The MISSION member name of the layout placed in the scene (inactive ones too: a crash switches
  // the layout off); without one, the stored "MISSION_SELECTED" (default 1) by name, or as a number
  // when it names no mission. The end screens' log lines name the mission by it.
  static std::string presentMissionName();

  std::string typeName() const override { return "VXMissionInfo"; }
};
