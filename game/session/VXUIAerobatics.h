#pragma once
// The HUD counter of collected aerobatics checkpoints: the amount followed by the suffix the mission's HUD step sets.

#include "game/shell/VXUIAerobaticsInterface.h"

class VXUIAerobatics : public VXUIAerobaticsInterface {
 public:
  int qtde = -1;  // the amount last shown

  void update() override;

  std::string typeName() const override { return "VXUIAerobatics"; }
};
