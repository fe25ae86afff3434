#pragma once
// Waits for the scene's countdown to run out. Without a countdown in the scene it never finishes.

#include "engine/core/Ref.h"
#include "game/session/VXMissionStep.h"
#include "game/session/VXUIMissionTimer.h"

class VXMissionStepTimerCheckFinish : public VXMissionStep {
 public:
  eng::Ref<VXUIMissionTimer> missionTimer;  // found at begin

  void customBegin() override;
  void customUpdate() override;

  std::string typeName() const override { return "VXMissionStepTimerCheckFinish"; }
};
