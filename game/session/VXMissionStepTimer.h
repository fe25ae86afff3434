#pragma once
// Places a copy of a template (normally a countdown canvas), then finishes at once.

#include <memory>

#include "engine/scene/Prefab.h"
#include "game/session/VXMissionStep.h"

class VXMissionStepTimer : public VXMissionStep {
 public:
  std::shared_ptr<const eng::Prefab> toSpawn;

  void customBegin() override;

  std::string typeName() const override { return "VXMissionStepTimer"; }
};
