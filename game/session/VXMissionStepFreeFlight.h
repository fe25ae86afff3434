#pragma once
// A step that never finishes: the mission stays open until the scene ends.

#include "game/session/VXMissionStep.h"

class VXMissionStepFreeFlight : public VXMissionStep {
 public:
  std::string typeName() const override { return "VXMissionStepFreeFlight"; }
};
