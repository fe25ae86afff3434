#pragma once
// A collectible mission target (balloon, gate or arc). Before its first frame it puts itself on the
// HUD minimap. Collected (killMe, once), it shows its destroy effect in the world for
// kEffectSeconds, releases its listed objects into the world, adds 1 to
// VX_STATICS::MISSION_CHECKPOINT_AMOUNT, leaves the minimap and destroys its own object.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/shell/VXMissionTriggerInterface.h"
#include "game/shell/VXUIMissionMinimapInterface.h"
#include "game/shell/VX_STATICS.h"

class VXMissionTrigger : public VXMissionTriggerInterface {
 public:
  static constexpr float kEffectSeconds = 5;  // game time the detached effect lives

  VX_STATICS::MISSION_TRIGGER trigger = VX_STATICS::MISSION_TRIGGER::NONE;  // layout data only
  eng::Ref<eng::GameObject> destroyEffect;
  std::vector<eng::Ref<eng::GameObject>> lstUnparentWhenDestroyed;
  bool isKilled = false;
  eng::Ref<VXUIMissionMinimapInterface> minimap;

  void start() override;
  void killMe() override;

  std::string typeName() const override { return "VXMissionTrigger"; }
};
