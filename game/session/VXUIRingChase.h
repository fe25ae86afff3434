#pragma once
// The HUD counter of rings flown through: the amount followed by the suffix the mission's HUD step sets.

#include "game/shell/VXUIRingChaseInterface.h"

class VXUIRingChase : public VXUIRingChaseInterface {
 public:
  int qtde = -1;  // the amount last shown

  void update() override;

  std::string typeName() const override { return "VXUIRingChase"; }
};
