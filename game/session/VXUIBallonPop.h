#pragma once
// The HUD counter of popped balloons: the amount followed by the suffix the mission's HUD step sets.

#include "game/shell/VXUIBallonPopInterface.h"

class VXUIBallonPop : public VXUIBallonPopInterface {
 public:
  int qtde = -1;  // the amount last shown

  void update() override;

  std::string typeName() const override { return "VXUIBallonPop"; }
};
