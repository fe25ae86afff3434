#pragma once
// One mission of the menu's mission panel. The first card (position 0 among its siblings) is free
// flight, whose map follows the stored map choice.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "game/shell/VX_STATICS.h"

class MenuScrollsController;
class VXToggle;

class MissionCard : public eng::Behaviour {
 public:

  eng::Ref<MenuScrollsController> scrollsController;
  VX_STATICS::MISSION missionID = VX_STATICS::MISSION::NONE;
  eng::Ref<eng::GameObject> locked;
  eng::Ref<eng::GameObject> levelConnection;
  eng::Ref<eng::GameObject> level;
  eng::Ref<eng::GameObject> missionCompleted;
  eng::Ref<eng::Text> missionName;
  eng::Ref<eng::Text> locationAirfield;
  eng::Ref<eng::Button> button;              // optional
  eng::Ref<VXToggle> myToggle;               // optional
  eng::Ref<eng::EventTrigger> eventTrigger;  // optional
  std::string airfield;                      // SCENES member name of the mission's map
  bool missionUnlocked = true;
  int index = -1;  // position among its siblings, from start on

  // The first time the panel is shown: position, completion mark, lock state.
  void start() override;
  void OnMissionClicked();
  void UpdateMission();
  // The free-flight card only: its map and country follow the stored map.
  void UpdateMissionLocation();

  std::string typeName() const override { return "MissionCard"; }
};
