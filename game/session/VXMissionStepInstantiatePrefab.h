#pragma once
// Places a copy of a template at the pose stored in the template, then finishes at once.

#include <memory>

#include "engine/scene/Prefab.h"
#include "game/session/VXMissionStep.h"

class VXMissionStepInstantiatePrefab : public VXMissionStep {
 public:
  std::shared_ptr<const eng::Prefab> prefabToInstantiate;

  void customBegin() override;

  std::string typeName() const override { return "VXMissionStepInstantiatePrefab"; }
};
