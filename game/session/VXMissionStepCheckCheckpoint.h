#pragma once
// Waits until the mission's achievement counter (VX_STATICS::MISSION_CHECKPOINT_AMOUNT) reaches qtde.

#include "game/session/VXMissionStep.h"

class VXMissionStepCheckCheckpoint : public VXMissionStep {
 public:
  int qtde = 1;

  void customUpdate() override;

  std::string typeName() const override { return "VXMissionStepCheckCheckpoint"; }
};
