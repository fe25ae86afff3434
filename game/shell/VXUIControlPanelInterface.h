#pragma once
// The HUD's aircraft buttons: which of smoke, gear and flaps the present aircraft offers.

#include "engine/scene/Behaviour.h"

class VXUIControlPanelInterface : public eng::Behaviour {
 public:
  virtual void updateButtons(bool hasSmoke, bool hasGear, bool hasFlap) = 0;
};
