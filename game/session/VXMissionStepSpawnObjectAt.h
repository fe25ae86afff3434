#pragma once
// Places a copy of a template at a marker, the step's first child transform, which is detached into
// the world so that it stays behind. Dropped items in the copy remember their local positions. The
// copy takes the marker's world position and rotation, unit scale and its template's name without the
// clone suffix. Finishes at once.

#include <memory>

#include "engine/scene/Prefab.h"
#include "game/session/VXMissionStep.h"

class VXMissionStepSpawnObjectAt : public VXMissionStep {
 public:
  std::shared_ptr<const eng::Prefab> toSpawn;

  void customBegin() override;

  std::string typeName() const override { return "VXMissionStepSpawnObjectAt"; }
};
